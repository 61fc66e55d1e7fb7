/*
 * Turns a rider's physics callbacks into messages for its owner's game object. Each callback first
 * asks IsIgnored, then picks a message id from the tag or name of what was touched and sends it,
 * with the contact or collider where the message carries one. Those messages are members filled
 * anew for each send, so their contents last only until the next send of the same kind. A ramp
 * needs more than its tag: its contacts go through CheckJumpRamp, on entry and again while they
 * last.
 */
#include "app/sports/cycbmn/cycbmn_player_collision_event.h"

#include "app/sports/common/player/player_base.h"
#include "app/sports/cycbmn/cycbmn_debug_menu.h"
#include "app/sports/cycbmn/cycbmn_math.h"
#include "app/sports/cycbmn/cycbmn_player.h"
#include "app/sports/cycbmn/cycbmn_work.h"

namespace App::Sports::Cycbmn {
namespace {

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

// The view does not own its characters, so use it at once and do not store it. A collider without
// a parent gives an empty view instead of a null dereference.
std::string_view ParentTag(const Ref<Collider>& collider) {
    const Ref<Transform> parent = collider->transform()->parent();
    return parent ? std::string_view(parent->gameObject()->tag()) : std::string_view();
}

}  // namespace

REGISTER(CycbmnPlayerCollisionEvent);

// Callbacks must ask this before they send, as the Send helpers use m_Owner without a check. With
// no work object there is no edit mode to heed, and the event counts.
bool CycbmnPlayerCollisionEvent::IsIgnored(const Ref<GameObject>& other) const {
    if (!m_Owner || !other) return true;
    const Ref<CycbmnWork> work = CycbmnWork::instance();
    return work && work->isEditMode;
}

void CycbmnPlayerCollisionEvent::SendCollision(int id, const Collision& collision) {
    m_SendCollision.id = id;
    m_SendCollision.other = collision;
    MessageSender::Send(m_Owner->gameObject(), m_SendCollision);
}

void CycbmnPlayerCollisionEvent::SendCollider(int id, Ref<Collider> other) {
    m_SendCollider.id = id;
    m_SendCollider.other = other;
    MessageSender::Send(m_Owner->gameObject(), m_SendCollider);
}

// Red and blue entries both come here; canTrick tells them apart, being set from the red suffix
// alone.
void CycbmnPlayerCollisionEvent::SendJumpCollider(int id, Ref<Collider> other) {
    const std::string_view tag = ParentTag(other);
    m_SendJumpCollider.id = id;
    m_SendJumpCollider.other = other;
    m_SendJumpCollider.canTrick = Contains(tag, CycbmnConstants::TagJumpRedSuffix);
    m_SendJumpCollider.isRamp = Contains(tag, CycbmnConstants::TagJumpRampPrefix);
    MessageSender::Send(m_Owner->gameObject(), m_SendJumpCollider);
}

void CycbmnPlayerCollisionEvent::OnCollisionEnter(const Collision& collision) {
    const Ref<GameObject> other = collision.gameObject();
    if (IsIgnored(other)) return;
    const std::string& tag = other->tag();
    if (tag == PlayerBase::TAG) {
        SendCollision(CycbmnMessageId::CrashOnPlayer, collision);
    } else if (tag == "Cycbmn_wall") {
        SendCollision(CycbmnMessageId::CrashOnWall, collision);
    } else if (Contains(tag, CycbmnConstants::TagJumpRampPrefix)) {
        CheckJumpRamp(collision);
    }
}

// A contact can move from a part of the ramp that may be ridden to its side with no new enter
// event, so the test is repeated. Nothing here remembers an earlier report, so CrashOnRamp can go
// out again on each stay.
void CycbmnPlayerCollisionEvent::OnCollisionStay(const Collision& collision) {
    const Ref<GameObject> other = collision.gameObject();
    if (IsIgnored(other)) return;
    if (Contains(other->tag(), CycbmnConstants::TagJumpRampPrefix)) CheckJumpRamp(collision);
}

bool CycbmnPlayerCollisionEvent::CheckJumpRamp(const Collision& collision) {
    const auto& player = m_Owner->parameter().player;
    const float edge = player.JumpRampEdgeValidateAngle;
    // Contacts below this height, measured from the rider's ground position, never count as a
    // crash, however steep.
    const float over = m_Owner->groundPosition().y + CycbmnMath::ToMeter(player.JumpRampGetOverHeight);
    for (const ContactPoint& contact : collision.contacts) {
        // Without z the slope is measured in the XY plane alone. A normal of (0, 1, 0) stands 0
        // degrees from up, (0.6, 0.8, 0) about 37 and (1, 0, 0) 90.
        const Vec3 n = Normalized(Vec3(contact.normal.x, contact.normal.y, 0));
        if (Angle(VEC3_UP, n) < edge || contact.point.y < over) continue;
        if (CycbmnDebugMenu::enableDebugDraw()) CycbmnDebugMenu::DrawSphere(contact.point, Vec3(0.05f), 3);
        // The first contact that is both steep and high enough ends the loop, so one call reports
        // at most one crash.
        SendCollision(CycbmnMessageId::CrashOnRamp, collision);
        return true;
    }
    return false;
}

void CycbmnPlayerCollisionEvent::OnTriggerEnter(Ref<Collider> other) {
    if (!other || IsIgnored(other->gameObject())) return;
    const std::string& tag = other->gameObject()->tag();
    const std::string_view parentTag = ParentTag(other);
    const auto& parameter = m_Owner->parameter();
    if (tag == "Cycbmn_enterbank") {
        SendCollider(CycbmnMessageId::EnterBank, other);
    } else if (tag == "Cycbmn_transit_camera") {
        MessageSender::Send(m_Owner->gameObject(), CycbmnMessageId::TransitCamera);
    } else if (tag == "Cycbmn_exitbank") {
        SendCollider(CycbmnMessageId::ExitBank, other);
    } else if (tag == "Cycbmn_anti_gravity") {
        SendCollider(CycbmnMessageId::AntigravityStart, other);
    } else if (Contains(parentTag, CycbmnConstants::TagJumpRedSuffix) ||
               Contains(parentTag, CycbmnConstants::TagJumpBlueSuffix)) {
        // Tested before rings and mud, so a collider under a jump parent counts as an entry even
        // if its own tag is one of those.
        SendJumpCollider(CycbmnMessageId::TrickableJumpEntryStart, other);
    } else if (tag == "Cycbmn_ring" || tag == "Cycbmn_ring_red") {
        m_SendHitRing.id = CycbmnMessageId::Ring;
        m_SendHitRing.other = other;
        m_SendHitRing.objectType = tag == "Cycbmn_ring" ? ObjectType::Ring : ObjectType::Ring_Red;
        MessageSender::Send(m_Owner->gameObject(), m_SendHitRing);
    } else if (tag == "Cycbmn_mud") {
        SendCollider(CycbmnMessageId::MudStart, other);
    } else if (tag == "Cycbmn_flitvane" || tag == "Cycbmn_trundlor") {
        const bool flying = tag == "Cycbmn_flitvane";
        const auto& robot = flying ? parameter.flitvane : parameter.trundlor;
        m_SendCrashOnObject.id = CycbmnMessageId::CrashOnEnemy;
        m_SendCrashOnObject.other = other;
        m_SendCrashOnObject.objectType = flying ? ObjectType::Flitvane : ObjectType::Trundlor;
        m_SendCrashOnObject.subtractRingCount = robot.SubtractRingCount;
        m_SendCrashOnObject.slowDownVelocity = robot.SlowDownVelocity;
        MessageSender::Send(m_Owner->gameObject(), m_SendCrashOnObject);
    }
    // Names are checked apart from the tags above, so one collider can cause two messages.
    const std::string& name = other->gameObject()->name();
    if (Contains(name, "Push")) {
        MessageSender::Send(m_Owner->gameObject(), CycbmnMessageId::PushOutEnable);
    } else if (Contains(name, "EndStartCamera") && m_Owner->IsUser()) {
        // Broadcast rather than sent to the owner, and only for the user's rider, so that computer
        // riders passing the trigger do not set it off.
        MessageSender::Broadcast(CycbmnMessageId::EndStartCamera);
    }
}

void CycbmnPlayerCollisionEvent::OnTriggerExit(Ref<Collider> other) {
    if (!other || IsIgnored(other->gameObject())) return;
    const std::string& tag = other->gameObject()->tag();
    const std::string_view parentTag = ParentTag(other);
    if (tag == "Cycbmn_anti_gravity") {
        SendCollider(CycbmnMessageId::AntigravityEnd, other);
    } else if (Contains(parentTag, CycbmnConstants::TagJumpRedSuffix) ||
               Contains(parentTag, CycbmnConstants::TagJumpBlueSuffix)) {
        SendJumpCollider(CycbmnMessageId::TrickableJumpEntryEnd, other);
    } else if (tag == "Cycbmn_mud") {
        SendCollider(CycbmnMessageId::MudEnd, other);
    } else if (tag == "Cycbmn_attribute") {
        MessageSender::Send(m_Owner->gameObject(), CycbmnMessageId::ChangeAttribute);
    }
    if (Contains(other->gameObject()->name(), "Push"))
        MessageSender::Send(m_Owner->gameObject(), CycbmnMessageId::PushOutDisable);
}

}  // namespace App::Sports::Cycbmn
