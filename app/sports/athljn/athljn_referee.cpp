/*
 * Runs two figures of the event: a judge that answers broadcast messages with one of two flags,
 * and a measurer that walks along x to a given mark. The judge needs AttachItems to place it and
 * fill its hands. The measurer goes from Wait to Chase on StartChase, to Look once it has passed
 * the mark, and back to Wait when it has turned round.
 */
#include "app/sports/athljn/athljn_referee.h"

#include "app/sound/cri_sound_manager.h"
#include "app/sports/athljn/athljn_work.h"
#include "framework/core/game_object_organizer.h"
#include "framework/core/time_manager.h"

namespace App::Sports::Athljn {

REGISTER(AthljnReferee);
REGISTER(AthljnMeasurer);

Task AthljnReferee::Create(Callback<Ref<AthljnReferee>> onCreated) {
    co_await NonPlayerCharacter::Create<AthljnReferee>(CharacterAlias::Id::Glimbo, std::move(onCreated));
}

Task AthljnReferee::AttachItems() {
    transform()->SetPosition(AthljnWork::instance().parameter->stageParameter.reffreePos);
    transform()->SetRotation(Quat(Vec3(0, glm::radians(180.0f), 0)));
    // Both flags are requested before the first wait, so their loading can overlap.
    const auto red = Fwk::GameObjectOrganizer::CreateGameObject(std::string(LEFT_FLAG_PATH));
    const auto white = Fwk::GameObjectOrganizer::CreateGameObject(std::string(RIGHT_FLAG_PATH));
    co_await red->CreateWait();
    co_await white->CreateWait();
    for (const auto& [flag, hand] :
         {std::pair{red, NodeType::LeftHandItem}, std::pair{white, NodeType::RightHandItem}}) {
        const Ref<GameObject> node = GetNodeObject(hand);
        // A flag that was not created, or a hand node that the model lacks, is skipped without
        // stopping the other one.
        if (!flag->gameObject() || !node) continue;
        flag->gameObject()->transform()->SetParent(node->transform(), Keep::LocalPose);
        flag->gameObject()->transform()->SetLocalPosition(Vec3(0));
        flag->gameObject()->transform()->SetLocalRotation(Quat(1, 0, 0, 0));
    }
    WaitLoopFlag();
}

void AthljnReferee::WaitLoopFlag() {
    animator().ChangeState(AnimationStateNameHash::WaitLoopFlag);
}

void AthljnReferee::RaiseRightHandFlag() {
    CRISoundManager::instance().Play(SeAlias::Id::SE_ATHLJN_FLAG, true);
    animator().ChangeState(AnimationStateNameHash::RaiseRightHandFlag);
}

void AthljnReferee::RaiseLeftHandFlag() {
    CRISoundManager::instance().Play(SeAlias::Id::SE_ATHLJN_FLAG, true);
    animator().ChangeState(AnimationStateNameHash::RaiseLeftHandFlag);
}

void AthljnReferee::RecieveMessage(MessageData& data) {
    switch (data.id) {
        case AthljnMessageId::Preparation:
        case AthljnMessageId::StartReplay: WaitLoopFlag(); break;
        case AthljnMessageId::Jump:
        case AthljnMessageId::CharacterJumpOnReplay:
            if (auto* jump = data.As<AthljnJumpMessageData>()) {
                // The left hand holds the red flag, so a foul raises that one.
                jump->jumpData.isFoul ? RaiseLeftHandFlag() : RaiseRightHandFlag();
            }
            break;
        // This case reads no jump data: running too far is shown as a foul at once.
        case AthljnMessageId::FarOver: RaiseLeftHandFlag(); break;
        default: break;
    }
}

void AthljnMeasurer::OnCreate() {
    // The placed pose is kept because Initialize restores it, StartChase takes y and z from it,
    // and the Look state turns back to it.
    m_OriginPos = transform()->position();
    m_OriginRotation = transform()->rotation();
    ADD_STATES(m_State, (Wait), (Chase, Enter, Update), (Look, Enter, Update));
    m_State.ChangeState(State::Wait);
}

void AthljnMeasurer::Initialize() {
    transform()->SetPosition(m_OriginPos);
    transform()->SetRotation(m_OriginRotation);
    m_State.ChangeState(State::Wait);
}

void AthljnMeasurer::StartChase(Vec3 pos) {
    // Only the mark's x is used, so a landing at (7, 0, 2) sends the measurer to x = 7 on its own
    // line.
    m_ChasePosition = {pos.x, m_OriginPos.y, m_OriginPos.z};
    m_State.ChangeState(State::Chase);
}

void AthljnMeasurer::StateChaseEnter() {
    transform()->SetRotation(transform()->rotation() * Quat(Vec3(0, glm::radians(-90.0f), 0)));
}

void AthljnMeasurer::StateChaseUpdate() {
    transform()->SetPosition(transform()->position() + Vec3(m_Speed * Fwk::TimeManager::delta(), 0, 0));
    // The walk ends on the first step beyond the mark: with steps of 0.02 and a mark at 7, it goes
    // from 6.99 to 7.01. A mark already behind the measurer ends it on the first update.
    if (m_ChasePosition.x - transform()->position().x < 0) m_State.ChangeState(State::Look);
}

void AthljnMeasurer::StateLookEnter() {
    m_RotationTimer.SetStartTime(0.5f);
}

void AthljnMeasurer::StateLookUpdate() {
    m_RotationTimer.Update();
    const float rate = m_RotationTimer.GetAddTimeRate();
    // The blend starts from the current rotation, not from a stored one, so it closes a share of
    // what is left: rates of 0.1 and then 0.2 leave 90% and then 72% of the turn. A lerp does not
    // keep a quaternion at unit length, hence the normalize.
    transform()->SetRotation(glm::normalize(glm::lerp(transform()->rotation(), m_OriginRotation, rate)));
    if (!m_RotationTimer.IsTimeOut()) return;
    transform()->SetRotation(m_OriginRotation);
    m_State.ChangeState(State::Wait);
}

}  // namespace App::Sports::Athljn
