/*
 * Loads and releases what one climb needs through a set of loaders that the manager owns and
 * polls. A batch runs in a chain: the variation's data arrives, its callback starts the shaders,
 * and a coroutine waits for those before it starts the scene, HUD, structures, player and effects
 * together. Each frame the manager asks the loaders whether they are done; once all agree it runs
 * their setup and fires the batch callback. Release goes the other way, by a shared countdown
 * whose last report destroys the manager's object and then tells the caller.
 */
#include "app/quest/jump_hopper/resource_manager.h"

#include "app/general/shader_cache.h"
#include "app/quest/common/effect_manager.h"
#include "app/quest/jump_hopper/jump_hopper_effect_cache.h"
#include "app/quest/jump_hopper/jump_hopper_utilities.h"
#include "app/quest/jump_hopper/structure_base.h"
#include "app/quest/jump_hopper/structure_culling.h"
#include "app/quest/jump_hopper/ui_quest_jump_hopper_layout.h"
#include "app/sound/cri_sound_manager.h"
#include "app/sound/sound_voice.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/asset_requests.h"
#include "engine/core/promised.h"
#include "framework/resource/resource_organizer.h"

namespace App::Sequence::QuestJumpHopper::ResourceManagement {

REGISTER(ResourceManager);

namespace {
constexpr auto LEVEL = Fwk::ResourceOrganizer::MANAGED_LEVEL_SEQUENCE;

/// What the loaders and the players ask for by address: the stage scenes, the HUD, and each character's models at
/// every quality, its motions, its spin model and the trail.
std::vector<AssetRequest> ListRequests() {
    // Both stages and both characters are listed, because which of them a climb uses is settled
    // only when its data is loaded.
    std::vector<AssetRequest> requests{
        AssetRequest::Of<Template>("Scenes/" + std::string(EnumName(DataModels::StageId::QuestJumpHopper01))),
        AssetRequest::Of<Template>("Scenes/" + std::string(EnumName(DataModels::StageId::QuestJumpHopper02))),
        AssetRequest::Of<Template>(ResourceManager::View::PATH),
        AssetRequest::Of<Template>("Prefabs/Effects/TrailsSideView"),
    };
    for (const PlayerCharacterId id : {PlayerCharacterId::Tavrin, PlayerCharacterId::Korrin}) {
        requests.push_back(AssetRequest::Of<AnimatorController>(PlayerCharacterAssets::GetAnimationFilePath(id)));
        for (int quality = 0; quality < 3; ++quality)
            requests.push_back(AssetRequest::Of<Template>(PlayerCharacterAssets::GetModelFilePath(id, quality)));
        // An empty path means the character has no spin model, so nothing is asked for.
        if (const std::string spin = PlayerCharacterAssets::GetSpinModelFilePath(id); !spin.empty())
            requests.push_back(AssetRequest::Of<Template>(spin));
    }
    return requests;
}
// The initialiser of this constant hands the list function over during static initialisation,
// without a call from the manager.
const bool REQUESTED = AssetRequests::Declare(ListRequests);
}  // namespace

// Joins the lists kind by kind, in the map's order of type indices, which need not be the order of
// adding. The result is a copy, so a caller may remove structures from the pool while walking it.
std::vector<Ref<Structure::BaseStructure>> StructurePool::GetAllStructures() const {
    std::vector<Ref<Structure::BaseStructure>> all;
    for (const auto& [kind, list] : m_StructureDictionary) all.insert(all.end(), list.begin(), list.end());
    return all;
}

// The kind must be the one the structure was added under: the stage loader files everything as
// BaseStructure, so asking with a derived type returns false. One call erases one entry, the first
// match.
bool StructurePool::Remove(std::type_index kind, const Ref<Structure::BaseStructure>& structure) {
    const auto found = m_StructureDictionary.find(kind);
    if (found == m_StructureDictionary.end()) return false;
    const auto at = std::ranges::find(found->second, structure);
    if (at == found->second.end()) return false;
    found->second.erase(at);
    return true;
}

// The loaders ---------------------------------------------------------------------------------------------------------

class ResourceManager::ShaderCacheLoader : public ILoader {
public:
    // Variation 0 takes the first shader set and every other number the second. The flag set here
    // is what LoadStage waits for.
    void Load(int variation) {
        ShaderCache::SharedInstance().CacheAll(
            variation == 0 ? ShaderCache::Id::QuestJumpHopper01 : ShaderCache::Id::QuestJumpHopper02,
            Bind(this, [this] { m_IsDone = true; }));
    }
    // The flag is written after the callback, so the loader has to outlive it; the manager's
    // Release holds all loaders in a shared vector while they report.
    void Release(Callback<> onFinished) override {
        ShaderCache::SharedInstance().ReleaseAll();
        onFinished();
        m_IsDone = false;
    }
    bool isDone() const override { return m_IsDone; }

private:
    bool m_IsDone = false;
};

class ResourceManager::SceneLoader : public ILoader {
public:
    void Load(DataModels::StageId stageId) {
        m_ResourceHandle = Fwk::ResourceOrganizer::LoadScene("Scenes/" + std::string(EnumName(stageId)),
                                                             Bind(this, [this](Ref<Scene> loaded) {
                                                                 scene = loaded;
                                                                 if (loaded) Scenes::SetActive(loaded);
                                                             }));
    }
    void Release(Callback<> onFinished) override {
        // A scene that was never asked for has nothing to unload, so the report comes at once.
        if (!m_ResourceHandle) return onFinished();
        // Emptying the member first makes a second release report at once and turns isDone false.
        // The callback goes along with the unload, so this report may come later than the other
        // loaders'.
        const Fwk::ResourceHandlePtr handle = std::exchange(m_ResourceHandle, {});
        Fwk::ResourceOrganizer::UnloadScene(handle, std::move(onFinished));
    }
    // Without a handle this is false, which keeps the batch open while the scene still waits
    // behind the shaders.
    bool isDone() const override { return m_ResourceHandle && m_ResourceHandle->isDone(); }

