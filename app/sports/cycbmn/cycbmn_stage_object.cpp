/*
 * Sets up the course's placed objects from their records and runs them during the race. For a
 * stage object, the base class copies the record, places the object and then calls the subclass's
 * OnInitialize; OnUpdate afterwards calls OnStageUpdate while the work and its tuning exist. Ramps
 * and jump spots bind their jump point to an entry of the tuning, mud patches enter a shared list
 * that is asked for overlaps, and rings take a shared rotation and fade before the camera. The
 * start lamps and the gate are plain components with no record.
 */
#include "app/sports/cycbmn/cycbmn_stage_object.h"

#include "app/sound/cri_sound_manager.h"
#include "app/sports/common/camera/near_camera_fade.h"
#include "app/sports/common/sports_information.h"
#include "app/sports/cycbmn/cycbmn_player.h"
#include "app/sports/cycbmn/cycbmn_work.h"
#include "engine/animation/clip_player.h"
#include "engine/core/promised.h"
#include "engine/render/camera.h"
#include "framework/effect/game_object_geometry.h"

namespace App::Sports::Cycbmn {
namespace {

/// The ring's material multiplies its alpha by this.
constexpr std::string_view RING_OPACITY = "_Opacity";
/// The rider's middle above his root, where the camera's line of sight meets him.
constexpr float RIDER_MIDDLE_HEIGHT = 0.07f;
/// From the ring's middle to its hoop's outer edge and the rider's half width, at a scale of 1.
constexpr float RING_REACH = 0.16f;
/// How far past that reach the fade runs out.
constexpr float SIGHT_FADE_WIDTH = 0.06f;
/// A ring closer to the eye than the first is faded all the way, and whole from the second.
constexpr float NEAR_FADE_FROM = 0.18f;
constexpr float NEAR_FADE_TO = 0.4f;
/// A faded ring still shows as a ghost of itself, so that it can be seen to be flown through.
constexpr float FADED_OPACITY = 0.18f;

}  // namespace

REGISTER(CycbmnStageObject);
REGISTER(CycbmnJumpRamp);
REGISTER(CycbmnJumpSpot);
REGISTER(CycbmnMud);
REGISTER(CycbmnRing);
REGISTER(CycbmnSignal);
REGISTER(CycbmnStartBoard);

Quat CycbmnPositionParameter::Output::Rotation() const {
    // An all-zero rotation in a record counts as no rotation. Otherwise the record's x, y, z, w
    // are reordered, since Quat takes w first.
    if (rotation == Vec4(0)) return QUAT_IDENTITY;
    return glm::normalize(Quat(rotation.w, rotation.x, rotation.y, rotation.z));
}

bool CycbmnStageObject::IsJumpRampType(ObjectType type) {
    const int value = ToInt(type);
    return (value >= 0 && value <= 6) || type == ObjectType::JumpRampExtraMini_Single_Blue;
}

const CycbmnParameter& CycbmnStageObject::parameter() const {
    if (m_Work) return *m_Work->parameter;
    // Behind the result the race's work is gone; the tuning stays on the sequence for the whole match.
    return *SportsInformation::parameter<CycbmnParameter>();
}

bool CycbmnStageObject::isEditMode() const {
    return m_Work && m_Work->isEditMode;
}

// The fields are filled before OnInitializeForUnserialized, which reads the position, the rotation
// and the type, and whose OnInitialize may ask objectType(). The flag set last keeps OnUpdate from
// setting the object up a second time.
void CycbmnStageObject::Initialize(const CycbmnPositionParameter::Output& record) {
    m_Work = CycbmnWork::instance();
    m_Transform = transform();
    m_IsOverride = record.isOverride;
    m_ObjectType = static_cast<ObjectType>(record.objectType);
    m_StartPosition = VEC3_ZERO;
    m_EndPosition = record.endPosition;
    m_DefaultPosition = record.position;
    m_DefaultMoveRatio = record.defaultMoveRatio;
    // GetDefaultMoveRatio is virtual and by default answers m_DefaultMoveRatio, so that field has
    // to be set first.
    moveRatio = GetDefaultMoveRatio();
    m_MoveSpeed = record.moveSpeed;
    m_DefaultRotation = record.Rotation();
    m_Angle = record.angle;
    m_Velocity = record.velocity;
    m_AntiGravity = record.antiGravity;
    OnInitializeForUnserialized();
    m_IsInitialized = true;
}

void CycbmnStageObject::OnInitializeForUnserialized() {
    transform()->SetRotation(m_DefaultRotation);
    transform()->SetLocalPosition(m_DefaultPosition);
    gameObject()->SetActive(true);
    gameObject()->SetLayer(Layers::Index(IsJumpRamp() ? "JumpRamp" : "Object"));
    OnInitialize();
}

void CycbmnStageObject::OnUpdate() {
    // An object that never went through Initialize is set up here on its first update, from the
    // field values it already holds.
    if (!m_IsInitialized) {
        if (!m_Work) m_Work = CycbmnWork::instance();
        m_Transform = transform();
        OnInitializeForUnserialized();
        m_IsInitialized = true;
    }
    // This check lets an OnStageUpdate use m_Work without a test of its own, as the ring's does.
    if (m_Work && m_Work->parameter) OnStageUpdate();
}

void CycbmnStageObject::ResetMoveParameter() {
    moveRatio = GetDefaultMoveRatio();
    transform()->SetPosition(m_DefaultPosition);
    transform()->SetRotation(m_DefaultRotation);
    // A hidden object is stepped once before it is shown, so that a ring, for one, reappears at
    // the shared rotation and not at its default one.
    if (!gameObject()->activeSelf() && m_Work && m_Work->parameter) OnStageUpdate();
    gameObject()->SetActive(true);
}

void CycbmnJumpRamp::OnInitialize() {
    // The object's tag picks the tuning entry, so the tag must be right before this runs.
    BaseJumpPoint = &parameter().FindRampJumpPoint(gameObject()->tag());
    m_JumpPoint.Bind(this, BaseJumpPoint);
}

// The work must be there with its tuning, as each Setup method reads it without a check. A jump
// type outside the range is clamped: 7 becomes 2 and -1 becomes 0.
void CycbmnJumpSpot::Initialize(int spotId, const CycbmnPositionParameter::OutputJumpSpot& record,
                                Ref<CycbmnWork> work) {
    m_Work = work;
    m_SpotId = spotId;
    m_IsOverride = record.isOverride;
    m_JumpType = static_cast<JumpPointType>(std::clamp(record.jumpType, 0, 2));
    m_Angle = record.angle;
    m_Velocity = record.velocity;
    m_AntiGravity = record.antiGravity;
    UpdateStatus();
}

void CycbmnJumpSpot::UpdateStatus() {
    switch (m_JumpType) {
        case JumpPointType::Blue: SetupBlue(); break;
        case JumpPointType::Red: SetupRed(); break;
        case JumpPointType::None: SetupDisable(); break;
    }
    // Bind stores the pointer as it is now, so it has to follow the Setup call that chooses
    // BaseJumpPoint.
    m_JumpPoint.Bind(this, BaseJumpPoint);
}

void CycbmnJumpSpot::SetupRed() {
    gameObject()->SetActive(true);
    gameObject()->SetTag("Cycbmn_jump_common_red");
    SwitchJumpDecal(transform(), JumpPointType::Red);
    BaseJumpPoint = &m_Work->parameter->FindJumpSpotSettings(m_SpotId).Red;
}

void CycbmnJumpSpot::SetupBlue() {
    gameObject()->SetActive(true);
    gameObject()->SetTag("Cycbmn_jump_common_blue");
    SwitchJumpDecal(transform(), JumpPointType::Blue);
    BaseJumpPoint = &m_Work->parameter->FindJumpSpotSettings(m_SpotId).Blue;
}

void CycbmnJumpSpot::SetupDisable() {
    gameObject()->SetActive(false);
    gameObject()->SetTag("Cycbmn_jump_disable");
    BaseJumpPoint = &m_Work->parameter->FindJumpSpotSettings(m_SpotId).None;
}

void CycbmnJumpSpot::SwitchJumpDecal(Ref<Transform> root, JumpPointType type) {
    for (const Ref<Transform>& child : root->Children()) {
        const std::string& name = child->gameObject()->name();
        // "_red" is tested first, so a name with both parts counts as red. A child with neither
        // part keeps its state.
        if (name.find("_red") != std::string::npos) {
            child->gameObject()->SetActive(type == JumpPointType::Red);
        } else if (name.find("_blue") != std::string::npos) {
            child->gameObject()->SetActive(type == JumpPointType::Blue);
        }
    }
}

namespace {

/// An object tagged as mud, and its colliders as they were when it last gained or lost a component.
struct MudObject {
    Ref<GameObject> object;
    uint64_t componentRevision = 0;
    std::vector<Ref<Collider>> colliders;
};

std::vector<MudObject>& MudObjects() {
    static std::vector<MudObject> s_Objects;
    // Objects that are gone are dropped at each access, so callers get only live ones.
    std::erase_if(s_Objects, [](const MudObject& mud) { return !mud.object; });
    return s_Objects;
}

}  // namespace

bool CycbmnMud::AnyTaggedColliderMeets(const Bounds& region) {
    for (MudObject& mud : MudObjects()) {
        if (std::exchange(mud.componentRevision, mud.object->componentRevision()) != mud.componentRevision)
            mud.colliders = mud.object->GetComponents<Collider>();
        for (const Ref<Collider>& collider : mud.colliders) {
            if (collider && region.Intersects(collider->bounds())) return true;
        }
    }
    return false;
}

void CycbmnMud::OnInitialize() {
    gameObject()->SetTag("Cycbmn_mud");
    std::vector<MudObject>& objects = MudObjects();
    // OnInitialize can run more than once for the same object, which must still be listed only
    // once.
    if (std::ranges::find(objects, gameObject(), &MudObject::object) == objects.end())
        objects.push_back({gameObject().get()});
    ApplyScale();
}

void CycbmnMud::ResetMoveParameter() {
    CycbmnStageObject::ResetMoveParameter();
    // Takes up a scale that was changed in the tuning since the last set-up or reset.
    ApplyScale();
}

void CycbmnMud::ApplyScale() {
    const float s = objectType() == ObjectType::Mud ? parameter().mud.Scale : parameter().mud.Scale2;
    // Only the footprint grows: a scale of 1.5 gives 1.5 by 1 by 1.5, and the height stays.
    transform()->SetLocalScale({s, 1, s});
}

void CycbmnRing::OnInitialize() {
    gameObject()->SetTag(objectType() == ObjectType::Ring_Red ? "Cycbmn_ring_red" : "Cycbmn_ring");
    // The turn comes from the work's shared rotation in OnStageUpdate, so the ring's own spin
    // component is removed.
    if (const auto spin = GetComponent<Fwk::GameObjectGeometryAddRotation>()) Destroy(spin);
    transform()->SetLocalScale(Vec3(parameter().ring.Scale));
    m_Renderers = GetComponentsInChildren<Renderer>(Inactive::Include);
    m_Collider = GetComponent<Collider>();
    // ApplyOpacity returns early when the value is unchanged. Starting from 0 makes the call with
    // 1 reach the renderers just collected.
    m_Opacity = 0;
    ApplyOpacity(1);
}

void CycbmnRing::ResetMoveParameter() {
    CycbmnStageObject::ResetMoveParameter();
    transform()->SetLocalScale(Vec3(parameter().ring.Scale));
}

void CycbmnRing::OnStageUpdate() {
    transform()->SetLocalRotation(m_Work->ringRotation);
    ApplyOpacity(OpacityBeforeCamera());
}

// Works out two fades, one by the distance to the eye and one by the distance to the line of
// sight, and takes the lower, but no less than FADED_OPACITY. Without a camera or a first player,
// and in edit mode, the ring stays whole.
float CycbmnRing::OpacityBeforeCamera() const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !m_Work || m_Work->player.empty() || !m_Work->player.front() || isEditMode()) return 1;
    const Vec3 eye = camera->transform()->position();
    const Vec3 rider = m_Work->player.front()->RootPosition() + Vec3(0, RIDER_MIDDLE_HEIGHT, 0);
    const Vec3 ring = m_Collider ? m_Collider->bounds().center : transform()->position();
    // Close before the eye a ring fills the view whatever it hides.
    const float fromEye = Length(ring - eye);
    float opacity = NearCameraFade::Rise(NEAR_FADE_FROM, NEAR_FADE_TO, fromEye);
    // Along the line of sight to the rider, and no further than him, a ring whose hoop reaches it hides him.
    const Vec3 sight = rider - eye;
    const float length2 = Dot(sight, sight);
    // Eye and rider at the same point would make the division below one by zero.
    if (length2 > 0) {
        // The ring's place along the sight line, 0 at the eye and 1 at the rider. With the eye at
        // the origin, the rider at (0, 0, 2) and the ring at (0.1, 0, 1), it is 2 / 4 = 0.5 and
        // the ring is 0.1 off the line. At scale 1 that is within the reach of 0.16, so the ring
        // fades down to 0.18.
        const float along = Dot(ring - eye, sight) / length2;
        if (along > 0 && along < 1) {
            const float offSight = Length(ring - (eye + sight * along));
            const float reach = RING_REACH * parameter().ring.Scale;
            opacity = std::min(opacity, NearCameraFade::Rise(reach, reach + SIGHT_FADE_WIDTH, offSight));
        }
    }
    return std::max(opacity, FADED_OPACITY);
}

