#pragma once

// Everything one climb loads, in a fixed order: the variation, the stage's shaders, the stage scene, the HUD, the
// stage's structures, the player with its voice sheet, and the player's effects. It is the parent of the structures
// and of the player, reports completion once, and releases it all when the quest closes.

#include <typeindex>

#include "app/quest/jump_hopper/jump_hopper_player.h"
#include "framework/core/singleton.h"
#include "framework/resource/resource_handle.h"

namespace App::UI::QuestJumpHopper {
class UIQuestJumpHopperLayoutController;
}

namespace App::Sequence::QuestJumpHopper {

namespace Structure {
class BaseStructure;
}

namespace ResourceManagement {

/// The loaded structures, filed by the kind that the caller names.
class StructurePool {
public:
    template <class T>
    void Add(Ref<Structure::BaseStructure> structure) {
        m_StructureDictionary[std::type_index(typeid(T))].push_back(std::move(structure));
    }
    template <class T>
    bool Remove(const Ref<Structure::BaseStructure>& structure) {
        return Remove(std::type_index(typeid(T)), structure);
    }
    template <class T>
    std::vector<Ref<Structure::BaseStructure>> GetStructures() const {
        const auto found = m_StructureDictionary.find(std::type_index(typeid(T)));
        return found == m_StructureDictionary.end() ? std::vector<Ref<Structure::BaseStructure>>{} : found->second;
    }
    std::vector<Ref<Structure::BaseStructure>> GetAllStructures() const;
    void Clear() { m_StructureDictionary.clear(); }

private:
    bool Remove(std::type_index kind, const Ref<Structure::BaseStructure>& structure);

    std::map<std::type_index, std::vector<Ref<Structure::BaseStructure>>> m_StructureDictionary;
};

class ResourceManager : public Fwk::SingletonBehaviour<ResourceManager> {
    REFLECT(ResourceManager, Component)

public:
    using View = UI::QuestJumpHopper::UIQuestJumpHopperLayoutController;

    /// One step of the load; `Release` reports when it has let go.
    /// One part of the batch. Its loads call back into it only while it lives.
    class ILoader : public Trackable {
    public:
        virtual ~ILoader() = default;
        virtual void Setup() {}
        virtual void Release(Callback<> onFinished) = 0;
        virtual bool isDone() const = 0;
    };
    class ShaderCacheLoader;
    class SceneLoader;
    class VariationDataLoader;
    class UILoader;
    class PlayerCharacterLoader;
    class EffectLaoder;
    /// Builds every record of a stage that has a template, side by side, and is done once all have reported.
    class StageLoader : public ILoader {
    public:
        void Load(std::shared_ptr<const DataModels::StageData> stageData, Ref<Transform> parent);
        void Release(Callback<> onFinished) override;
        bool isDone() const override { return m_IsDone; }

        StructurePool structurePool;
        std::shared_ptr<const DataModels::StageData> loadedStageData;

    private:
        bool m_IsDone = false;
        int m_Expected = 0, m_Count = 0;
    };

    static void Create(Ref<Transform> parent);
    /// Releases every loader, then the manager with the structures and the player below it, then `onFinished`; at
    /// once without a manager.
    static void Destroy(Callback<> onFinished);

    /// Loads variation `variation` for level `targetLevel`; `onFinished` runs once, when every loader is done.
    void BatchLoad(int variation, int targetLevel, Callback<> onFinished);

    bool loaded() const { return m_Loaded; }
    const std::shared_ptr<const DataModels::VariationData>& variationData() const { return m_VariationData; }
    const DataModels::VariationData::LevelSetting* levelSetting() const;
    Ref<BasePlayerCharacterController> playCharacter() const;
    Ref<View> view() const;
    Ref<Scene> scene() const;
    /// Every structure below the manager, each branch's outermost once: a rider comes only with its foothold.
    std::vector<Ref<Structure::BaseStructure>> GetRootStructures() const;
    const StructurePool& structurePool() const;

    static std::string VariationPath(int variation);

    ~ResourceManager() override;

private:
    void OnCreateSingleton() override;
    void OnUpdate() override;
    void OnVariationLoaded(int variation);
    /// Once the shaders are warm, the stage's loads start side by side.
    Task LoadStage();
    void Release(Callback<> onFinished);

    bool m_Loaded = false;
    int m_TargetLevel = 0;
    Callback<> m_OnBatchLoadCompleted;
    ShaderCacheLoader* m_ShaderCacheLoader = nullptr;
    SceneLoader* m_SceneLoader = nullptr;
    VariationDataLoader* m_VariationDataLoader = nullptr;
    UILoader* m_UILoader = nullptr;
    PlayerCharacterLoader* m_PlayerCharacterLoader = nullptr;
    StageLoader* m_StageLoader = nullptr;
    EffectLaoder* m_EffectLaoder = nullptr;
    /// The loaders in the order they were made, which is the order above.
    std::vector<std::unique_ptr<ILoader>> m_Loaders;
    std::shared_ptr<const DataModels::VariationData> m_VariationData;
};

}  // namespace ResourceManagement
}  // namespace App::Sequence::QuestJumpHopper