    Ref<Scene> scene;

private:
    Fwk::ResourceHandlePtr m_ResourceHandle;
};

class ResourceManager::VariationDataLoader : public ILoader {
public:
    void Load(int variation, Callback<> onLoaded) {
        m_ResourceHandle = Fwk::ResourceOrganizer::Load<DataModels::VariationData>(
            VariationPath(variation),
            Bind(this,
                 [this, onLoaded](std::shared_ptr<DataModels::VariationData> data) {
                     // Stored before the callback, because OnVariationLoaded reads it from here.
                     // The callback also runs when the data is null, and the check is made there.
                     variationData = std::move(data);
                     onLoaded();
                 }),
            LEVEL);
    }
    void Release(Callback<> onFinished) override {
        Fwk::ResourceOrganizer::Unload(m_ResourceHandle);
        onFinished();
    }
    // A finished handle is not enough: without data the loader never counts as done, so a failed
    // load cannot complete the batch.
    bool isDone() const override { return m_ResourceHandle && m_ResourceHandle->isDone() && variationData; }

    std::shared_ptr<const DataModels::VariationData> variationData;

private:
    Fwk::ResourceHandlePtr m_ResourceHandle;
};

class ResourceManager::UILoader : public ILoader {
public:
    void Load() {
        m_ResourceHandle = View::Create(Bind(this, [this](Ref<View> view) {
            m_View = view;
            if (view) view->Setup();
            // Set even when no view came, so the batch can complete with an empty view() and its
            // callers have to allow for that.
            m_IsDone = true;
        }));
    }
    void Release(Callback<> onFinished) override {
        View::Destory(m_View, m_ResourceHandle);
        onFinished();
    }
    bool isDone() const override { return m_IsDone; }
    Ref<View> view() const { return m_View; }

private:
    bool m_IsDone = false;
    Fwk::ResourceHandlePtr m_ResourceHandle;
    Ref<View> m_View;
};

class ResourceManager::PlayerCharacterLoader : public ILoader {
public:
    void Load(std::shared_ptr<const DataModels::BasePlayerData> playerData, Ref<Transform> parent) {
        // The sheet name stays empty without player data or a known alias; both the load below and
        // the unload in Release then skip the sound manager.
        if (playerData) {
            const auto cast = CharacterAlias::Id(PlayerCharacterAssets::ToCharacterAlias(playerData->id()));
            if (cast != CharacterAlias::Id::None) m_VoiceCueSheet = Sound::SoundVoice::GetSheetName(cast);
        }
        if (!m_VoiceCueSheet.empty() && CRISoundManager::isExistInstance())
            CRISoundManager::instance().LoadCueSheet(m_VoiceCueSheet);
        Utilities::LoadCharacterController(
            std::move(playerData), parent,
            Callback<Ref<BasePlayerCharacterController>>(Bind(this, [this](Ref<BasePlayerCharacterController> loaded) {
                playerCharacter = loaded;
                m_IsDone = true;
            })));
    }
    // Runs from OnUpdate once every loader is done, so the character is set up with the stage, HUD
    // and effects already reported.
    void Setup() override {
        if (playerCharacter) playerCharacter->Setup();
    }
    // Lets go of the voice sheet alone; the character sits below the manager and goes when the
    // manager's object is destroyed.
    void Release(Callback<> onFinished) override {
        if (!m_VoiceCueSheet.empty() && CRISoundManager::isExistInstance())
            CRISoundManager::instance().UnloadCueSheet(m_VoiceCueSheet);
        onFinished();
    }
    bool isDone() const override { return m_IsDone; }