void CycbmnRing::ApplyOpacity(float opacity) {
    if (opacity == m_Opacity) return;
    m_Opacity = opacity;
    for (const Ref<Renderer>& renderer : m_Renderers) {
        if (renderer) renderer->overrides().SetFloat(RING_OPACITY, opacity);
    }
}

void CycbmnSignal::ResetSignals() {
    for (const Ref<GameObject>& lamp : m_Signals) {
        if (lamp) lamp->SetActive(false);
    }
}

// Lights one lamp and leaves the others, so lamps add up until ResetSignals. An index out of range
// or an empty slot is ignored.
void CycbmnSignal::SetSignal(int index) {
    if (index >= 0 && index < Count() && m_Signals[static_cast<size_t>(index)])
        m_Signals[static_cast<size_t>(index)]->SetActive(true);
}

void CycbmnStartBoard::OnCreate() {
    anim = GetComponent<ClipPlayer>();
    Promised(anim, this);
}

// Rewinds first, so that a second start plays from the beginning. The start sound does not depend
// on the clip.
void CycbmnStartBoard::Play() {
    if (anim) {
        anim->SetTime(0);
        anim->Play();
    }
    if (CRISoundManager::isExistInstance()) CRISoundManager::instance().Play(SeAlias::Id::SE_CYCBMN_START);
}

void CycbmnStartBoard::Stop() {
    if (!anim) return;
    anim->SetTime(0);
    // Puts the gate in the pose of time 0 before the clip stops.
    anim->Sample();
    anim->Stop();
}

}  // namespace App::Sports::Cycbmn
