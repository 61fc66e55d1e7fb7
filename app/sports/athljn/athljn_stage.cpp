/*
 * Builds the rings and robots over the pit from one variation's data, moves or fades them each
 * frame, and maps a touched collider back to its object. The organizer's Initialize loads the
 * data, requests one game object per entry and gives each created object its component and sphere.
 * Find matches a collider to such an object, which can then be used or burst, turning its sphere
 * off. Reset, Release and the organizer's message handler do nothing until Initialize has
 * finished.
 */
#include "app/sports/athljn/athljn_stage.h"

#include "app/sound/cri_sound_manager.h"
#include "app/sports/athljn/athljn_work.h"
#include "app/sports/common/sports_information.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "framework/core/time_manager.h"
#include "framework/effect/effect_component.h"

namespace App::Sports::Athljn {
namespace {

constexpr std::string_view ALPHA_LEVEL = "_AlphaLevel";
/// Seconds over which a used ring pales.
constexpr float USE_SECONDS = 0.5f;

// The effect is left out when the organizer has none to give; without a rotation it keeps its own.
void PlayEffectAt(EffectTable::ID id, Vec3 position, const Quat* rotation = nullptr) {
    const Ref<Fwk::EffectComponent> effect = AthljnWork::instance().effectOrganizer.GetEffect(id);
    if (!effect) return;
    effect->transform()->SetPosition(position);
    if (rotation) effect->transform()->SetRotation(*rotation);
    effect->Play();
}

}  // namespace

REGISTER(AthljnStageSettingDataModel);
REGISTER(AthljnStageObject);
REGISTER(AthljnAirDashRing);
REGISTER(AthljnFlitvane);
REGISTER(AthljnStageOrganizer);

// Objects -----------------------------------------------------------------------------------------------------------

void AthljnStageObject::Initialize(ObjectType type, Ref<SphereCollider> collider) {
    objectType = type;
    m_Collider = std::move(collider);
    SetupMeshRenderer();
}

void AthljnStageObject::SetupMeshRenderer() {
    m_RendererArray = GetComponentsInChildren<Renderer>(Inactive::Include);
}

void AthljnStageObject::EnableHit(bool hit) {
    if (m_Collider) m_Collider->SetEnabled(hit);
}

void AthljnStageObject::Activate() {
    EnableHit(true);
    gameObject()->SetActive(true);
    for (const Ref<Renderer>& renderer : m_RendererArray) {
        if (renderer) renderer->SetEnabled(true);
    }
}

void AthljnStageObject::DeActivate() {
    EnableHit(false);
    gameObject()->SetActive(false);
}

// Only the drawing stops: the object stays active and its sphere can still be hit, unlike after
// DeActivate.
void AthljnStageObject::Hide() {
    for (const Ref<Renderer>& renderer : m_RendererArray) {
        if (renderer) renderer->SetEnabled(false);
    }
}

void AthljnStageObject::Reset() {
    EnableHit(true);
    OnReset();
}

void AthljnStageObject::SetFirstRendererFloat(std::string_view name, float value) {
    if (m_RendererArray.empty() || !m_RendererArray.front()) return;
    m_RendererArray.front()->overrides().SetFloat(name, value);
}

void AthljnAirDashRing::Initialize(ObjectType type, Ref<SphereCollider> collider, const AirDashParameter& parameter) {
    // The base call comes first because it gathers the renderers; without them the level below
    // would be set on nothing.
    AthljnStageObject::Initialize(type, std::move(collider));
    m_Param = parameter;
    SetFirstRendererFloat(ALPHA_LEVEL, 0);
}

void AthljnAirDashRing::Use() {
    const Quat inverse = glm::inverse(transform()->rotation());
    PlayEffectAt(EffectTable::ID::ATHLJN_AIRDASHRING, transform()->position(), &inverse);
    // Keeps the ring to one use, until Reset or Activate turns the sphere on again.
    EnableHit(false);
    CRISoundManager::instance().Play(SeAlias::Id::SE_ATHLJN_AIR_DASH_RING, true);
    m_UseTimer.SetStartTime(USE_SECONDS);
    m_UseRequest = true;
}

void AthljnAirDashRing::OnUpdate() {
    if (!m_UseRequest) return;
    m_UseTimer.Update();
    // Written before the timeout check, so the frame that ends the half second still sets its
    // level.
    SetFirstRendererFloat(ALPHA_LEVEL, m_UseTimer.GetAddTimeRate());
    if (m_UseTimer.IsTimeOut()) m_UseRequest = false;
}

void AthljnAirDashRing::OnReset() {
    AthljnStageObject::OnReset();
    // Stops a fade still running, or the next OnUpdate would write over the 0 set below.
    m_UseRequest = false;
    SetFirstRendererFloat(ALPHA_LEVEL, 0);
}

void AthljnFlitvane::Initialize(ObjectType type, Ref<SphereCollider> collider, const FlitvaneParameter& parameter) {
    // Needed for the landing broadcast to reach RecieveMessage.
    MessageSender::AddBroadCastList(gameObject());
    m_FlitvaneParameter = parameter;
    m_MoveType = parameter.moveType;
    AthljnStageObject::Initialize(type, std::move(collider));
    // The centre of the circle and the swing, so the object must already stand in its place here;
    // SetupFlitvane calls Place first.
    m_Origin = transform()->position();
}

void AthljnFlitvane::Clash() {
    PlayEffectAt(EffectTable::ID::SHOTRN_CLAY_HIT_NG, transform()->position());
    EnableHit(false);
    CRISoundManager::instance().Play(SeAlias::Id::SE_ATHLJN_ORANGE_STEP_BLAST, true);
    DeActivate();
}

void AthljnFlitvane::RecieveMessage(MessageData& data) {
    // Changes only the robot's own m_MoveType; m_FlitvaneParameter keeps the loaded value. The
    // flight starts from wherever the robot has got to.
    if (data.id == AthljnMessageId::CharacterLanding) m_MoveType = MoveType::Escape;
}

void AthljnFlitvane::OnUpdate() {
    const float delta = Fwk::TimeManager::delta();
    switch (m_MoveType) {
        case MoveType::None: break;
        case MoveType::Circle: UpdateCircleMove(delta); break;
        case MoveType::PingPong: UpdatePingPongMove(delta); break;
        case MoveType::Escape: UpdateEscapeMove(delta); break;
    }
}

// The angle is in degrees and counts from the top, since x takes the sine and y the cosine. At
// speed 90 and radius 0.1 the robot starts about 0.1 above its origin and a second later is 0.1 to
// the +x side.
void AthljnFlitvane::UpdateCircleMove(float delta) {
    m_Angular += m_FlitvaneParameter.speed * delta;
    const float radians = glm::radians(m_Angular);
    const float radius = m_FlitvaneParameter.radius;
    transform()->SetPosition(
        {m_Origin.x + radius * std::sin(radians), m_Origin.y + radius * std::cos(radians), transform()->position().z});
}

// Works from m_Origin each time, so frame errors do not pile up in the position. At speed 90 the
// swing peaks after 1 second, is back at the origin after 2 and completes after 4.
void AthljnFlitvane::UpdatePingPongMove(float delta) {
    m_Angular += m_FlitvaneParameter.speed * delta;
    transform()->SetPosition(m_Origin + m_FlitvaneParameter.direction * m_FlitvaneParameter.distance *
                                            std::sin(glm::radians(m_Angular)));
}

// Adds to the current position instead of m_Origin, with no upper limit: a quarter of a second
// lifts it by 0.5.
void AthljnFlitvane::UpdateEscapeMove(float delta) {
    transform()->SetPosition(transform()->position() + Vec3(0, ESCAPE_SPEED * delta, 0));
}

// Organizer ---------------------------------------------------------------------------------------------------------

std::string AthljnStageOrganizer::GetSettingFileResourcePath(int variation) const {
    return fmt::format("{}{}", SETTING_FILE_RESOURCE_PATH, variation);
}

std::string AthljnStageOrganizer::GetSettingFileFullPath(int variation) const {
    return fmt::format("{}{}", SETTING_FILE_FULL_PATH, variation);
}

Task AthljnStageOrganizer::Initialize(int variation) {
    co_await LoadDataModel(variation, m_DataModel);
    // A variation without objects ends here before m_Initialized is set, so later Reset, Release
    // and messages pass it by.
    if (!m_DataModel || m_DataModel->objectDatas.empty()) co_return;
    m_StageRootHandle = Fwk::GameObjectOrganizer::CreateGameObject({}, SportsInformation::sportsWorldRoot());
    co_await m_StageRootHandle->CreateWait();
    const Ref<GameObject> root = m_StageRootHandle->gameObject();
    root->SetName(std::string(ROOT_NAME));
    const std::vector<StageObjectData>& datas = m_DataModel->objectDatas;
    m_ObjectHandles.clear();
    m_StageObjectList.clear();
    // All objects are requested before the first is waited for, so their loading can overlap. One
    // handle per entry, in order, lets the next loop pair them by index.
    for (const StageObjectData& data : datas) {
        const std::string_view path = data.objectType == ObjectType::Flitvane ? FLITVANE_PATH : AIR_DASH_RING_PATH;
        m_ObjectHandles.push_back(Fwk::GameObjectOrganizer::CreateGameObject(std::string(path), root));
    }
    for (size_t i = 0; i < datas.size(); ++i) {
        const Fwk::GameObjectOrganizer::HandlePtr& handle = m_ObjectHandles[i];
        co_await handle->CreateWait();
        const Ref<GameObject> object = handle->gameObject();
        // A failed object is skipped but keeps its handle, so m_StageObjectList can be shorter
        // than the data and its indexes need not match.
        if (!object) continue;
        m_StageObjectList.push_back(handle->filePath() == FLITVANE_PATH ? SetupFlitvane(object, datas[i])
                                                                        : SetupAirDashRing(object, datas[i]));
    }
    m_Initialized = true;
}

// Shared by both kinds. The sphere is a trigger, so it reports overlaps without blocking the
// jumper, and the body is kinematic because code moves the object, not forces.
Ref<SphereCollider> AthljnStageOrganizer::Place(const Ref<GameObject>& object, const StageObjectData& data) {
    object->transform()->SetPosition(data.position);
    object->transform()->SetRotation(Euler(data.rotation));
    object->transform()->SetLocalScale(data.scale);
    const Ref<SphereCollider> sphere = object->GetOrAddComponent<SphereCollider>();
    sphere->SetIsTrigger(true);
    object->SetLayer(AthljnWork::instance().objectLayer);
    sphere->SetRadius(data.colliderRadius);
    object->GetOrAddComponent<Rigidbody>()->SetIsKinematic(true);
    return sphere;
}

Ref<AthljnStageObject> AthljnStageOrganizer::SetupAirDashRing(const Ref<GameObject>& object,
                                                              const StageObjectData& data) {
    const Ref<AthljnAirDashRing> ring = object->GetOrAddComponent<AthljnAirDashRing>();
    ring->Initialize(data.objectType, Place(object, data), data.airDashParameter);
    return ring;
}

Ref<AthljnStageObject> AthljnStageOrganizer::SetupFlitvane(const Ref<GameObject>& object, const StageObjectData& data) {
    const Ref<AthljnFlitvane> robot = object->GetOrAddComponent<AthljnFlitvane>();
    const Ref<SphereCollider> sphere = Place(object, data);
    robot->Initialize(data.objectType, sphere, data.enemyParameter);
    return robot;
}

void AthljnStageOrganizer::Reset() {
    if (!m_Initialized) return;
    for (const Ref<AthljnStageObject>& object : m_StageObjectList) {
        if (object) object->Reset();
    }
    if (m_StageRootHandle && m_StageRootHandle->gameObject()) m_StageRootHandle->gameObject()->SetActive(true);
}

void AthljnStageOrganizer::Release() {
    if (!m_Initialized) return;
    m_DataModel.reset();
    // The children go before the root they hang from, and the flag is cleared last, so a second
    // Release returns at once.
    for (const Fwk::GameObjectOrganizer::HandlePtr& handle : m_ObjectHandles) {
        Fwk::GameObjectOrganizer::RemoveGameObject(handle);
    }
    m_ObjectHandles.clear();
    m_StageObjectList.clear();
    if (m_StageRootHandle) Fwk::GameObjectOrganizer::RemoveGameObject(m_StageRootHandle);
    m_StageRootHandle.reset();
    m_Initialized = false;
}

void AthljnStageOrganizer::RecieveMessage(MessageData& data) {
    if (!m_Initialized) return;
    if (data.id == AthljnMessageId::CharacterLanding) {
        for (const Ref<AthljnStageObject>& object : m_StageObjectList) {
            // Hits end at the landing but the objects stay visible, so the robots can be seen
            // fleeing.
            if (object) object->EnableHit(false);
        }
    } else if (data.id == AthljnMessageId::Result) {
        if (m_StageRootHandle && m_StageRootHandle->gameObject()) m_StageRootHandle->gameObject()->SetActive(false);
    }
}

// Compares by pointer, so a switched-off sphere still finds its object. Null and foreign colliders
// give null.
Ref<AthljnStageObject> AthljnStageOrganizer::Find(const Ref<Collider>& collider) const {
    if (!collider) return nullptr;
    for (const Ref<AthljnStageObject>& object : m_StageObjectList) {
        if (object && object->hitCollider() && object->hitCollider().get() == collider.get()) return object;
    }
    return nullptr;
}

// The result cannot tell a ring from a miss; GetAirDashRing can, as it returns null when no object
// owns the collider.
ObjectType AthljnStageOrganizer::GetType(const Ref<Collider>& collider) const {
    const Ref<AthljnStageObject> object = Find(collider);
    return object ? object->objectType : ObjectType::AirDashRing;
}

Ref<AthljnFlitvane> AthljnStageOrganizer::GetFlitvane(const Ref<Collider>& collider) const {
    const Ref<AthljnStageObject> object = Find(collider);
    return object && object->objectType == ObjectType::Flitvane ? object.As<AthljnFlitvane>() : nullptr;
}

Ref<AthljnAirDashRing> AthljnStageOrganizer::GetAirDashRing(const Ref<Collider>& collider) const {
    const Ref<AthljnStageObject> object = Find(collider);
    return object && object->objectType == ObjectType::AirDashRing ? object.As<AthljnAirDashRing>() : nullptr;
}

}  // namespace App::Sports::Athljn
