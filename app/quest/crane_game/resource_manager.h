#pragma once

// Everything the crane game loads: its data, its stage scene and the templates of its prizes and props, handed out
// from pools. It reports when every load it tracks is done, and tears all of it down when the screen closes.

#include "app/quest/common/object_pool.h"
#include "app/quest/common/quest_resource_manager.h"
#include "app/quest/crane_game/layoutables.h"

namespace App::UI::QuestCraneGame {
class UIQuestCraneGameLayoutController;
}

namespace App::Sequence::QuestCraneGame::ResourceManagement {

class ResourceManager : public Quest::QuestResourceManager<ResourceManager> {
    REFLECT(ResourceManager, SingletonBehaviour)

public:
    using PrizePool = Quest::LendingPool<PrizeId, Layoutables::Prize>;
    using PropPool = Quest::LendingPool<PropId, Layoutables::Prop>;

    struct PhysicsDataFile {
        static std::string GetFilePath() { return ResourceFiles::PHYSICS_DATA; }
    };
    struct PrizeDataFile {
        static std::string GetFilePath() { return ResourceFiles::PRIZE_DATA; }
    };
    struct ProduceDataFile {
        static std::string GetFilePath() { return ResourceFiles::PRODUCE_DATA; }
    };
    struct VariationDataFile {
        static std::string GetFilePath(int variation) { return ResourceFiles::VariationDataPath(variation); }
    };
    struct SceneFile {
        static std::string GetFilePath() { return ResourceFiles::SCENE; }
    };

    void LoadVariation(int variation, Callback<std::shared_ptr<DataModels::VariationData>> onLoaded);
    void LoadPhysics(Callback<std::shared_ptr<DataModels::PhysicsData>> onLoaded);
    void LoadPrize(Callback<std::shared_ptr<DataModels::PrizeData>> onLoaded);
    void LoadProduce(Callback<std::shared_ptr<DataModels::ProduceData>> onLoaded);
    /// The template of that id, once; it waits inactive under the manager, with a `Prize` component.
    void LoadPrize(PrizeId id);
    void LoadProp(PropId id);
    void LoadScene(Callback<Ref<Scene>> onLoaded);
    /// Creates the HUD, a tracked load.
    void LoadUI(Callback<Ref<UI::QuestCraneGame::UIQuestCraneGameLayoutController>> onCreated);
    /// Warms the stage's shaders; not a tracked load.
    void LoadShaderCache(Callback<> onLoaded);

    /// An instance of that id, recorded as handed out; none for an id whose template has not loaded.
    Ref<Layoutables::Prize> GetPrize(PrizeId id);
    Ref<Layoutables::Prop> GetProp(PropId id);
    const std::vector<PrizePool::HandlePtr>& GetPrizeHandles() const { return m_PrizePool->lent(); }
    const std::vector<PropPool::HandlePtr>& GetPropHandles() const { return m_PropPool->lent(); }
    void ReleasePrize(PrizePool::HandlePtr& handle) { m_PrizePool->TakeBack(handle); }
    void ReleaseProp(PropPool::HandlePtr& handle) { m_PropPool->TakeBack(handle); }

private:
    template <class T>
    void LoadData(const std::string& path, Callback<std::shared_ptr<T>> onLoaded);
    /// Loads the template of `id` once, and puts it inactive under the manager into `pool`.
    template <class Layoutable, class Id, class Pool>
    void LoadTemplate(Id id, std::set<Id>& loaded, Pool& pool);
    void TearDown(Callback<> finished) override;

    std::set<PrizeId> m_PrizeIds;
    std::set<PropId> m_PropIds;
    std::unique_ptr<PrizePool> m_PrizePool = std::make_unique<PrizePool>();
    std::unique_ptr<PropPool> m_PropPool = std::make_unique<PropPool>();
};

}  // namespace App::Sequence::QuestCraneGame::ResourceManagement