    Ref<BasePlayerCharacterController> playerCharacter;

private:
    bool m_IsDone = false;
    std::string m_VoiceCueSheet;
};

void ResourceManager::StageLoader::Load(std::shared_ptr<const DataModels::StageData> stageData, Ref<Transform> parent) {
    m_IsDone = false;
    loadedStageData = std::move(stageData);
    structurePool.Clear();
    std::vector<const DataModels::BaseStructureData*> records;
    if (loadedStageData) {
        for (const DataModels::BaseStructureData* record : loadedStageData->GetAllStructureData()) {
            if (Promised(record) && Promised(record->structureTemplate())) records.push_back(record);
        }
    }
    // The total is fixed before the first template loads, since a template may report inside its
    // own Load call. With five records of which two lack a template, 3 are expected, and an
    // immediate first report makes 1 of 3 rather than ending the stage early.
    m_Expected = int(records.size());
    m_Count = 0;
    // With nothing to build the stage is there at once, rather than never.
    if (m_Expected == 0) {
        m_IsDone = true;
        return;
    }
    for (const DataModels::BaseStructureData* record : records) {
        record->structureTemplate()->Load(
            parent, *record,
            Callback<Ref<Structure::BaseStructure>>(Bind(this, [this](Ref<Structure::BaseStructure> structure) {
                structurePool.Add<Structure::BaseStructure>(structure);
                // A report counts whether or not it brought a structure.
                if (++m_Count == m_Expected) m_IsDone = true;
            })));
    }
}

void ResourceManager::StageLoader::Release(Callback<> onFinished) {
    // Drops the references; the structures themselves go with the manager's object.
    structurePool.Clear();
    onFinished();
}

class ResourceManager::EffectLaoder : public ILoader {
public:
    void Load(const DataModels::BasePlayerData* playerData) {
        // Effects are optional: with no player data, no effect manager or, below, a character
        // without a table, the loader is done at once and does not hold up the batch.
        if (!playerData || !Quest::EffectManager::isExistInstance()) {
            m_IsDone = true;
            return;
        }
        Quest::EffectManager& effects = Quest::EffectManager::instance();
        switch (playerData->id()) {
            case PlayerCharacterId::Tavrin: effects.Initialize(EffectCache::Table_Tavrin); break;
            case PlayerCharacterId::Korrin: effects.Initialize(EffectCache::Table_Korrin); break;
            default: m_IsDone = true; return;
        }
        const bool warm = playerData->id() == PlayerCharacterId::Tavrin;
        // The pools are warmed before the flag is set, so the batch cannot complete ahead of them.
        effects.SetLoadCompleted(Bind(this, [this, warm] {
            if (warm) WarmPool();
            m_IsDone = true;
        }));
    }
    void Release(Callback<> onFinished) override { onFinished(); }
    bool isDone() const override { return m_IsDone; }

private:
    /// Makes and plays the landing effects once, so that play takes them from the pools.
    static void WarmPool() {
        using Id = EffectTable::ID;
        Quest::EffectManager& effects = Quest::EffectManager::instance();
        std::vector<Ref<Quest::EffectHandle>> taken;
        // All handles are taken before any is released. Releasing each at once could let the pool
        // hand the same effect out again; holding them asks for 4 + 4 + 3 = 11 at the same time.
        for (int pair = 0; pair < 4; ++pair) {
            taken.push_back(effects.GetEffect(Id::QST_JH_INTO_CLOUD));
            taken.push_back(effects.GetEffect(Id::QST_JH_FOOTDUST_SPRINGAIR));
        }
        for (int index = 0; index < 3; ++index) taken.push_back(effects.GetEffect(Id::QST_JH_FOOTDUST_CLOUD));
        for (Ref<Quest::EffectHandle>& handle : taken) {
            if (!handle) continue;
            handle->Play();
            effects.ReleaseEffect(handle, true);
        }
    }

