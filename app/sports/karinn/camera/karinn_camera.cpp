#include "app/sports/karinn/camera/karinn_camera.h"

#include "app/sports/karinn/karinn_work.h"
#include "app/sports/karinn/player/karinn_player.h"

namespace App::Sports::Karinn::Camera {

REGISTER(KarinnCameraFixedPoint);
REGISTER(KarinnCameraStart1);
REGISTER(KarinnCameraStart2);
REGISTER(KarinnCameraPlayer1Focus1);
REGISTER(KarinnCameraPlayer1Focus2);
REGISTER(KarinnCameraPlayer2Focus1);
REGISTER(KarinnCameraPlayer2Focus2);
REGISTER(KarinnCameraPlay);
REGISTER(KarinnCameraFinish);
REGISTER(KarinnCameraResult1);
REGISTER(KarinnCameraResult2);
REGISTER(KarinnCameraOrganizer);

namespace {

const KarinnParameter& Parameter() {
    return *KarinnWork::instance().parameter;
}

Vec3 PlayerPosition(size_t index) {
    const KarinnWork& work = KarinnWork::instance();
    return index < work.players.size() && work.players[index] ? work.players[index]->transform()->position() : Vec3(0);
}

float PlayerX(size_t index) {
    return PlayerPosition(index).x;
}

Vec3 TargetOf(FixedTarget target) {
    switch (target) {
        case FixedTarget::Player1: return PlayerPosition(0);
        case FixedTarget::Player2: return PlayerPosition(1);
        case FixedTarget::Middle: break;
    }
    return (PlayerPosition(0) + PlayerPosition(1)) * 0.5f;
}

/// The fighter that a shot of one looks at; empty for the midpoint's shots and before the fighters are made.
Ref<Player::KarinnPlayer> PlayerOf(FixedTarget target) {
    const KarinnWork& work = KarinnWork::instance();
    const size_t index = target == FixedTarget::Player1 ? 0 : 1;
    if (target == FixedTarget::Middle || index >= work.players.size()) return {};
    return work.players[index];
}

/// The height of the taller fighter, or 0 before the fighters are made.
float TallerHeight() {
    float tallest = 0;
    for (const auto& player : KarinnWork::instance().players) {
        if (player) tallest = std::max(tallest, player->height());
    }
    return tallest;
}

/// Takes up a pending shake.
void TakeShake(CameraFollowObject& camera) {
    KarinnWork& work = KarinnWork::instance();
    const auto request = work.cameraShake();
    if (!request) return;
    const auto& record = work.parameter->GetCameraShakeParameter(*request);
    camera.NoRandomShakeEnable(record.totalTime, record.onceTime, record.magnitude);
    work.SetCameraShake(std::nullopt);
}

}  // namespace

void KarinnCameraFixedPoint::PreSetupParameter() {
    const Parameters::KarinnCameraFollowParameter& p = GetParameter();
    m_BaseTargetObject = nullptr;
    m_BaseTargetPosition = TargetOf(target());
    m_BaseTargetRotation = p.targetRotation;
    m_BaseBackDistance = p.backDistance;
    ApplyLens(p);
    if (const Ref<Player::KarinnPlayer> player = PlayerOf(target())) FrameForHeight(player->height());
}

#define KARINN_FIXED_SETUP(Name, Record, Target)                                \
    const Parameters::KarinnCameraFollowParameter& Name::GetParameter() const { \
        return Parameter().Record;                                              \
    }                                                                           \
    FixedTarget Name::target() const {                                          \
        return FixedTarget::Target;                                             \
    }

KARINN_FIXED_SETUP(KarinnCameraStart1, cameraStart1Parameter, Middle)
KARINN_FIXED_SETUP(KarinnCameraStart2, cameraStart2Parameter, Middle)
KARINN_FIXED_SETUP(KarinnCameraPlayer1Focus1, cameraPlayer1Focus1Parameter, Player1)
KARINN_FIXED_SETUP(KarinnCameraPlayer1Focus2, cameraPlayer1Focus2Parameter, Player1)
KARINN_FIXED_SETUP(KarinnCameraPlayer2Focus1, cameraPlayer2Focus1Parameter, Player2)
KARINN_FIXED_SETUP(KarinnCameraPlayer2Focus2, cameraPlayer2Focus2Parameter, Player2)
KARINN_FIXED_SETUP(KarinnCameraResult1, cameraResult1Parameter, Player1)
KARINN_FIXED_SETUP(KarinnCameraResult2, cameraResult2Parameter, Player1)

#undef KARINN_FIXED_SETUP

void KarinnCameraPlay::Initialize() {
    // Each time the bout's shot comes up (the stance, every refocus) it stands where it would settle for the
    // fighters' places, so that its first frame already holds them both.
    m_Framing.SettlePlay(Parameter().cameraPlayParameter, PlayerX(0), PlayerX(1));
    PreSetupParameter();
}

void KarinnCameraPlay::PreSetupParameter() {
    const auto& p = Parameter().cameraPlayParameter;
    m_Framing.StepPlay(p, PlayerX(0), PlayerX(1));
    m_TargetRotationRatio = m_Framing.targetRotationRatio;
    m_BaseTargetObject = nullptr;
    m_BaseTargetPosition = {m_Framing.targetX, 0, 0};
    m_BaseTargetRotation = m_Framing.targetRotation;
    m_BaseBackDistance = m_Framing.backDistance;
    ApplyLens(p);
    // The bout's view stands near enough that a fighter much taller than the lead, such as the great clock's keeper,
    // would lean out of it, his hat over the referee: for him it looks higher and wider.
    FrameForHeight(TallerHeight() / p.heldHeightRatio);
    TakeShake(*this);
}

void KarinnCameraFinish::Initialize() {
    const auto& p = Parameter().cameraFinishParameter;
    m_Framing.targetX = PlayerX(0) + (PlayerX(1) - PlayerX(0)) * p.targetPositionPlayerRatio;
    m_Framing.backDistance = p.nearBackDistance;
    PreSetupParameter();
}

void KarinnCameraFinish::PreSetupParameter() {
    const auto& p = Parameter().cameraFinishParameter;
    m_Framing.StepFinish(p, PlayerX(0), PlayerX(1));
    m_BaseTargetObject = nullptr;
    m_BaseTargetPosition = {m_Framing.targetX, 0, 0};
    m_BaseTargetRotation = m_Framing.targetRotation;
    m_BaseBackDistance = m_Framing.backDistance;
    ApplyLens(p);
    // Framed for the taller fighter, so that a broad keeper knocked away flat stays whole beside the other.
    FrameForHeight(TallerHeight());
    TakeShake(*this);
}

Task KarinnCameraOrganizer::OnInitialize() {
    CreateNamedCamera<KarinnCameraStart1>(CameraType::Start1, "KarinnCameraStart1");
    CreateNamedCamera<KarinnCameraStart2>(CameraType::Start2, "KarinnCameraStart2");
    CreateNamedCamera<KarinnCameraPlayer1Focus1>(CameraType::Player1Focus1, "KarinnCameraPlayer1Focus1");
    CreateNamedCamera<KarinnCameraPlayer1Focus2>(CameraType::Player1Focus2, "KarinnCameraPlayer1Focus2");
    CreateNamedCamera<KarinnCameraPlayer2Focus1>(CameraType::Player2Focus1, "KarinnCameraPlayer2Focus1");
    CreateNamedCamera<KarinnCameraPlayer2Focus2>(CameraType::Player2Focus2, "KarinnCameraPlayer2Focus2");
    CreateNamedCamera<KarinnCameraPlay>(CameraType::Play, "KarinnCameraPlay");
    CreateNamedCamera<KarinnCameraFinish>(CameraType::Finish, "KarinnCameraFinish");
    CreateNamedCamera<KarinnCameraResult1>(CameraType::Result1, "KarinnCameraResult1");
    CreateNamedCamera<KarinnCameraResult2>(CameraType::Result2, "KarinnCameraResult2");
    Change(CameraType::Start1);
    co_await NextTick();
}

}  // namespace App::Sports::Karinn::Camera
