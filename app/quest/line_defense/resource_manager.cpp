/*
 * Builds the asset paths for a line-defence run, starts the loads and keeps their handles. Data,
 * layout and scene results go straight to the caller's callback. A character instead arrives as
 * two separate loads, model and animator controller, which meet in a work map keyed by kind; the
 * second to arrive turns the pair into a pool template and erases the entry. Completion therefore
 * depends on both work maps being empty as well as on the base manager's own check.
 */
#include "app/quest/line_defense/resource_manager.h"

#include "app/general/performance/performance_settings_data.h"
#include "app/general/shader_cache.h"
#include "app/quest/line_defense/ui_line_defense_layout.h"
#include "engine/animation/animator_controller.h"
#include "framework/resource/resource_organizer.h"

namespace App::Sequence::QuestLineDefense::ResourceManagement {

REGISTER(ResourceManager);

namespace {

constexpr auto LEVEL = Fwk::ResourceOrganizer::MANAGED_LEVEL::SEQUENCE;
constexpr std::string_view CHARACTERS = "Prefabs/Characters/chr_";
constexpr std::string_view ANIMATORS = "Prefabs/Characters/Animators/QuestLineDefense/";

std::string Lower(std::string_view name) {
    std::string lower(name);
    // The cast matters because tolower is undefined for a negative char value other than EOF.
    for (char& c : lower) c = char(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

bool IsModelQualityL() {
    return PerformanceSettingsData::SharedInstance().GetCharaModelQuality() ==
           Sports::CharacterConstants::ModelQuality::L;
}

}  // namespace

std::string ResourceManager::SceneFile::GetFilePath(StageId stageId) {
    // The enum name is used as written, while character paths lower it. Renaming an enum value
    // therefore changes the path that is loaded.
    return fmt::format("Scenes/{}", EnumName(stageId));
}

std::string ResourceManager::PlayerCharacterFile::GetModelFilePath(PlayerCharacterId id) {
    return fmt::format("{}{}{}", CHARACTERS, Lower(EnumName(id)), IsModelQualityL() ? "_l" : "_m");
}

std::string ResourceManager::PlayerCharacterFile::GetAnimationFilePath(PlayerCharacterId id) {
    return fmt::format("{}Players/{}_animation", ANIMATORS, Lower(EnumName(id)));
}

std::string ResourceManager::EnemyCharacterFile::GetModelFilePath(EnemyCharacterId id) {
    // Only Trundlor follows the quality setting: at quality L its path is
    // Prefabs/Characters/chr_trundlor_l. Every other enemy uses the _m model at any quality.
    const bool large = id == EnemyCharacterId::Trundlor && IsModelQualityL();
    return fmt::format("{}{}{}", CHARACTERS, Lower(EnumName(id)), large ? "_l" : "_m");
}

std::string ResourceManager::EnemyCharacterFile::GetAnimationFilePath(EnemyCharacterId id) {
    return fmt::format("{}Enemies/{}_animation", ANIMATORS, Lower(EnumName(id)));
}

void ResourceManager::OnCreateSingleton() {
    m_CachedTransform = transform();
}

template <class T>
void ResourceManager::LoadData(const std::string& path, Callback<std::shared_ptr<T>> onLoaded) {
    m_ResourceHandles.push_back(Fwk::ResourceOrganizer::Load<T>(path, std::move(onLoaded), LEVEL));
}

void ResourceManager::LoadVariation(int variation,
                                    Callback<std::shared_ptr<DataModels::VariationData>> onLoadCompleted) {
    LoadData<DataModels::VariationData>(VariationDataFile::GetFilePath(variation), std::move(onLoadCompleted));
}

void ResourceManager::LoadAnimationCurve(std::string_view name,
                                         Callback<std::shared_ptr<DataModels::AnimationCurveData>> onLoadCompleted) {
    LoadData<DataModels::AnimationCurveData>(AnimationCurveDataFile::GetFilePath(name), std::move(onLoadCompleted));
}

void ResourceManager::LoadUI(Callback<Ref<Layout>> onCreated) {
    m_ResourceHandles.push_back(Layout::Load(std::move(onCreated)));
}

void ResourceManager::LoadShaderCache(int variation, Callback<> onLoadCompleted) {
    // Variation 0 takes the first list and any other number the second, so 1 and 2 both warm
    // QuestLineDefense02.
    const auto id = variation != 0 ? ShaderCache::Id::QuestLineDefense02 : ShaderCache::Id::QuestLineDefense01;
    ShaderCache::SharedInstance().CacheAll(id, std::move(onLoadCompleted));
}

void ResourceManager::LoadScene(StageId stageId, Callback<Ref<Scene>> onLoadCompleted) {
    // The scene's handle has a member of its own instead of joining the list, so a second call
    // replaces the first handle.
    m_SceneResourceHandle =
        Fwk::ResourceOrganizer::LoadScene(SceneFile::GetFilePath(stageId), std::move(onLoadCompleted));
}

// The callbacks keep references to works and pool and run after this method has returned, so both
// must be objects that live as long as the manager, never locals.
template <class T, class TKey>
void ResourceManager::LoadCharacter(TKey id, const std::string& modelPath, const std::string& animationPath,
                                    std::map<TKey, Work<T>>& works, Quest::ObjectPool<TKey, T>& pool) {
    // Whichever part comes second makes the kind's template.
    const auto complete = [&works, &pool, id] {
        Work<T>& work = works[id];
        // If the controller comes first, the entry holds it with a null character and this
        // returns; when the model arrives, the same check passes. The reverse order works the same
        // way.
        if (!work.character || !work.animatorController) return;
        // Copied out because erasing the entry below destroys what work refers to, and the
        // character is still needed after that.
        const Ref<T> character = work.character;
        // The controller is set before the character joins the pool, so the pool never holds a
        // template without one.
        character->SetAnimatorController(work.animatorController);
        pool.AddInstance(id, character);
        // Erasing the entry is what lets isLoadCompleted count this kind as done.
        works.erase(id);
        character->gameObject()->SetActive(false);
    };
    m_ResourceHandles.push_back(Fwk::ResourceOrganizer::Load<AnimatorController>(
        animationPath,
        Bind(this,
             [&works, id, complete](std::shared_ptr<AnimatorController> controller) {
                 works[id].animatorController = std::move(controller);
                 complete();
             }),
        LEVEL));
    m_ResourceHandles.push_back(Fwk::ResourceOrganizer::Load<GameObject>(
        modelPath,
        Bind(this,
             [this, &works, id, complete](Ref<GameObject> object) {
                 // Without a model there is nothing to pair, so the kind gets no template.
                 if (!object) return;
                 object->transform()->SetParent(m_CachedTransform, Keep::LocalPose);
                 // A prefab may already carry the component; adding it only when absent avoids a
                 // second one on the same object.
                 Ref<T> character = object->GetComponent<T>();
                 if (!character) character = object->AddComponent<T>();
                 works[id].character = character;
                 complete();
             }),
        LEVEL));
}

void ResourceManager::LoadEnemyCharacter(const std::vector<std::shared_ptr<DataModels::EnemyData>>& enemyDataArray) {
    for (const auto& enemyData : enemyDataArray) {
        const EnemyCharacterId id = enemyData->id();
        // Parts are matched by id alone, so two loads of one kind running together would mix their
        // parts in a single entry. This is why a kind may be listed only once.
        LoadCharacter(id, EnemyCharacterFile::GetModelFilePath(id), EnemyCharacterFile::GetAnimationFilePath(id),
                      m_EnemyCharacterWorkDictionary, *m_EnemyCharacterPool);
    }
}

void ResourceManager::LoadPlayerCharacter(const DataModels::PlayerData& playerData) {
    const PlayerCharacterId id = playerData.id();
    LoadCharacter(id, PlayerCharacterFile::GetModelFilePath(id), PlayerCharacterFile::GetAnimationFilePath(id),
                  m_PlayerCharacterWorkDictionary, *m_PlayerCharacterPool);
}

bool ResourceManager::isLoadCompleted() const {
    // An entry appears only when a kind's first part arrives. Empty maps therefore mean that no
    // kind is waiting for its second part, not that all have loaded; the base check has to cover
    // loads still on their way.
    return m_EnemyCharacterWorkDictionary.empty() && m_PlayerCharacterWorkDictionary.empty() &&
           QuestResourceManager::isLoadCompleted();
}

void ResourceManager::TearDown(Callback<> finished) {
    // Lent characters go back to their pools before the unload, so that none is still out when the
    // models and controllers they use are released.
    m_PlayerCharacterPool->TakeBackAll();
    m_EnemyCharacterPool->TakeBackAll();
    UnloadAll(std::move(finished));
}

}  // namespace App::Sequence::QuestLineDefense::ResourceManagement
