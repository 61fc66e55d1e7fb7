/*
 * Runs the things on the climbing wall: holds, the goal switch and the flying robot. The base
 * class copies a layout record into the object, then lets the subclass put itself at its resting
 * point and size its collider. Each frame it moves the object along its rail, then refreshes the
 * rail's model and the fading; in edit mode the object rests instead. Contacts run the other way:
 * the trigger callbacks check who touched and send a message to the climber, which decides what
 * follows. Rail moves are offsets from `m_DefaultPosition`, so that point must be set before the
 * first update.
 */
#include "app/sports/spocln/spocln_object.h"

#include "app/data/character_constants.h"
#include "app/sound/cri_sound_manager.h"
#include "app/sports/common/effect/app_effect_organizer.h"
#include "app/sports/common/sports_information.h"
#include "app/sports/spocln/spocln_debug_menu.h"
#include "app/sports/spocln/spocln_parameter.h"
#include "app/sports/spocln/spocln_player.h"
#include "app/sports/spocln/spocln_work.h"
#include "debug/kit/primitive_render_organizer.h"
#include "engine/canvas/world_graphics.h"
#include "engine/physics/collider.h"
#include "engine/render/renderer.h"
#include "framework/core/time_manager.h"
#include "framework/effect/effect_component.h"

namespace App::Sports::Spocln {
namespace {

/// The straight rail's model is this long, and the circular rail's this wide in radius, at scale 1.
constexpr float RAIL_UNIT_LENGTH = 0.3f;
constexpr float RAIL_UNIT_RADIUS = 0.15f;
constexpr float FORCE_OPACITY_SECONDS = 0.3f;
constexpr std::string_view OPACITY = "_Opacity";
constexpr std::string_view CLIMBER_CAPSULE = "Capsule";

float Delta() {
    return Fwk::TimeManager::delta();
}

// The first player in the work object's list is the user; the result is empty without a work
// object or players, and callers must check it.
Ref<SpoclnPlayer> User(const Ref<SpoclnWork>& work) {
    if (!work || work->player.empty()) return {};
    return work->player.front();
}

}  // namespace

REGISTER(SpoclnObjectBase);
REGISTER(SpoclnHold);
REGISTER(SpoclnFlitvane);

// The record is copied before `OnInitialize()` because the subclasses read the object type and the
// placed transform there.
void SpoclnObjectBase::Initialize(const SpoclnPositionOutput& parameter, Ref<SpoclnWork> work) {
    m_Work = work;
    m_ObjectType = static_cast<ObjectType>(parameter.objectType);
    m_MoveType = parameter.moveType;
    m_IsStart = parameter.isStart;
    m_StartPosition = Vec3(0);
    // The file's pair is (up, across), which becomes y and z: (3, 1) turns into (0, 3, 1). For a
    // circle the same two numbers are its radii.
    m_EndPosition = {0, parameter.endPosition.x, parameter.endPosition.y};
    m_MoveSpeed = parameter.moveSpeed;
    // The phase is kept twice: one copy runs on, the other is the start that edit mode goes back
    // to.
    m_MoveRatio = m_DefaultMoveRatio = std::clamp(parameter.defaultMoveRatio, 0.0f, 1.0f);
    // x is only 0 for now; the subclass's `OnInitialize()` moves the object to its own depth.
    transform()->SetLocalPosition({0, parameter.position.x, parameter.position.y});
    transform()->SetRotation(Euler(0, parameter.rotation.x, parameter.rotation.y));
    m_OpacityParameter = parameter.opacityParameter;
    m_Opacity = {m_OpacityParameter.isShowStart, m_OpacityParameter.inOutAnimationTime, m_OpacityParameter.showTimer,
                 m_OpacityParameter.hideTimer};
    gameObject()->SetActive(true);
    // Puts the object among the receivers of broadcasts, which `RecieveMessage()` handles.
    MessageSender::AddBroadCastList(gameObject());
    m_IsEnable = true;
    m_Renderers = GetComponentsInChildren<Renderer>(Inactive::Include);
    OnInitialize();
}

void SpoclnObjectBase::RecieveMessage(MessageData& data) {
    // Only the subclass's own update stops at the goal; `OnUpdate()` still refreshes the rail and
    // the fading.
    if (data.id == MessageId::Goal) m_IsEnable = false;
}

// Keeps the opacity of this moment as the start of the fade, so the hold doesn't jump in
// brightness when it is caught.
void SpoclnObjectBase::HoldStart() {
    m_IsForceOpacity = true;
    m_ForceOpacityTimer.SetStartTime(FORCE_OPACITY_SECONDS);
    m_ForceOpacityRate = m_OpacityRate;
}

// The normal cycle has run on during the hold, so the opacity returns at once to wherever the
// cycle now is.
void SpoclnObjectBase::HoldEnd() {
    m_ForceOpacityTimer.Stop();
    m_IsForceOpacity = false;
}

// The circular holds count as small too; recovery holds, the goal and the robot do not.
bool SpoclnObjectBase::IsObjectAdjustSmall() const {
    switch (m_ObjectType) {
        case ObjectType::Small:
        case ObjectType::CircleR:
        case ObjectType::CircleL:
        case ObjectType::SmallY:
        case ObjectType::SmallB: return true;
        default: return false;
    }
}

bool SpoclnObjectBase::isEditMode() const {
    return m_Work && m_Work->isEditMode;
}

void SpoclnObjectBase::OnUpdate() {
    const bool edit = isEditMode();
    if (edit) {
        // On the first frame of editing the object goes back to its resting point. Without this,
        // the line below would take a place halfway along the rail as the new resting point.
        if (!m_IsEditModeOld) {
            m_MoveRatio = m_DefaultMoveRatio;
            transform()->SetPosition(m_DefaultPosition);
        }
        // While editing, the resting point follows the transform, so a moved object keeps its new
        // place when the race goes on.
        m_DefaultPosition = transform()->position();
    } else if (m_IsEnable) {
        OnObjectUpdate();
    }
    CheckRailObject();
    UpdateOpacity();
    m_IsEditModeOld = edit;
}

void SpoclnObjectBase::UpdateMoveCore() {
    if (m_MoveType == MoveType::Line) {
        UpdateMoveLine();
    } else if (m_MoveType == MoveType::Circle) {
        UpdateMoveCircle();
    }
}

void SpoclnObjectBase::UpdateMoveLine() {
    const Vec3 rail = m_EndPosition - m_StartPosition;
    // Placed by the current phase before the phase advances, so the first frame shows the layout's
    // own start phase.
    transform()->SetPosition(m_DefaultPosition + m_StartPosition + SpoclnRules::LineOffset(rail, m_MoveRatio));
    m_MoveRatio = SpoclnRules::AdvanceLine(m_MoveRatio, m_MoveSpeed, Length(rail), Delta());
}

void SpoclnObjectBase::UpdateMoveCircle() {
    transform()->SetPosition(m_DefaultPosition + SpoclnRules::CircleOffset(m_EndPosition, m_MoveRatio, m_MoveSpeed));
    m_MoveRatio = SpoclnRules::AdvanceCircle(m_MoveRatio, m_MoveSpeed, m_EndPosition, Delta());
}

void SpoclnObjectBase::CheckRailObject() {
    // Edit mode overrides both hiding flags, so that even the robot's rail, hidden in play, can be
    // seen while editing.
    const bool mayShow = isEditMode() || (!m_IsRailNoDisp && !m_IsForceRailNoDisp);
    const int defaultLayer = Layers::Index("Default");
    if (m_RailLineObject) {
        const bool show = mayShow && m_MoveType == MoveType::Line;
        m_RailLineObject->SetActive(show);
        if (show) {
            const Vec3 rail = m_EndPosition - m_StartPosition;
            Transform& line = *m_RailLineObject->transform();
            line.SetPosition(m_DefaultPosition);
            // The model's length runs along y, so the angle is measured from up towards z: a rail
            // of (0, 3, 0) gives 0 degrees, (0, 3, 3) gives 45.
            line.SetRotation(Euler(std::atan2(rail.z, rail.y) * 57.29578f, 0, 0));
            // Stretches the model to the rail's length: 3 units need a scale of 3 / 0.3 = 10.
            line.SetLocalScale({1, Length(rail) / RAIL_UNIT_LENGTH, 1});
            m_RailLineObject->SetLayer(defaultLayer);
        }
    }
    if (m_RailCircleObject) {
        const bool show = mayShow && m_MoveType == MoveType::Circle;
        m_RailCircleObject->SetActive(show);
        if (show) {
            Transform& circle = *m_RailCircleObject->transform();
            circle.SetPosition(m_DefaultPosition);
            circle.SetRotation(transform()->rotation());
            // The across radius scales the model's x and the up radius its y; 0.6 gives 0.6 / 0.15
            // = 4. The sign is dropped, as a negative scale would mirror the model.
            circle.SetLocalScale(
                {std::abs(m_EndPosition.z) / RAIL_UNIT_RADIUS, std::abs(m_EndPosition.y) / RAIL_UNIT_RADIUS, 1});
            m_RailCircleObject->SetLayer(defaultLayer);
        }
    }
}

void SpoclnObjectBase::UpdateOpacity() {
    if (!IsFading()) return;
    // The cycle advances even while the hold is held, though `m_ForceOpacityRate` and the timer
    // then decide what is seen.
    m_OpacityRate = m_Opacity.Update(Delta());
    // Held, the rest of the way to 1 is covered as the timer runs: caught at 0.4, the hold is at
    // 0.4 + 0.6 x 0.5 = 0.7 halfway through.
    const float rate = m_IsForceOpacity
                           ? m_ForceOpacityRate + (1 - m_ForceOpacityRate) * m_ForceOpacityTimer.GetAddTimeRate()
                           : m_OpacityRate;
    for (const Ref<Renderer>& renderer : m_Renderers) {
        if (!renderer) continue;
        // At 0 the renderer's object is switched off rather than drawn fully clear.
        renderer->gameObject()->SetActive(rate > 0);
        if (rate > 0) renderer->overrides().SetFloat(OPACITY, rate);
    }
    // Advanced after its rate was read, so that the first frame after `HoldStart()` still begins
    // at the kept opacity.
    m_ForceOpacityTimer.Update();
}

// The hold --------------------------------------------------------------------------------------------------------

void SpoclnHold::OnInitialize() {
    m_Work = SpoclnWork::instance();
    m_Parameter = SportsInformation::parameter<SpoclnParameter>();
    m_BoxCollider = GetComponent<BoxCollider>();
    m_CapsuleCollider = GetComponent<CapsuleCollider>();
    const Vec3 placed = transform()->position();
    // Brings the hold onto the wall's plane. Every rail move is added to this point.
    m_DefaultPosition = {SpoclnConstants::WallPositionX, placed.y, transform()->localPosition().z};
    transform()->SetPosition(m_DefaultPosition);
    m_HoldPosition = transform()->position();
    m_TouchCount = 0;
    // What `m_Object` holds depends on the kind: the unused and used models of a recovery hold, or
    // the goal's switch and time display. For other kinds both entries stay empty, so check the
    // kind before using them.
    if (objectType() == ObjectType::Recovery) {
        m_Object = {transform()->Find("holdrecovery")->gameObject(), transform()->Find("holdrecovery2")->gameObject()};
        m_Object[0]->SetActive(true);
        m_Object[1]->SetActive(false);
    } else if (objectType() == ObjectType::Goal) {
        m_Object = {transform()->Find("goalswitch_center")->gameObject(), transform()->Find("goaltime")->gameObject()};
        // The climber hangs from the switch itself, not from the goal object's origin.
        m_HoldPosition = m_Object[0]->transform()->position();
        m_GoalTimeText = m_Object[1]->GetComponent<TextMesh>();
    }
    SetParameter();
    m_IsEnable = true;
}

// Takes size and scale from the shared record by kind; the Y and B kinds use the sizes of plain
// big and small holds. Capsule sizes are stored in tenths, while the goal's box is used as it
// stands.
void SpoclnHold::SetParameter() {
    const SpoclnParameter::Hold& hold = m_Parameter->hold;
    const auto capsule = [this](float radius, float height) {
        if (!m_CapsuleCollider) return;
        m_CapsuleCollider->SetRadius(Tenths(radius));
        m_CapsuleCollider->SetHeight(Tenths(height));
    };
    switch (objectType()) {
        case ObjectType::Big:
        case ObjectType::BigY:
        case ObjectType::BigB:
            m_Scale = hold.HoldScaleBig;
            capsule(hold.ColliderRadiusBig, hold.ColliderHeightBig);
            break;
        case ObjectType::Small:
        case ObjectType::SmallY:
        case ObjectType::SmallB:
            m_Scale = hold.HoldScaleSmall;
            capsule(hold.ColliderRadiusSmall, hold.ColliderHeightSmall);
            break;
        case ObjectType::Recovery:
            m_Scale = hold.HoldScaleRecovery;
            capsule(hold.ColliderRadiusRecovery, hold.ColliderHeightRecovery);
            break;
        case ObjectType::Goal:
            m_Scale = hold.HoldScaleRecovery;
            if (m_BoxCollider) m_BoxCollider->SetSize(hold.ColliderSizeGoal);
            break;
        case ObjectType::CircleR:
        case ObjectType::CircleL:
            m_Scale = hold.HoldScaleCircle;
            capsule(hold.ColliderRadiusCircle, hold.ColliderHeightCircle);
            break;
        case ObjectType::Flitvane: break;
    }
    // The capsule sits on this same object, so its size on the wall is the record's size times
    // this scale; `DebugColiiderDisp()` multiplies by it for that reason.
    transform()->SetLocalScale(Vec3(m_Scale));
}

void SpoclnHold::OnObjectUpdate() {
    UpdateMove();
    UpdateGoalTimer();
}

void SpoclnHold::UpdateMove() {
    UpdateMoveCore();
    // Read after the move, so that the climber hangs from this frame's place and not from the last
    // one's.
    m_HoldPosition = (objectType() == ObjectType::Goal ? m_Object[0]->transform() : transform())->position();
}

void SpoclnHold::UpdateGoalTimer() {
    if (objectType() != ObjectType::Goal || !m_GoalTimeText) return;
    // `OnUpdate()` no longer comes here once the goal message has cleared `m_IsEnable`, so the
    // display then keeps its last time.
    if (const Ref<SpoclnPlayer> user = User(m_Work)) m_GoalTimeText->SetText(user->GetTimerString());
}

void SpoclnHold::SetTouch() {
    // Counts for every kind of hold, but only a recovery hold changes its look; calling again
    // leaves the used model showing.
    ++m_TouchCount;
    if (objectType() != ObjectType::Recovery) return;
    m_Object[0]->SetActive(false);
    m_Object[1]->SetActive(true);
}

void SpoclnHold::OnRelease() {
    // Stops the movement before the references go; with `m_Work` empty, `User()` finds nobody and
    // late contacts send nothing.
    m_IsEnable = false;
    m_BoxCollider = {};
    m_CapsuleCollider = {};
    m_Parameter = {};
    m_Work = {};
}

void SpoclnHold::OnTriggerStay(Ref<Collider> other) {
    // Only the collider on the character's root bone counts, so other parts of the body cannot
    // catch a hold.
    if (!other || other->gameObject()->name() !=
                      CharacterConstants::GetCharacterNodeName(CharacterConstants::NodeType::BoneRoot)) {
        return;
    }
    // A fading hold that is out of sight cannot be caught.
    if (IsFading() && opacityRate() <= 0) return;
    const Ref<SpoclnPlayer> user = User(m_Work);
    if (!user) return;
    HoldData data(this);
    MessageSender::Send(user->gameObject(), data);
}

void SpoclnHold::DebugColiiderDisp() const {
    const Ref<SpoclnPlayer> user = User(m_Work);
    if (!SpoclnDebugMenu::colliderDisp() || !user || !Fwk::PrimitiveRenderOrganizer::isExistInstance()) return;
    // The limit is in tenths: the page's default of 7 draws holds nearer than 0.7 units.
    if (Distance(transform()->position(), user->transform()->position()) >=
        Tenths(SpoclnDebugMenu::colliderDistance())) {
        return;
    }
    Fwk::PrimitiveRenderOrganizer& draw = Fwk::PrimitiveRenderOrganizer::instance();
    if (m_CapsuleCollider) {
        const float radius = m_CapsuleCollider->radius() * m_Scale;
        Quat rotation = transform()->rotation();
        if (objectType() == ObjectType::Big) rotation = rotation * Euler(0, 0, 90);
        draw.Capsule(transform()->position(), {radius, m_CapsuleCollider->height() * m_Scale, radius}, rotation);
    } else if (m_BoxCollider) {
        draw.Box(transform()->position() + m_BoxCollider->center(), m_BoxCollider->size());
    }
}

// The flying robot ------------------------------------------------------------------------------------------------

void SpoclnFlitvane::OnInitialize() {
    m_Work = SpoclnWork::instance();
    m_Parameter = SportsInformation::parameter<SpoclnParameter>();
    const SpoclnParameter::Enemy& enemy = m_Parameter->enemy;
    m_CapsuleCollider = gameObject()->GetOrAddComponent<CapsuleCollider>();
    const Vec3 center = m_CapsuleCollider->center();
    // The robot flies at its own depth, so the capsule's centre is pushed along local z by the gap
    // to the wall, where the climber is. With `FlitvaneX` at 4, the gap is 4.507 - 4 = 0.507,
    // before the object's scale.
    m_CapsuleCollider->SetCenter({center.x, center.y, SpoclnConstants::WallPositionX - enemy.FlitvaneX});
    m_CapsuleCollider->SetIsTrigger(true);
    m_DefaultPosition = {enemy.FlitvaneX, transform()->position().y, transform()->localPosition().z};
    transform()->SetPosition(m_DefaultPosition);
    m_IsEnable = true;
    SetIsRailNoDisp(true);
    gameObject()->SetLayer(Layers::Index("Default"));
    m_CapsuleCollider->SetRadius(Tenths(enemy.ColliderRadiusFlitvane));
    m_CapsuleCollider->SetHeight(Tenths(enemy.ColliderHeightFlitvane));
    transform()->SetLocalScale(Vec3(enemy.FlitvaneScale));
}

void SpoclnFlitvane::OnObjectUpdate() {
    UpdateMoveCore();
}

void SpoclnFlitvane::OnRelease() {
    m_Work = {};
    m_Parameter = {};
    m_CapsuleCollider = {};
    m_IsEnable = false;
}

void SpoclnFlitvane::OnTriggerEnter(Ref<Collider> other) {
    // The active check makes the robot burst only once: it is switched off at the end, and later
    // contacts stop here.
    if (!other || other->gameObject()->name() != CLIMBER_CAPSULE || !m_Work || !gameObject()->activeSelf()) return;
    const Ref<SpoclnPlayer> user = User(m_Work);
    // Without a user the hit still counts. In the special leap only this block is skipped; the
    // robot bursts either way.
    if (!user || !user->playerStatusBit().Test(SpoclnPlayer::Status::AutoSpActionMode)) {
        // The collider sits on a child, so the message must go to its parent, the climber's own
        // object.
        const Ref<Transform> climber = other->transform()->parent();
        if (climber) {
            AppEffectOrganizer::CreateEffectOneShot(EffectTable::ID::DAMAGE_L, climber->position(), QUAT_IDENTITY);
            MessageSender::Send(climber->gameObject(), SpoclnMessageId::HitFlitvane);
        }
    }
    // Copied into the callback, which then needs no `m_Parameter`; `OnRelease()` may have emptied
    // that by the time the effect is there.
    const float scale = m_Parameter->enemy.SpHitEffectScale;
    AppEffectOrganizer::CreateEffectOneShot(
        EffectTable::ID::SHOTRN_CLAY_HIT_NG, transform()->position(), QUAT_IDENTITY, true,
        Bind(this, [scale](Fwk::GameObjectHandlePtr handle) {
            if (const auto effect = handle->gameObject()->GetComponent<Fwk::EffectComponent>()) {
                effect->SetScale(Vec3(scale));
            }
        }));
    PlaySe(SeAlias::Id::SE_SPOCLN_ORANGE_STEP_BLAST);
    gameObject()->SetActive(false);
}

void SpoclnFlitvane::DebugColiiderDisp() const {
    const Ref<SpoclnPlayer> user = User(m_Work);
    if (!SpoclnDebugMenu::colliderDisp() || !user || !m_CapsuleCollider ||
        !Fwk::PrimitiveRenderOrganizer::isExistInstance()) {
        return;
    }
    // Measured from the capsule's centre in the world, which is shifted away from the robot's
    // body, so both the distance and the drawing match where contacts happen.
    const Vec3 center = transform()->TransformPoint(m_CapsuleCollider->center());
    if (Distance(center, user->transform()->position()) >= Tenths(SpoclnDebugMenu::colliderDistance())) return;
    const float scale = m_Parameter->enemy.FlitvaneScale;
    Fwk::PrimitiveRenderOrganizer::instance().Capsule(
        center, {scale * m_CapsuleCollider->radius(), scale * m_CapsuleCollider->height(),
                 scale * m_CapsuleCollider->radius()});
}

}  // namespace App::Sports::Spocln
