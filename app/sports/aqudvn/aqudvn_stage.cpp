/*
 * Builds and runs the diving course: its rings, springs, switches, water, board and edges. The
 * stadium root is used in order: Init reads the scales and finds the venue's parts,
 * LoadStageDataAsync fetches the ends, PoolObjects makes enough objects for the largest of them,
 * and SetupStadium takes objects from the pools for one end after returning those of the end
 * before. UpdateStadium then moves the rings frame by frame, and Release drops everything. Objects
 * are created asynchronously, so callbacks check that the pool still exists, and late placements
 * also compare a setup serial.
 */
#include "app/sports/aqudvn/aqudvn_stage.h"

#include "app/general/performance/performance_settings_data.h"
#include "app/sports/aqudvn/aqudvn_parameter.h"
#include "app/sports/aqudvn/aqudvn_work.h"
#include "app/sports/common/effect/app_effect_organizer.h"
#include "app/sports/common/sports_information.h"
#include "engine/core/asset_requests.h"
#include "engine/core/promised.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "framework/core/time_manager.h"
#include "framework/effect/game_object_geometry.h"
#include "framework/resource/resource_organizer.h"

namespace App::Sports::Aqudvn {
namespace {

/// Seconds that loading waits for each object before it goes on without it.
constexpr float LOAD_LIMIT = 10;

// Water is looked up in the venue by these tags; a venue without a tagged object has no such
// water.
constexpr std::string_view MAIN_WATER_TAG = "MainWater";
constexpr std::string_view SUB_WATER_TAG = "SubWater";

/// Stage data for every variation that a stage plays, so that `check_content` finds them.
std::vector<AssetRequest> ListStageData() {
    std::vector<AssetRequest> requests;
    for (int variation = 0; variation < 5; ++variation)
        requests.push_back(AssetRequest::Of<AqudvnStageDataModel>(AqudvnStadiumRoot::GetStageDataPath(variation)));
    for (const std::string_view path :
         {AqudvnRing::ASSET_PATH, AqudvnSpecialRing::ASSET_PATH, AqudvnSpring::ASSET_PATH,
          AqudvnDummySpring::ASSET_PATH, AqudvnSwitch::ASSET_PATH, AqudvnStadiumRoot::SAVE_AREA_L_ASSET_PATH,
          AqudvnStadiumRoot::SAVE_AREA_R_ASSET_PATH, AqudvnStadiumRoot::SAVE_AREA_U_ASSET_PATH})
        requests.push_back(AssetRequest::Of<Template>(std::string(path)));
    return requests;
}

// Initialised with the program's other statics, so the request is declared without anyone calling
// into this code.
const bool REQUESTED = AssetRequests::Declare(ListStageData);

}  // namespace

REGISTER(AqudvnObject);
REGISTER(AqudvnStageDataModel);
REGISTER(AqudvnItem);
REGISTER(AqudvnRing);
REGISTER(AqudvnSpecialRing);
REGISTER(AqudvnSpring);
REGISTER(AqudvnDummySpring);
REGISTER(AqudvnSwitch);
REGISTER(AqudvnWater);
REGISTER(AqudvnDivingBoard);
REGISTER(AqudvnSafeArea);
REGISTER(AqudvnSafeAreaLeft);
REGISTER(AqudvnSafeAreaRight);
REGISTER(AqudvnSafeAreaUp);
REGISTER(AqudvnSafeAreaLeftDown);
REGISTER(AqudvnItemPool);
REGISTER(AqudvnEffectPool);
REGISTER(AqudvnStadiumRoot);

// One copy shared by all rings: a single alpha write fades every hidden ring at once, and the
// loaded asset's own material stays as it was.
std::shared_ptr<Material> AqudvnRing::HiddenRingMaterial;

// Without a child named "Mesh" the reference stays empty, so code that uses it tests it first.
void AqudvnItem::Init() {
    if (const Ref<Transform> mesh = transform()->Find("Mesh")) m_Mesh = mesh->gameObject();
}

// Hiding the object also takes it out of activeItems(), which lists active objects only.
void AqudvnItem::PlayHitPerformance() {
    m_IsHit = true;
    Hide();
}

void AqudvnItem::Hide() {
    if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}

void AqudvnItem::Show() {
    if (!gameObject()->activeSelf()) gameObject()->SetActive(true);
}

// The x scale stands for the whole scale, so objects are expected to be scaled evenly. A radius of
// 0.5 at a scale of 2 reaches 1; the pool's scale for the kind is part of this.
float AqudvnItem::radius() const {
    return m_Radius * transform()->localScale().x;
}

// The base finds the plain mesh first; the hidden look is a second child. Without it the ring
// still works, but has nothing to show while hidden.
void AqudvnRing::Init() {
    AqudvnItem::Init();
    const Ref<Transform> hidden = transform()->Find("Hidden");
    if (!Promised(hidden, this)) return;
    m_HiddenRing = hidden->gameObject();
    // Inactive children are included because the hidden look may be switched off at this moment.
    const Ref<Renderer> look = m_HiddenRing->GetComponentInChildren<Renderer>(Inactive::Include);
    if (!look || !look->sharedMaterial()) return;
    // The first ring makes the copy and later rings reuse it. A copy per ring would put them
    // beyond the reach of ChangeAlpha.
    if (!HiddenRingMaterial) HiddenRingMaterial = look->sharedMaterial()->Clone();
    for (const Ref<Renderer>& renderer : m_HiddenRing->GetComponentsInChildren<Renderer>(Inactive::Include))
        renderer->SetSharedMaterial(HiddenRingMaterial);
}

// The base setup comes first, since SetupVisibleState does nothing while the ring is marked as
// hit.
void AqudvnRing::Setup(const AqudvnStadiumDataModel::RingData& data) {
    AqudvnItem::Setup(data);
    const bool hidden = data.IsHidden;
    m_IsHidden = !hidden;  // so that both looks are written
    SetupVisibleState(hidden);
}

// Exactly one of the two looks is on after a change. A ring already hit keeps the look it had when
// a switch swaps the others.
void AqudvnRing::SetupVisibleState(bool hidden) {
    if (m_IsHit || hidden == m_IsHidden) return;
    m_IsHidden = hidden;
    if (m_Mesh) m_Mesh->SetActive(!hidden);
    if (m_HiddenRing) m_HiddenRing->SetActive(hidden);
}

// Writes the world rotation, so rings given the same angles face the same way whatever their
// parent or earlier pose.
void AqudvnRing::SyncRotation(Vec3 euler) {
    transform()->SetRotation(Euler(euler));
}

// Does nothing until a first ring has made the shared copy.
void AqudvnRing::ChangeAlpha(float alpha) {
    if (HiddenRingMaterial) HiddenRingMaterial->SetFloat(MATRIAL_KEY, alpha);
}

// A spring from the pool may still carry the cool-down and squash of an earlier end, so both are
// cleared before the new record is applied.
void AqudvnSpring::Setup(const AqudvnStadiumDataModel::SpringData& data) {
    AqudvnItem::Setup(data);
    m_HitCoolDownTime = 0;
    m_Squash = 0;
    m_ReflectionPower = data.Power;
    m_IsOneShot = data.IsOneTime;
    SetFreezeTime(data.FreezeTime);
    SetupRotation(data.Direction);
}

void AqudvnSpring::SetupRotation(Vec2 direction) {
    m_ReflectionDirection = direction;
    // The direction's x runs along the course, which is world z, and its y is up. (1, 1) becomes
    // (0, 0.707, 0.707), a tilt of 45 degrees towards plus z. A zero direction cannot be
    // normalised and leaves the spring upright; the stored reflection direction keeps its original
    // length.
    const Vec3 to = glm::length(direction) > 0 ? glm::normalize(Vec3(0, direction.y, direction.x)) : Vec3(0, 1, 0);
    transform()->SetRotation(Quat(Vec3(0, 1, 0), to));
}

// A one-time spring is marked as hit and vanishes. A lasting one clears the mark so that it can
// bounce again, and starts its cool-down and a squash of 0.3 seconds.
void AqudvnSpring::PlayHitPerformance() {
    if (m_IsOneShot) {
        AqudvnItem::PlayHitPerformance();
        return;
    }
    m_IsHit = false;
    m_Squash = 0.3f;
    m_HitCoolDownTime = HIT_COOL_DOWN;
}

void AqudvnSpring::OnUpdate() {
    const float delta = Fwk::TimeManager::isExistInstance() ? Fwk::TimeManager::delta() : 0;
    // Counted before the mesh test, so a spring without a mesh cools down as well.
    if (m_HitCoolDownTime > 0) m_HitCoolDownTime -= delta;
    if (!m_Mesh) return;
    // The bounce: the coil squashes and springs back.
    m_Squash = std::max(0.0f, m_Squash - delta);
    // Half a sine wave over the 0.3 seconds: the height is 1 at the start, 0.65 at 0.15 seconds
    // left, and 1 again at the end, so it neither starts nor stops with a jump.
    const float s = m_Squash > 0 ? 1 - 0.35f * std::sin(m_Squash / 0.3f * std::numbers::pi_v<float>) : 1;
    // Only the mesh child is squashed. The pool's scale for the kind sits on the root, so radius()
    // does not change during the bounce.
    m_Mesh->transform()->SetLocalScale({1, s, 1});
}

void AqudvnSwitch::Setup(const AqudvnStadiumDataModel::SwitchData& data) {
    AqudvnItem::Setup(data);
    m_HitCoolDownTime = 0;
    m_IsOneShot = data.IsOneTime;
}

// A lasting switch stays in view but, unlike a lasting spring, keeps its hit mark. The cool-down
// starts in both cases, with the spring's duration.
void AqudvnSwitch::PlayHitPerformance() {
    m_IsHit = true;
    if (m_IsOneShot) Hide();
    m_HitCoolDownTime = AqudvnSpring::HIT_COOL_DOWN;
}

void AqudvnSwitch::OnUpdate() {
    if (m_HitCoolDownTime > 0 && Fwk::TimeManager::isExistInstance()) m_HitCoolDownTime -= Fwk::TimeManager::delta();
}

// Gives null when the venue has no object with the tag, so callers must test the result. A
// component that is already there is returned as it is; only a new one is initialised here.
Ref<AqudvnWater> AqudvnWater::FindAndCreate(std::string_view tag) {
    const Ref<GameObject> object = GameObject::FindWithTag(tag);
    if (!object) return nullptr;
    if (const Ref<AqudvnWater> water = object->GetComponent<AqudvnWater>()) return water;
    const Ref<AqudvnWater> water = object->AddComponent<AqudvnWater>();
    water->Init();
    return water;
}

Ref<AqudvnWater> AqudvnWater::FindAndCreateMainWater() {
    return FindAndCreate(MAIN_WATER_TAG);
}

Ref<AqudvnWater> AqudvnWater::FindAndCreateSubWater() {
    return FindAndCreate(SUB_WATER_TAG);
}

// Runs once: a second pass would copy the copy and could take wave positions moved by Dive for the
// initial ones.
void AqudvnWater::Init() {
    if (m_IsInitialized) return;
    m_IsInitialized = true;
    const Ref<Renderer> own = GetComponent<Renderer>();
    Ref<Renderer> low;
    if (transform()->childCount() > 0) low = transform()->GetChild(0)->GetComponent<Renderer>();
    // The first child is the low-quality surface. Without a renderer there the full one stays on
    // even at the low setting, so the pool does not lose its water.
    const bool isLow = low && PerformanceSettingsData::SharedInstance().IsWaterQualityLow();
    if (own) own->SetEnabled(!isLow);
    if (low) low->SetEnabled(isLow);
    m_Mesh = isLow ? low : own;
    if (!m_Mesh || !m_Mesh->sharedMaterial()) return;
    // Waves are written to a copy, which keeps them out of the shared asset and off other meshes
    // that use it.
    m_Material = m_Mesh->sharedMaterial()->Clone();
    m_Mesh->SetSharedMaterial(m_Material);
    m_InitWavePositionU = m_Material->GetFloat("_WavePositionU");
    m_InitWavePositionV = m_Material->GetFloat("_WavePositionV");
}

// Starts a wave where the diver went in, replacing one that still runs. Without bounds the wave
// plays at the last position written.
void AqudvnWater::Dive(Vec3 position, float diveRatio, float addDuration, float reduceDuration) {
    m_AddWaveDuration = addDuration;
    m_ReduceWaveDuration = reduceDuration;
    if (!m_Mesh || !m_Material) return;
    if (const std::optional<Bounds> bounds = m_Mesh->GetBounds()) {
        // The minimum size keeps the divisions below finite for a mesh that is flat along an axis.
        const Vec3 c = bounds->center, s = glm::max(bounds->size(), Vec3(1e-4f));
        // U is measured from the low x edge and centred on zero: on water 10 wide around x = 0, an
        // entry at x = 2 gives 7 / 10 - 0.5 = 0.2.
        m_Material->SetFloat("_WavePositionU", std::abs(position.x - (c.x - s.x / 2)) / s.x - 0.5f);
        // V is measured from the high z edge with a small shift: on water 20 long around z = 0, an
        // entry at z = 5 gives 5 / 20 + 0.035 = 0.285.
        m_Material->SetFloat("_WavePositionV",
                             std::clamp(std::abs(position.z - (c.z + s.z / 2)) / s.z + 0.035f, 0.0f, 1.0f));
    }
    // Even an entry with a ratio of 0 makes a wave of a fifth of full power.
    m_MaxWavePower = std::max(diveRatio, 0.2f);
    m_CurrentWaveTime = 0;
    m_MaxAttenuationPower = 8.5f;
    m_IsDiving = true;
    m_IsWavePowerUp = true;
    // Writes the first values at once rather than at the next update.
    UpdateWavePower();
}

void AqudvnWater::OnUpdate() {
    if (m_IsDiving && m_Material && Fwk::TimeManager::isExistInstance()) UpdateWavePower();
}

// Two phases share one clock: the power rises to its maximum, then the clock restarts and the wave
// dies away. In each phase the duration test comes before the division, so a duration of zero ends
// the phase at once instead of dividing by zero.
void AqudvnWater::UpdateWavePower() {
    // Fast at first, then slowing: 0 gives 0, 0.5 gives 0.875, and 1 gives 1.
    const auto ease = [](float t) { return (t - 1) * (t - 1) * (t - 1) + 1; };
    m_CurrentWaveTime += Fwk::TimeManager::delta();
    if (m_IsWavePowerUp) {
        if (m_CurrentWaveTime >= m_AddWaveDuration) {
            m_CurrentWaveTime = 0;
            m_IsWavePowerUp = false;
            Write(m_MaxWavePower, m_MaxAttenuationPower);
        } else {
            Write(m_MaxWavePower * ease(m_CurrentWaveTime / m_AddWaveDuration), m_MaxAttenuationPower);
        }
        return;
    }
    if (m_CurrentWaveTime >= m_ReduceWaveDuration) {
        m_CurrentWaveTime = 0;
        m_IsDiving = false;
        Write(0, 0);
    } else {
        const float t = m_CurrentWaveTime / m_ReduceWaveDuration;
        // The power falls along the curve while the attenuation falls evenly: halfway through,
        // 12.5% of the power is left but half of the attenuation.
        Write(m_MaxWavePower * (1 - ease(t)), m_MaxAttenuationPower * (1 - t));
    }
}

// The power is remembered even without a material; the attenuation is passed on unclamped.
void AqudvnWater::Write(float power, float attenuation) {
    m_WavePower = std::clamp(power, 0.0f, 1.0f);
    if (!m_Material) return;
    m_Material->SetFloat("_WavePower", m_WavePower);
    m_Material->SetFloat("_WaveAttenuation", attenuation);
}

// Stops the wave before the material test, then flattens the water and puts the wave back to the
// position read in Init.
void AqudvnWater::Reset() {
    m_IsDiving = false;
    if (!m_Material) return;
    Write(0, 0);
    m_Material->SetFloat("_WavePositionU", m_InitWavePositionU);
    m_Material->SetFloat("_WavePositionV", m_InitWavePositionV);
}

// Unlike the water, a board is made when the venue has none, so callers get one either way. Init
// runs on each call and finds the parts anew.
Ref<AqudvnDivingBoard> AqudvnDivingBoard::FindAndCreate() {
    Ref<GameObject> object = GameObject::FindWithTag(TAG_NAME);
    if (!object) object = GameObject::Create("DivingBoard");
    Ref<AqudvnDivingBoard> board = object->GetComponent<AqudvnDivingBoard>();
    if (!board) board = object->AddComponent<AqudvnDivingBoard>();
    board->Init();
    return board;
}

// The joints are nested: "board_1" lies under "root", "board_2" under "board_1", and so on. The
// number comes from how many were found, and the first gap ends the chain. Without a root there
// are no joints and the board stays rigid.
void AqudvnDivingBoard::Init() {
    m_StandPoint = transform()->Find(STAND_POINT_LOCATER_NAME);
    m_Joints.clear();
    Ref<Transform> joint = transform()->Find("root");
    while (joint) {
        const Ref<Transform> next = joint->Find(fmt::format("board_{}", m_Joints.size() + 1));
        if (!next) break;
        m_Joints.push_back(next);
        joint = next;
    }
}

// A board without a stand point uses its own position.
Vec3 AqudvnDivingBoard::GetPlayerStandingPosition() const {
    return m_StandPoint ? m_StandPoint->position() : transform()->position();
}

// No clip is played: the triggers only set the release clock, where 0 starts the swing and -1
// means there is none. Other triggers are just remembered.
void AqudvnDivingBoard::PlayAnimation(std::string_view trigger) {
    m_PrevPlayedTrigger = trigger;
    if (trigger == ANIME_TRIGGER_RELEASE) m_ReleaseTime = 0;
    if (trigger == ANIME_TRIGGER_WAIT) m_ReleaseTime = -1;
}

void AqudvnDivingBoard::SetFloatParameter(std::string_view key, float value) {
    if (key == ANIME_FLOAT_PARAM_NAME_BEND) m_BendPower = value;
    if (key == ANIME_FLOAT_PARAM_NAME_RELEASE) m_ReleasePower = value;
}

// The wait trigger ends a running swing first; otherwise OnUpdate would go on using the swing and
// ignore the new bend.
void AqudvnDivingBoard::Bend(float powerRatio) {
    PlayAnimation(ANIME_TRIGGER_WAIT);
    SetFloatParameter(ANIME_FLOAT_PARAM_NAME_BEND, powerRatio);
}

void AqudvnDivingBoard::CancelBend() {
    PlayAnimation(ANIME_TRIGGER_WAIT);
    SetFloatParameter(ANIME_FLOAT_PARAM_NAME_BEND, 0);
}

void AqudvnDivingBoard::Standby() {
    CancelBend();
    SetFloatParameter(ANIME_FLOAT_PARAM_NAME_RELEASE, 0);
}

// The held bend is zeroed so that the board lies flat once the swing is over. The swing has its
// own power, which must be set before the next update reads it.
void AqudvnDivingBoard::Dive(float powerRatio) {
    SetFloatParameter(ANIME_FLOAT_PARAM_NAME_BEND, 0);
    PlayAnimation(ANIME_TRIGGER_RELEASE);
    SetFloatParameter(ANIME_FLOAT_PARAM_NAME_RELEASE, powerRatio);
}

void AqudvnDivingBoard::OnUpdate() {
    float bend = m_BendPower;
    if (m_ReleaseTime >= 0) {
        // The whip after the take-off: a damped swing from the bend it was released at.
        m_ReleaseTime += Fwk::TimeManager::delta();
        // At the start this equals the release power. After 0.1 seconds it is about 0.70 * -0.23 =
        // -0.16 of it, past flat to the other side. By 2 seconds less than a thousandth is left,
        // so ending the swing there does not show.
        bend = m_ReleasePower * std::exp(-3.5f * m_ReleaseTime) * std::cos(18 * m_ReleaseTime);
        if (m_ReleaseTime > 2) m_ReleaseTime = -1;
    }
    Pose(bend);
}

// Each joint turns by the same local angle, and being nested they add up: with three joints the
// last one tilts three times as far as the first, which curves the board.
void AqudvnDivingBoard::Pose(float bend) {
    for (const Ref<Transform>& joint : m_Joints) joint->SetLocalEulerAngles({JOINT_BEND * bend, 0, 0});
}

// Both the declared asset requests and the loading use this path, so a change here reaches both.
std::string AqudvnStadiumRoot::GetStageDataPath(int stageId) {
    return fmt::format("{}{}", STAGE_DATA_ADDRESSABLE_PATH, stageId);
}

// The same path with the resource folder in front and the file extension behind.
std::string AqudvnStadiumRoot::GetStageDataFullPath(int stageId) {
    return fmt::format("{}{}.asset", PREFIX_RESOURCES_PATH, GetStageDataPath(stageId));
}

std::string AqudvnStadiumRoot::GetStadiumDataPath(int stageId, int endIndex) {
    return fmt::format("{}{}_{}", STADIUM_DATA_ADDRESSABLE_PATH, stageId, endIndex);
}

std::string AqudvnStadiumRoot::GetStadiumDataFullPath(int stageId, int endIndex) {
    return fmt::format("{}{}.asset", PREFIX_RESOURCES_PATH, GetStadiumDataPath(stageId, endIndex));
}

// Only a pointer to the work is kept, so the work must outlive its use here. The scales are
// copied, so PoolObjects must come after this, and later changes to the parameters do not reach
// objects already made.
Task AqudvnStadiumRoot::Init(AqudvnWork& work) {
    m_Work = &work;
    const AqudvnParameter::Game& game = work.parameter->game;
    m_RingScale = game.RingScale;
    m_SpecialRingScale = game.SpecialRingScale;
    m_SpringScale = game.SpringScale;
    m_DummySpringScale = game.DummySpringScale;
    m_SwitchScale = game.SwitchScale;
    m_DivingBoard = AqudvnDivingBoard::FindAndCreate();
    m_MainWater = AqudvnWater::FindAndCreateMainWater();
    m_SubWater = AqudvnWater::FindAndCreateSubWater();
    co_await CreateSafeArea(SAVE_AREA_L_ASSET_PATH, game.SaveAreaPosL, m_SafeAreaL);
    co_await CreateSafeArea(SAVE_AREA_R_ASSET_PATH, game.SaveAreaPosR, m_SafeAreaR);
    co_await CreateSafeArea(SAVE_AREA_U_ASSET_PATH, game.SaveAreaPosU, m_SafeAreaU);
}

// When the object is not made in time the reference is left as it was, which is why SetupStadium
// tests each area before resetting it.
template <class T>
Task AqudvnStadiumRoot::CreateSafeArea(std::string_view path, Vec3 position, Ref<T>& into) {
    const HandlePtr handle = Fwk::GameObjectOrganizer::CreateGameObject(std::string(path), gameObject());
    co_await handle->CreateWait(LOAD_LIMIT);
    // Without its edge the course is open on that side; the diver still meets the others.
    if (!handle->gameObject()) co_return;
    into = handle->gameObject()->GetOrAddComponent<T>();
    into->transform()->SetPosition(position);
}

// The old data is cleared first, so a stage that is absent or fails to load leaves a course
// without objects rather than the previous stage's. The request is kept for Release to unload.
Task AqudvnStadiumRoot::LoadStageDataAsync(int stageId) {
    m_Id = stageId;
    m_StageData = {};
    const std::string path = GetStageDataPath(stageId);
    if (!Fwk::ResourceOrganizer::AddressableResourceExists<AqudvnStageDataModel>(path)) co_return;
    m_LoadRequest = Fwk::ResourceOrganizer::Load<AqudvnStageDataModel>(path);
    if (const auto loaded = co_await Fwk::Finished<AqudvnStageDataModel>(m_LoadRequest)) m_StageData = *loaded;
}

// An index outside the list gives an empty end with nothing to place.
AqudvnStadiumDataModel AqudvnStadiumRoot::GetStudiumData(int endIndex) const {
    if (endIndex < 0 || endIndex >= std::ssize(m_StageData.StadiumDataList)) return {};
    return m_StageData.StadiumDataList.at(endIndex);
}

// Returns at once with handles that the caller may wait on; each object is prepared in its
// callback and goes into the pool hidden.
template <class T>
std::vector<AqudvnStadiumRoot::HandlePtr> AqudvnStadiumRoot::LoadPoolingObjects(std::string_view path,
                                                                                std::string_view poolKey, float scale,
                                                                                int maxCount,
                                                                                Callback<> additionalFunc) {
    std::vector<HandlePtr> handles;
    for (int i = 0; i < maxCount; ++i) {
        // The key is copied into a string because the callback may run after the view's text is
        // gone. An object that arrives when the pool has been dropped is ignored.
        handles.push_back(Fwk::GameObjectOrganizer::CreateGameObject(
            std::string(path), gameObject(),
            Bind(this, [this, key = std::string(poolKey), scale, additionalFunc](HandlePtr handle) {
                if (!m_ObjectPool || !handle->gameObject()) return;
                const Ref<T> item = handle->gameObject()->GetOrAddComponent<T>();
                item->Init();
                // Multiplies the template's own scale. This happens once per created object, so
                // taking it from the pool and returning it does not make it grow.
                item->transform()->SetLocalScale(item->transform()->localScale() * scale);
                item->Hide();
                // The object must be in the pool before the extra function runs, since PlaceItems
                // takes it out again there.
                m_ObjectPool->Retain(key, item);
                additionalFunc();
            })));
    }
    return handles;
}

// Works like LoadPoolingObjects, but stops the effect at once so that it does not play while it
// waits in the pool.
std::vector<AqudvnStadiumRoot::HandlePtr> AqudvnStadiumRoot::LoadPoolingEffects(EffectTable::ID id,
                                                                                std::string_view poolKey, int loadCount,
                                                                                Callback<> additionalFunc) {
    std::vector<HandlePtr> handles;
    for (int i = 0; i < loadCount; ++i) {
        handles.push_back(AppEffectOrganizer::CreateEffectLoop(
            id, gameObject(), Bind(this, [this, key = std::string(poolKey), additionalFunc](HandlePtr handle) {
                if (!m_EffectPool || !handle->gameObject()) return;
                const Ref<Fwk::EffectComponent> effect = handle->gameObject()->GetComponent<Fwk::EffectComponent>();
                if (!effect) return;
                effect->StopImmediate();
                m_EffectPool->Retain(key, effect);
                additionalFunc();
            })));
    }
    return handles;
}

// Replaces both pools. It needs the stage data, from which the counts come, and the new pools must
// exist before any object is requested, because the callbacks drop objects that have no pool.
Task AqudvnStadiumRoot::PoolObjects() {
    if (m_ObjectPool) {
        m_ObjectPool->Clear();
        m_ObjectPool = nullptr;
    }
    if (m_EffectPool) {
        m_EffectPool->Clear();
        m_EffectPool = nullptr;
    }
    for (const bool effects : {false, true}) {
        const HandlePtr handle = Fwk::GameObjectOrganizer::CreateGameObject({}, gameObject());
        co_await handle->CreateWait();
        handle->gameObject()->SetName(effects ? "AqudvnEffectPool" : "AqudvnItemPool");
        if (effects) {
            m_EffectPool = handle->gameObject()->AddComponent<AqudvnEffectPool>();
        } else {
            m_ObjectPool = handle->gameObject()->AddComponent<AqudvnItemPool>();
        }
    }
    // One end is on at a time, so the pool needs the largest count of each kind, not the sum: ends
    // with 3, 5 and 4 rings need 5.
    size_t rings = 0, specialRings = 0, springs = 0, dummySprings = 0, switches = 0;
    for (const AqudvnStadiumDataModel& end : m_StageData.StadiumDataList) {
        rings = std::max(rings, end.RingDataList.size());
        specialRings = std::max(specialRings, end.SpecialRingDataList.size());
        springs = std::max(springs, end.SpringDataList.size());
        dummySprings = std::max(dummySprings, end.DummySpringDataList.size());
        switches = std::max(switches, end.SwitchDataList.size());
    }
    const auto n = [](size_t count) { return static_cast<int>(count); };
    // All creations are started before the first wait, so they can proceed side by side instead of
    // one after another.
    std::vector<HandlePtr> handles;
    const auto add = [&handles](std::vector<HandlePtr> more) { std::ranges::move(more, std::back_inserter(handles)); };
    add(LoadPoolingObjects<AqudvnRing>(AqudvnRing::ASSET_PATH, POOL_KEY_RING, m_RingScale, n(rings)));
    add(LoadPoolingObjects<AqudvnSpecialRing>(AqudvnSpecialRing::ASSET_PATH, POOL_KEY_SPECIAL_RING, m_SpecialRingScale,
                                              n(specialRings)));
    add(LoadPoolingObjects<AqudvnSpring>(AqudvnSpring::ASSET_PATH, POOL_KEY_SPRING, m_SpringScale, n(springs)));
    add(LoadPoolingObjects<AqudvnDummySpring>(AqudvnDummySpring::ASSET_PATH, POOL_KEY_DUMMY_SPRING, m_DummySpringScale,
                                              n(dummySprings)));
    add(LoadPoolingObjects<AqudvnSwitch>(AqudvnSwitch::ASSET_PATH, POOL_KEY_SWITCH, m_SwitchScale, n(switches)));
    add(LoadPoolingEffects(EffectTable::ID::SHINE, POOL_KEY_RING_EFFECT, n(rings)));
    add(LoadPoolingEffects(EffectTable::ID::SUPER_SHINE, POOL_KEY_SPECIAL_RING_EFFECT, n(specialRings)));
    add(LoadPoolingEffects(EffectTable::ID::SWITCH, POOL_KEY_SWITCH_EFFECT, n(switches)));
    add(LoadPoolingEffects(EffectTable::ID::AQUDVN_SPRING, POOL_KEY_SPRING_EFFECT, n(springs)));
    add(LoadPoolingEffects(EffectTable::ID::AQUDVN_DUMMY_SPRING, POOL_KEY_DUMMY_SPRING_EFFECT, n(dummySprings)));
    // An object or effect that is not made in time is left out of its pool; the end places what there is, and a
    // later hit makes its effect then.
    for (const HandlePtr& handle : handles) co_await handle->CreateWait(LOAD_LIMIT);
}

template <class T, class Record>
void AqudvnStadiumRoot::PlaceItem(std::vector<Ref<T>>& into, const Ref<T>& item, const Record& record) {
    item->transform()->SetParent(transform());
    item->transform()->SetPosition(record.Position + Vec3(0, m_OffsetPosV, m_OffsetPosH));
    item->Setup(record);
    item->Show();
    into.push_back(item);
}

// Records are taken from last to first, so the list runs opposite to the data; loops that want the
// data's order walk it backwards. Items made late are appended when they arrive.
template <class T, class Record>
void AqudvnStadiumRoot::PlaceItems(std::vector<Ref<T>>& into, std::string_view path, std::string_view poolKey,
                                   float scale, const std::vector<Record>& records) {
    into.clear();
    into.reserve(records.size());
    for (auto record = records.rbegin(); record != records.rend(); ++record) {
        if (const Ref<T> item = m_ObjectPool ? m_ObjectPool->TryGetValue(poolKey).template As<T>() : nullptr) {
            PlaceItem(into, item, *record);
            continue;
        }
        // The pool ran short: one more is made, and takes its place once it exists if the end is still on.
        const int serial = m_SetupSerial;
        // The record is copied because the end's data is local to SetupStadium and gone by then,
        // while the list is a member and can be held by reference. If another end has been set up
        // meanwhile, the new item simply stays in the pool for later use.
        LoadPoolingObjects<T>(path, poolKey, scale, 1, Bind(this, [this, &into, poolKey, serial, data = *record] {
                                  if (serial != m_SetupSerial || !m_ObjectPool) return;
                                  if (const Ref<T> item = m_ObjectPool->TryGetValue(poolKey).template As<T>())
                                      PlaceItem(into, item, data);
                              }));
    }
}

// The former end's items go back first so that this end can reuse them. The serial is raised
// before placing, which cuts off items still being made for the former end.
void AqudvnStadiumRoot::SetupStadium(int endIndex) {
    Refresh();
    for (const Ref<AqudvnSafeArea>& area : safeAreas()) {
        if (area) area->Reset();
    }
    ++m_SetupSerial;
    // Target and present alpha are set equal, so a fade left over from the last end does not
    // continue.
    m_HiddenRingAlphaTarget = m_PrevHiddenRingAlphaTarget = 1;
    AqudvnRing::ChangeAlpha(1);
    // An index that passes this test but lies outside the list still gets an empty end from
    // GetStudiumData.
    if (GetMaxEndCount() < endIndex) return;
    const AqudvnStadiumDataModel data = GetStudiumData(endIndex);
    m_OffsetPosH = data.OffsetPosH;
    m_OffsetPosV = data.OffsetPosV;
    PlaceItems(m_Rings, AqudvnRing::ASSET_PATH, POOL_KEY_RING, m_RingScale, data.RingDataList);
    PlaceItems(m_SpecialRings, AqudvnSpecialRing::ASSET_PATH, POOL_KEY_SPECIAL_RING, m_SpecialRingScale,
               data.SpecialRingDataList);
    PlaceItems(m_Springs, AqudvnSpring::ASSET_PATH, POOL_KEY_SPRING, m_SpringScale, data.SpringDataList);
    PlaceItems(m_DummySprings, AqudvnDummySpring::ASSET_PATH, POOL_KEY_DUMMY_SPRING, m_DummySpringScale,
               data.DummySpringDataList);
    PlaceItems(m_Switches, AqudvnSwitch::ASSET_PATH, POOL_KEY_SWITCH, m_SwitchScale, data.SwitchDataList);
}

// The water is reset even when there is no pool. Without one the item lists are left alone, as
// there is nowhere to return the items.
void AqudvnStadiumRoot::Refresh() {
    if (m_MainWater) m_MainWater->Reset();
    if (!m_ObjectPool) return;
    const auto back = [this]<class T>(std::vector<Ref<T>>& list, std::string_view key) {
        for (const Ref<T>& item : list) {
            if (!item) continue;
            item->Refresh();
            item->Hide();
            m_ObjectPool->Retain(key, item);
        }
        // Cleared so that an item is not held by the course and the pool at the same time.
        list.clear();
    };
    back(m_Rings, POOL_KEY_RING);
    back(m_SpecialRings, POOL_KEY_SPECIAL_RING);
    back(m_Springs, POOL_KEY_SPRING);
    back(m_DummySprings, POOL_KEY_DUMMY_SPRING);
    back(m_Switches, POOL_KEY_SWITCH);
}

// Builds a new list on each call. One-time objects that were hit are inactive and so drop out of
// it.
std::vector<Ref<AqudvnItem>> AqudvnStadiumRoot::activeItems() const {
    std::vector<Ref<AqudvnItem>> items;
    const auto add = [&items](const auto& list) {
        for (const auto& item : list) {
            if (item && item->gameObject()->activeSelf()) items.push_back(item);
        }
    };
    add(m_Rings);
    add(m_SpecialRings);
    add(m_Springs);
    add(m_DummySprings);
    add(m_Switches);
    return items;
}

// Special rings are left out: a switch swaps the looks of plain rings only.
void AqudvnStadiumRoot::SwitchRingsVisiblity() {
    for (const Ref<AqudvnRing>& ring : m_Rings) {
        if (ring) ring->SwitchVisibleState();
    }
}

void AqudvnStadiumRoot::ShowEffect(EffectTable::ID effectId, std::string_view poolKey, Vec3 pos,
                                   std::optional<Quat> rot) {
    // Position and rotation are captured by value because the effect may be played later, once a
    // missing one has been made.
    const auto play = [this, pos, rot](const Ref<Fwk::EffectComponent>& effect) {
        effect->transform()->SetParent(transform());
        effect->transform()->SetPosition(pos);
        if (rot) {
            effect->transform()->SetRotation(*rot);
            // With a rotation given, the part that turns the effect to the camera is stopped, as
            // it would work against that rotation.
            if (const Ref<Fwk::GameObjectGeometryLookAtCamera> look =
                    effect->GetComponentInChildren<Fwk::GameObjectGeometryLookAtCamera>(Inactive::Include))
                look->StopLookAt();
        }
        effect->Play();
    };
    if (const Ref<Fwk::EffectComponent> effect = m_EffectPool ? m_EffectPool->TryGetValue(poolKey) : nullptr) {
        play(effect);
        return;
    }
    // With none left in the pool one more is made; it passes through the pool and is taken
    // straight out to play, a little after the hit.
    LoadPoolingEffects(
        effectId, poolKey, 1, Bind(this, [this, key = std::string(poolKey), play] {
            if (const Ref<Fwk::EffectComponent> effect = m_EffectPool ? m_EffectPool->TryGetValue(key) : nullptr)
                play(effect);
        }));
}

void AqudvnStadiumRoot::UpdateStadium() {
    UpdateRingAlpha();
    UpdateItemRotation();
    UpdateBotView();
}

// The "previous target" is really the alpha shown now. It moves by a fixed amount per call, not by
// time, so the fade's length depends on the frame rate.
void AqudvnStadiumRoot::UpdateRingAlpha() {
    if (m_HiddenRingAlphaTarget == m_PrevHiddenRingAlphaTarget) return;
    // A fixed step each frame: from 1 to 2.5 in 30 frames.
    constexpr float STEP = 0.05f;
    // The last step is cut to land exactly on the target, which is what lets the equality test
    // above end the fade.
    const float alpha = m_HiddenRingAlphaTarget > m_PrevHiddenRingAlphaTarget
                            ? std::min(m_PrevHiddenRingAlphaTarget + STEP, m_HiddenRingAlphaTarget)
                            : std::max(m_PrevHiddenRingAlphaTarget - STEP, m_HiddenRingAlphaTarget);
    AqudvnRing::ChangeAlpha(alpha);
    m_PrevHiddenRingAlphaTarget = alpha;
}

void AqudvnStadiumRoot::UpdateItemRotation() {
    const float delta = Fwk::TimeManager::delta();
    // Speed is in degrees per second: 90 at 60 frames a second adds 1.5 per frame. Wrapping by a
    // full turn leaves the sine unchanged and keeps the angle small enough to stay precise.
    const auto turn = [delta](float angle, float speed) {
        angle += speed * delta;
        if (angle > 360) angle -= 360;
        if (angle < -360) angle += 360;
        return angle;
    };
    // The rings swing about the vertical, never turning edge-on to the side view; all of a kind face one way.
    if (!m_Rings.empty() && m_Rings.front()) {
        // The first ring's speed drives the whole kind. If the list is empty or its first entry is
        // gone, the angle rests.
        m_RingAngle = turn(m_RingAngle, m_Rings.front()->GetRotaionSpeedY());
        for (const Ref<AqudvnRing>& ring : m_Rings | std::views::reverse) {
            // The yaw swings between 55 and 125 degrees, 35 to either side of 90.
            if (ring) ring->SyncRotation({0, 90 + 35 * std::sin(glm::radians(m_RingAngle)), 0});
        }
    }
    if (!m_SpecialRings.empty() && m_SpecialRings.front()) {
        // The negated speed makes the special rings swing the opposite way to the plain ones.
        m_SpecialRingAngle = turn(m_SpecialRingAngle, -m_SpecialRings.front()->GetRotaionSpeedY());
        for (const Ref<AqudvnRing>& ring : m_SpecialRings | std::views::reverse) {
            if (ring) ring->SyncRotation({0, 90 + 35 * std::sin(glm::radians(m_SpecialRingAngle)), 0});
        }
    }
}

// Adds 1 to x to mark special rings and dummy springs, so a reader can tell the kinds apart from
// the position alone. Rings must still be able to be hit; springs need only be active, so one that
// is cooling down stays listed.
void AqudvnStadiumRoot::UpdateBotView() {
    m_BotRings.clear();
    m_BotSprings.clear();
    for (const auto* list : {&m_Rings, &m_SpecialRings}) {
        for (const Ref<AqudvnRing>& ring : *list) {
            if (ring && ring->CanHit() && ring->gameObject()->activeSelf())
                m_BotRings.push_back(ring->transform()->position() + Vec3(list == &m_SpecialRings ? 1 : 0, 0, 0));
        }
    }
    for (const auto* list : {&m_Springs, &m_DummySprings}) {
        for (const Ref<AqudvnSpring>& spring : *list) {
            if (spring && spring->gameObject()->activeSelf())
                m_BotSprings.push_back(spring->transform()->position() + Vec3(list == &m_DummySprings ? 1 : 0, 0, 0));
        }
    }
}

// Raising the serial and dropping the pools makes callbacks of objects still being created do
// nothing when they arrive.
void AqudvnStadiumRoot::Release() {
    Fwk::ResourceOrganizer::Unload(m_LoadRequest);
    ++m_SetupSerial;
    m_Rings.clear();
    m_SpecialRings.clear();
    m_Springs.clear();
    m_DummySprings.clear();
    m_Switches.clear();
    if (m_ObjectPool) m_ObjectPool->Clear();
    if (m_EffectPool) m_EffectPool->Clear();
    m_ObjectPool = nullptr;
    m_EffectPool = nullptr;
}

// Each area is an open half-space bounded at its own position, and the reach moves the boundary
// towards the diver: with a left edge at z = 6 and a reach of 0.05, the diver is in from z = 5.95.
// Left is the high z side, because screen x maps to minus z. The lower left area needs both its
// conditions, and a type that matches none is not entered.
bool AqudvnSafeArea::IsEntered(Vec3 position, float reach) const {
    const Vec3 edge = transform()->position();
    if (IsMatching(AreaType::Left)) return position.z >= edge.z - reach;
    if (IsMatching(AreaType::Right)) return position.z <= edge.z + reach;
    if (IsMatching(AreaType::Up)) return position.y >= edge.y - reach;
    if (IsMatching(AreaType::LeftDown)) return position.z >= edge.z - reach && position.y <= edge.y + reach;
    return false;
}

}  // namespace App::Sports::Aqudvn
