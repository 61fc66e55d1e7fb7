/*
 * Starts the crane game's loads and lends out prizes and props made from loaded templates. Data
 * files, templates and the HUD put their handles into m_ResourceHandles, while the scene has a
 * handle of its own. A template must be requested by id first; its callback fills the pool from
 * which GetPrize and GetProp later lend.
 */
#include "app/quest/crane_game/resource_manager.h"

#include "app/general/shader_cache.h"
#include "app/ui/quest/crane_game/ui_quest_crane_game_layout.h"
#include "framework/resource/resource_organizer.h"

namespace App::Sequence::QuestCraneGame::ResourceManagement {

REGISTER(ResourceManager);

namespace {
constexpr auto LEVEL = Fwk::ResourceOrganizer::MANAGED_LEVEL::SEQUENCE;
}

template <class T>
void ResourceManager::LoadData(const std::string& path, Callback<std::shared_ptr<T>> onLoaded) {
    m_ResourceHandles.push_back(Fwk::ResourceOrganizer::Load<T>(path, std::move(onLoaded), LEVEL));
}

void ResourceManager::LoadVariation(int variation, Callback<std::shared_ptr<DataModels::VariationData>> onLoaded) {
    LoadData<DataModels::VariationData>(VariationDataFile::GetFilePath(variation), std::move(onLoaded));
}
void ResourceManager::LoadPhysics(Callback<std::shared_ptr<DataModels::PhysicsData>> onLoaded) {
    LoadData<DataModels::PhysicsData>(PhysicsDataFile::GetFilePath(), std::move(onLoaded));
}
// This overload fetches the data on the prize kinds; the one that takes a PrizeId fetches the
// template object of a single kind.
void ResourceManager::LoadPrize(Callback<std::shared_ptr<DataModels::PrizeData>> onLoaded) {
    LoadData<DataModels::PrizeData>(PrizeDataFile::GetFilePath(), std::move(onLoaded));
}
void ResourceManager::LoadProduce(Callback<std::shared_ptr<DataModels::ProduceData>> onLoaded) {
    LoadData<DataModels::ProduceData>(ProduceDataFile::GetFilePath(), std::move(onLoaded));
}

template <class Layoutable, class Id, class Pool>
void ResourceManager::LoadTemplate(Id id, std::set<Id>& loaded, Pool& pool) {
    const std::optional<std::string_view> path = CustomAttributeExtensions::GetFilePath(id);
    // The id is recorded when the load starts, not when it ends, so a second request made
    // meanwhile adds no duplicate to the pool. An id without a path returns before it is recorded.
    if (!path || !loaded.insert(id).second) return;
    m_ResourceHandles.push_back(Fwk::ResourceOrganizer::Load<GameObject>(
        std::string(*path),
        Bind(this,
             [this, id, &pool](Ref<GameObject> object) {
                 if (!object) return;
                 // The template itself stays switched off; the layoutable's Initialize is what
                 // activates an object.
                 object->SetActive(false);
                 object->transform()->SetParent(transform(), Keep::LocalPose);
                 // A component already on the object is kept, since it can carry values of its
                 // own, such as a prop's turning speeds.
                 Ref<Layoutable> layoutable = object->GetComponent<Layoutable>();
                 if (!layoutable) layoutable = object->AddComponent<Layoutable>();
                 // The pool is captured by reference, so it has to outlive the load; both callers
                 // pass one that the manager owns.
                 pool.AddInstance(id, layoutable);
             }),
        LEVEL));
}

void ResourceManager::LoadPrize(PrizeId id) {
    LoadTemplate<Layoutables::Prize>(id, m_PrizeIds, *m_PrizePool);
}

void ResourceManager::LoadProp(PropId id) {
    LoadTemplate<Layoutables::Prop>(id, m_PropIds, *m_PropPool);
}

void ResourceManager::LoadScene(Callback<Ref<Scene>> onLoaded) {
    m_SceneResourceHandle = Fwk::ResourceOrganizer::LoadScene(SceneFile::GetFilePath(), std::move(onLoaded));
}

void ResourceManager::LoadUI(Callback<Ref<UI::QuestCraneGame::UIQuestCraneGameLayoutController>> onCreated) {
    m_ResourceHandles.push_back(UI::QuestCraneGame::UIQuestCraneGameLayoutController::Load(std::move(onCreated)));
}

void ResourceManager::LoadShaderCache(Callback<> onLoaded) {
    ShaderCache::SharedInstance().CacheAll(ShaderCache::Id::QuestCraneGame01, std::move(onLoaded));
}

Ref<Layoutables::Prize> ResourceManager::GetPrize(PrizeId id) {
    // The local handle may go out of scope, because the pool lists the loan: GetPrizeHandles
    // returns the handles, and ReleasePrize takes one of them to end it.
    const PrizePool::HandlePtr handle = m_PrizePool->Lend(id);
    return handle ? handle->value() : nullptr;
}

Ref<Layoutables::Prop> ResourceManager::GetProp(PropId id) {
    const PropPool::HandlePtr handle = m_PropPool->Lend(id);
    return handle ? handle->value() : nullptr;
}

void ResourceManager::TearDown(Callback<> finished) {
    // Everything lent goes back to the pools before UnloadAll releases the loads that the
    // templates came from.
    m_PropPool->TakeBackAll();
    m_PrizePool->TakeBackAll();
    UnloadAll(std::move(finished));
}

}  // namespace App::Sequence::QuestCraneGame::ResourceManagement
