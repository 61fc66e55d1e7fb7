/*
 * Loads a player figure and its optional extras, then makes the figure ready to animate.
 * CharacterAssets starts the loads and counts their callbacks; the last one hands the animator
 * controller to PlayerCharacter and starts its asynchronous setup, which ends by calling the
 * caller's onFinish. The free functions at the end prepare a kinematic body, add trigger boxes and
 * tell whether the player's step is on hold.
 */
#include "app/quest/jump_hopper/jump_hopper_character.h"

#include "app/data/character_constants.h"
#include "app/general/performance/performance_settings_data.h"
#include "app/quest/jump_hopper/stage_editor.h"
#include "app/sports/common/character/character_facial_controller.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "framework/core/time_manager.h"
#include "framework/effect/trail.h"
#include "framework/resource/resource_organizer.h"

namespace App::Sequence::QuestJumpHopper {

REGISTER(PlayerCharacter);

namespace {
constexpr const char* TRAIL_PATH = "Prefabs/Effects/TrailsSideView";
constexpr auto LEVEL = Fwk::ResourceOrganizer::MANAGED_LEVEL_SEQUENCE;

// Tests the node itself before its children, so with duplicate names the first in depth-first
// order wins. An empty reference means no match.
Ref<Transform> FindDepthFirst(const Ref<Transform>& node, std::string_view name) {
    if (node->gameObject()->name() == name) return node;
    for (const Ref<Transform>& child : node->Children()) {
        if (Ref<Transform> found = FindDepthFirst(child, name)) return found;
    }
    return {};
}
}  // namespace

// Searches the hierarchy on every call, inactive children included, so callers keep the result in
// a local instead of asking twice.
Ref<Animator> PlayerCharacter::animator() const {
    return gameObject()->GetComponentInChildren<Animator>(Inactive::Include);
}

void PlayerCharacter::SetAnimatorController(std::shared_ptr<AnimatorController> controller) {
    const Ref<Animator> found = animator();
    if (!found) return;
    // A null controller leaves the animator's present one in place; root motion is switched off
    // either way, so clips do not move the figure themselves.
    if (controller) found->SetController(std::move(controller));
    found->SetApplyRootMotion(false);
}

void PlayerCharacter::Play(std::string_view state, float fade) {
    const Ref<Animator> found = animator();
    // A state the controller lacks is ignored, leaving the current animation running.
    if (!found || !found->HasState(state)) return;
    if (fade > 0)
        found->CrossFade(state, fade);
    else
        found->Play(state, 0);
}

void PlayerCharacter::InitializeAsync(std::shared_ptr<const DataModels::BasePlayerData> playerData,
                                      Callback<> onFinish) {
    // Once set up, a repeat call reports completion immediately and ignores the data passed in.
    if (m_IsInitialized) return onFinish();
    StartTask(Setup(std::move(playerData), std::move(onFinish)));
}

// The parameters are taken by value because the coroutine suspends, and references to the caller's
// arguments might not survive until it resumes.
Task PlayerCharacter::Setup(std::shared_ptr<const DataModels::BasePlayerData> playerData, Callback<> onFinish) {
    m_PlayerData = playerData;
    const auto cast = CharacterAlias::Id(PlayerCharacterAssets::ToCharacterAlias(playerData->id()));
    co_await Initialize({.characterId = cast});
    if (facialController()) facialController()->ChangeFacial(Sports::CharacterFacialController::FacialType::Normal, 0);
    // The bone root is looked up only after Initialize has finished, and stays empty if no node
    // has that name.
    m_BoneRoot = FindDepthFirst(transform(), Sports::CharacterConstants::GetCharacterNodeName(NodeType::BoneRoot));
    // Set before onFinish, so a callback that calls InitializeAsync again gets the immediate
    // answer rather than a second setup.
    m_IsInitialized = true;
    onFinish();
}

// Starts two loads in every case, plus one each for the spin model and the trail when they apply.
// The callbacks capture this object, so it must outlive them. They may finish in any order, which
// is why each only stores its result and leaves the joining to TryInitialize.
void CharacterAssets::Load(Component& owner, const std::shared_ptr<const DataModels::BasePlayerData>& playerData,
                           Ref<Transform> node, float trailHeight, bool withSpinModel, Callback<> onFinish) {
    m_PlayerData = playerData;
    m_OnFinish = std::move(onFinish);
    const PlayerCharacterId id = playerData->id();
    const int quality = ToInt(PerformanceSettingsData::SharedInstance().GetCharaModelQuality());
    // Each stored handle serves twice: Release unloads it, and the number of handles is the count
    // of callbacks TryInitialize waits for.
    m_ResourceHandles.push_back(
        Fwk::ResourceOrganizer::Load<AnimatorController>(PlayerCharacterAssets::GetAnimationFilePath(id),
                                                         Bind(&owner,
                                                              [this](std::shared_ptr<AnimatorController> controller) {
                                                                  m_Loaded.animator = std::move(controller);
                                                                  TryInitialize();
                                                              }),
                                                         LEVEL));
    m_ResourceHandles.push_back(Fwk::ResourceOrganizer::Load<GameObject>(
        PlayerCharacterAssets::GetModelFilePath(id, quality), node,
        Bind(&owner,
             [this](Ref<GameObject> model) {
                 if (model) m_Loaded.character = model->GetOrAddComponent<PlayerCharacter>();
                 TryInitialize();
             }),
        LEVEL));
    const std::string spin = PlayerCharacterAssets::GetSpinModelFilePath(id);
    if (withSpinModel && !spin.empty()) {
        m_ResourceHandles.push_back(Fwk::ResourceOrganizer::Load<GameObject>(spin, node,
                                                                             Bind(&owner,
                                                                                  [this](Ref<GameObject> model) {
                                                                                      m_Loaded.spinModel = model;
                                                                                      // The spin model starts hidden, so it does not show
                                                                                      // together with the normal figure.
                                                                                      if (model)
                                                                                          model->SetActive(false);
                                                                                      TryInitialize();
                                                                                  }),
                                                                             LEVEL));
    }
    if (!PlayerCharacterAssets::GetTrailName(id).empty()) {
        m_ResourceHandles.push_back(Fwk::ResourceOrganizer::Load<GameObject>(
            TRAIL_PATH, node,
            Bind(&owner,
                 [this, trailHeight](Ref<GameObject> trail) {
                     if (trail) {
                         // The height is local to the node the trail hangs under, not a world
                         // height.
                         trail->transform()->SetLocalPosition({0, trailHeight, 0});
                         m_Loaded.trail = trail->GetComponent<Fwk::TrailComponent>();
                     }
                     TryInitialize();
                 }),
            LEVEL));
    }
}

void CharacterAssets::TryInitialize() {
    // Callbacks count even when they bring nothing, so a missing trail or spin model does not hold
    // up the rest. With both extras there are four handles: the first three calls return here and
    // the fourth goes on.
    if (++m_LoadCompleteCount < int(m_ResourceHandles.size())) return;
    // Without a character there is nothing to set up, and onFinish is not called.
    if (!m_Loaded.character) return;
    // The controller goes in before the character's own setup starts, so it is already in place
    // when onFinish runs.
    m_Loaded.character->SetAnimatorController(m_Loaded.animator);
    m_Loaded.character->InitializeAsync(m_PlayerData, m_OnFinish);
}

// Emptying the list after unloading makes a second call harmless, as no handle is unloaded twice.
void CharacterAssets::Release() {
    for (Fwk::ResourceHandlePtr& handle : m_ResourceHandles) Fwk::ResourceOrganizer::Unload(handle);
    m_ResourceHandles.clear();
}

// Switches off the object holding the first capsule found, so that shape takes no part in
// contacts, then reuses or adds a rigid body. Being kinematic and without gravity, the body goes
// where code moves it; the constraints leave only x and y unfrozen, in keeping with side-on play.
Ref<Rigidbody> SetupBody(GameObject& object) {
    if (const Ref<CapsuleCollider> capsule = object.GetComponentInChildren<CapsuleCollider>(Inactive::Include))
        capsule->gameObject()->SetActive(false);
    const Ref<Rigidbody> body = object.GetOrAddComponent<Rigidbody>();
    body->SetUseGravity(false);
    body->SetIsKinematic(true);
    body->SetIsContinuous(true);
    body->SetConstraints({Freeze::PositionZ, Freeze::RotationX, Freeze::RotationY, Freeze::RotationZ});
    return body;
}

// Either a pause or an active stage editor holds the step. With no time manager the game counts as
// not paused, and instance() is not touched.
bool IsPlayerStepHeld() {
    const bool paused = Fwk::TimeManager::isExistInstance() && Fwk::TimeManager::instance().IsPause();
    return paused || Edit::StageEditor::isActive();
}

// The rect's x and y are the box's centre, not a corner: {0, 1, 2, 4} covers x from -1 to 1 and y
// from -1 to 3 in the owner's space. The depth is fixed at 1.
Ref<Collider> AddTriggerBox(Component& owner, const std::string& name, const Rect& rect) {
    const Ref<GameObject> object = GameObject::Create(name, owner.transform());
    // Sharing the owner's layer puts the box under the same layer collision rules as the owner.
    object->SetLayer(owner.gameObject()->layer());
    const Ref<BoxCollider> box = object->AddComponent<BoxCollider>();
    box->SetCenter({rect.x, rect.y, 0});
    box->SetSize({rect.width, rect.height, 1});
    // As a trigger the box reports overlaps without blocking or pushing anything.
    box->SetIsTrigger(true);
    return box;
}

}  // namespace App::Sequence::QuestJumpHopper