    bool m_IsDone = false;
};

// The manager -------------------------------------------------------------------------------------------------------

std::string ResourceManager::VariationPath(int variation) {
    // The pattern is checked at run time, so a malformed one throws here instead of failing to
    // compile.
    return fmt::format(fmt::runtime(DataModels::VariationData::PATH_FORMAT), variation);
}

// A second call changes nothing: the existing manager keeps its parent. Culling sits on the same
// object and so ends with the manager.
void ResourceManager::Create(Ref<Transform> parent) {
    if (isExistInstance()) return;
    const Ref<GameObject> object = GameObject::Create("ResourceManager");
    object->transform()->SetParent(parent, Keep::LocalPose);
    object->AddComponent<ResourceManager>();
    object->AddComponent<Structure::StructureCulling>();
}

ResourceManager::~ResourceManager() = default;

void ResourceManager::OnCreateSingleton() {
    // Each loader is kept twice: owned through its base in m_Loaders for polling, setup and
    // release, and borrowed through a typed field for its own Load. Any loader added here must
    // come to report done, or the batch never completes.
    const auto add = [this]<class T>(T*& field) {
        auto loader = std::make_unique<T>();
        field = loader.get();
        m_Loaders.push_back(std::move(loader));
    };
    add(m_ShaderCacheLoader);
    add(m_SceneLoader);
    add(m_VariationDataLoader);
    add(m_UILoader);
    add(m_PlayerCharacterLoader);
    add(m_StageLoader);
    add(m_EffectLaoder);
}

void ResourceManager::BatchLoad(int variation, int targetLevel, Callback<> onFinished) {
    // Level and callback are stored before the load starts, as its answer leads on to code that
    // reads them. OnUpdate polls only while a callback is held, so an empty onFinished would leave
    // loaded() false.
    m_TargetLevel = targetLevel;
    m_OnBatchLoadCompleted = std::move(onFinished);
    m_VariationDataLoader->Load(variation, Bind(this, [this, variation] { OnVariationLoaded(variation); }));
}

void ResourceManager::OnVariationLoaded(int variation) {
    m_VariationData = m_VariationDataLoader->variationData;
    // The load has told why; the batch would never complete, so the quest leaves.
    if (!m_VariationData) return Fwk::ResourceOrganizer::onEssentialLoadFailed()(VariationPath(variation));
    m_ShaderCacheLoader->Load(variation);
    StartTask(LoadStage());
}

Task ResourceManager::LoadStage() {
    co_await Until([this] { return m_ShaderCacheLoader->isDone(); });
    // Without a setting the loaders get null: structures and effects are then done at once, while
    // the player's load is still called and its report awaited. The scene does not depend on it,
    // since the stage id belongs to the variation.
    const DataModels::VariationData::LevelSetting* setting = levelSetting();
    m_SceneLoader->Load(m_VariationData->stageId());
    m_UILoader->Load();
    m_StageLoader->Load(setting ? setting->m_StageData : nullptr, transform());
    m_PlayerCharacterLoader->Load(setting ? setting->m_PlayerData : nullptr, transform());
    m_EffectLaoder->Load(setting ? setting->playerData() : nullptr);
}

void ResourceManager::OnUpdate() {
    // The check for an empty list matters because all_of is true for one: after Release has taken
    // the loaders, the batch would otherwise count as complete.
    if (m_Loaded || m_Loaders.empty() || !m_OnBatchLoadCompleted) return;
    if (!std::ranges::all_of(m_Loaders, [](const auto& loader) { return loader->isDone(); })) return;
    // Set before setup and callback, so that both already see loaded() as true.
    m_Loaded = true;
    for (const auto& loader : m_Loaders) loader->Setup();
    // The callback is moved to a local and called last, so it may destroy the manager: no member
    // is touched afterwards.
    const Callback<> completed = std::exchange(m_OnBatchLoadCompleted, {});
    completed();
}

const DataModels::VariationData::LevelSetting* ResourceManager::levelSetting() const {
    // Chosen by the same clamping as the work's, so that the stage built is the one that is played.
    return m_VariationData ? m_VariationData->levelSetting(m_TargetLevel) : nullptr;
}

Ref<BasePlayerCharacterController> ResourceManager::playCharacter() const {
    return m_PlayerCharacterLoader ? m_PlayerCharacterLoader->playerCharacter : Ref<BasePlayerCharacterController>();
}

Ref<ResourceManager::View> ResourceManager::view() const {
    return m_UILoader ? m_UILoader->view() : Ref<View>();
}

Ref<Scene> ResourceManager::scene() const {
    return m_SceneLoader ? m_SceneLoader->scene : Ref<Scene>();
}

// Unlike the getters above, this needs the loader to exist, and the reference is good only as long
// as the loader lives.
const StructurePool& ResourceManager::structurePool() const {
    return m_StageLoader->structurePool;
}

// Reads the hierarchy rather than the pool, so it reflects what hangs below the manager now,
// switched-off objects included.
std::vector<Ref<Structure::BaseStructure>> ResourceManager::GetRootStructures() const {
    std::vector<Ref<Structure::BaseStructure>> roots;
    for (const Ref<Structure::BaseStructure>& structure :
         gameObject()->GetComponentsInChildren<Structure::BaseStructure>(Inactive::Include)) {
        const Ref<Transform> parent = structure->transform()->parent();
        // The search starts at the parent so that a structure does not find itself. A rider finds
        // its foothold above it and is dropped; the foothold finds no structure further up and is
        // kept.
        const bool nested = parent && parent->gameObject()->GetComponentInParent<Structure::BaseStructure>();
        if (!nested) roots.push_back(structure);
    }
    return roots;
}

void ResourceManager::Destroy(Callback<> onFinished) {
    if (!isExistInstance()) return onFinished();
    instance().Release(std::move(onFinished));
}

void ResourceManager::Release(Callback<> onFinished) {
    // Taking the loaders out of the member stops the polling in OnUpdate during the release.
    auto loaders = std::move(m_Loaders);
    m_Loaders.clear();
    // Counted before the next line moves the loaders away. With seven loaders, six reports bring
    // the count from 7 to 1 and the seventh to 0, which ends the release.
    auto remaining = std::make_shared<size_t>(loaders.size());
    auto kept = std::make_shared<std::vector<std::unique_ptr<ILoader>>>(std::move(loaders));
    // The step holds the loaders, so one that reports late is still alive when it does. The
    // manager is held by a reference that is checked, since it may have gone in the meantime.
    const auto step = Unowned([self = Ref<ResourceManager>(this), remaining, kept, onFinished] {
        if (--*remaining > 0) return;
        // Destroyed before the caller is told, so the structures and the player are gone when
        // onFinished runs.
        if (self) DestroyImmediate(self->gameObject());
        onFinished();
    });
    // Loaders that report at once can bring the last step inside this loop, and with it the end of
    // the manager, so the loop uses locals alone.
    for (const auto& loader : *kept) loader->Release(step);
}

}  // namespace App::Sequence::QuestJumpHopper::ResourceManagement
