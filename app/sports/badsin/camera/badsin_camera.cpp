/*
 * Creates the match's cameras and works out their places from the tuning and the players.
 * OnInitialize binds a player index and a section getter to each follow camera, whose
 * PreSetupParameter then copies that section into the base fields. The play camera instead
 * computes its own look-at point and distance, remembers the place it had, and lets
 * PostSetupParameter ease from there to the new one. Players and tuning are reached through
 * BadsinWork::instance(), and the parameter setup is skipped while the work or its tuning is
 * absent.
 */
#include "app/sports/badsin/camera/badsin_camera.h"

#include "app/data/character_constants.h"
#include "app/sports/badsin/badsin_debug_menu.h"
#include "app/sports/badsin/badsin_work.h"
#include "app/sports/badsin/player/badsin_player.h"
#include "framework/core/time_manager.h"

namespace App::Sports::Badsin {

REGISTER(BadsinCameraFollow);
REGISTER(BadsinCameraPlay);
REGISTER(BadsinCameraOrganizer);

namespace {

using P = BadsinParameter;
using Section = BadsinCameraFollow::Section;

Ref<GameObject> PlayerObject(int index) {
    const Ref<BadsinWork> work = BadsinWork::instance();
    // The cast turns a negative index into a huge one, so this one comparison rejects both ends of
    // the range.
    if (!work || size_t(index) >= work->player.size() || !work->player[size_t(index)]) return {};
    return work->player[size_t(index)]->gameObject();
}

/// The height of the player at `index`, in world units; the lead's when there is none yet.
float PlayerHeight(int index) {
    const Ref<BadsinWork> work = BadsinWork::instance();
    if (!work || size_t(index) >= work->player.size() || !work->player[size_t(index)])
        return CharacterHeight::Get(CharacterAlias::Id::Tavrin);
    return work->player[size_t(index)]->height();
}

}  // namespace

void BadsinCameraFollow::Setup(int playerIndex, Section section) {
    m_PlayerIndex = playerIndex;
    m_Section = section;
}

void BadsinCameraFollow::ApplySection(const P::CameraBase& section) {
    m_BaseFrontDistance = section.FrontDistance;
    m_BaseBackDistance = section.BackDistance;
    m_BaseAtOffset = section.AtOffset;
    m_BasePositionOffset = section.PositionOffset;
    m_BasePositionAngle = section.PositionAngle;
    m_BaseFovy = section.Fovy;
    m_BaseNearClip = section.NearClip;
    m_BaseFarClip = section.FarClip;
}

void BadsinCameraFollow::PreSetupParameter() {
    const Ref<BadsinWork> work = BadsinWork::instance();
    // m_Section stays null until Setup runs and must not be called then, so an unconfigured camera
    // keeps its previous parameters.
    if (!work || !work->parameter || !m_Section) return;
    m_BaseTargetObject = PlayerObject(m_PlayerIndex);
    ApplySection(m_Section(*work->parameter));
    FrameForHeight(PlayerHeight(m_PlayerIndex));
}

// Dereferences the work, its tuning and its camera organizer without checks; PreSetupParameter
// tests the first two before calling, and another caller has to do the same.
void BadsinCameraPlay::Calculate(float& distance, Vec3& at) const {
    const Ref<BadsinWork> work = BadsinWork::instance();
    const P::CameraPlay& tuning = work->parameter->cameraPlay;
    bool rival = tuning.FollowRival;
    bool shuttle = tuning.FollowShuttle || work->cameraOrganizer()->followShuttleOnPlay();
    // The debug switches replace both choices outright, including a request made through
    // SetFollowShuttleOnPlay.
    if (BadsinDebugMenu::enableOverrideCameraFollow()) {
        rival = BadsinDebugMenu::enableCameraFollowRival();
        shuttle = BadsinDebugMenu::enableCameraFollowShuttle();
    }
    const Ref<GameObject> user = PlayerObject(0);
    Vec3 sum = user ? user->transform()->position() : Vec3(0);
    float count = 1, radius = 0;
    if (const Ref<GameObject> other = PlayerObject(1); rival && other) {
        const Vec3 p = other->transform()->position();
        sum += p;
        radius = std::max(radius, Distance(sum, p));
        count = 2;
    }
    if (shuttle && work->fallPointLocator) {
        const Vec3 p = work->fallPointLocator->transform()->position();
        sum += p;
        radius = std::max(radius, Distance(sum, p));
        count += 1;
    }
    at = sum / count;
    // A sphere of radius R fits a view cone when its centre lies R / sin(fov / 2) away: with a
    // padded radius of 2 and a 60 degree view, that is 2 / 0.5 = 4.
    distance = (radius + tuning.RadiusOffset * 0.1f) / std::sin(fov() * DEG_TO_RAD / 2);
    // The tuned distances are scaled by 0.1, so a MinDistance of 50 keeps the camera at least 5
    // away. std::clamp needs the minimum not to exceed the maximum.
    distance = std::clamp(distance, tuning.MinDistance * 0.1f, tuning.MaxDistance * 0.1f);
}

void BadsinCameraPlay::PreSetupParameter() {
    const Ref<BadsinWork> work = BadsinWork::instance();
    if (!work || !work->parameter) return;
    float distance = 0;
    Vec3 at{0};
    Calculate(distance, at);
    // Records the place before the base fields change, because PostSetupParameter uses it as the
    // starting point of the easing.
    m_CurrentAt = this->at();
    m_CurrentPosition = position();
    m_BaseTargetObject = nullptr;
    m_BaseTargetPosition = at;
    if (const Ref<GameObject> user = PlayerObject(0)) m_BaseTargetRotation = user->transform()->rotation();
    ApplySection(work->parameter->cameraPlay);
    m_BaseZoomDistance = distance;
}

void BadsinCameraPlay::PostSetupParameter() {
    const Ref<BadsinWork> work = BadsinWork::instance();
    // The first pass after creation or ForceSmoothEnd only sets m_HasPlace, so the camera takes
    // its computed place directly; easing begins with a later pass.
    if (!m_EnableSmooth || !work || !work->parameter || !m_HasPlace) {
        m_HasPlace = true;
        return;
    }
    const float smooth = work->parameter->cameraPlay.SmoothTime;
    // Unscaled time keeps the easing at the same pace when game time is slowed or stopped.
    const float dt = Fwk::TimeManager::unscaledDelta();
    Vec3 velocity{0};
    SetPosition(SmoothDamp(m_CurrentPosition, position(), velocity, smooth, dt));
    SetAt(SmoothDamp(m_CurrentAt, at(), velocity, smooth, dt));
}

void BadsinCameraPlay::ForceSmoothEnd() {
    m_EnableSmooth = false;
    m_HasPlace = false;
    SetEnabled(false);
    SetEnabled(true);
    m_EnableSmooth = true;
}

Task BadsinCameraOrganizer::OnInitialize() {
    using T = BadsinCameraType;
    const auto follow = [this](T type, std::string_view name, int player, Section section) {
        CreateNamedCamera<BadsinCameraFollow>(type, name)->Setup(player, section);
    };
    follow(T::EnterRivalStart, "BadsinCameraEnterRivalStart", 1,
           [](const P& p) -> const P::CameraBase& { return p.cameraEnterRivalStart; });
    follow(T::EnterRivalEnd, "BadsinCameraEnterRivalEnd", 1,
           [](const P& p) -> const P::CameraBase& { return p.cameraEnterRivalEnd; });
    follow(T::ServeRight, "BadsinCameraServeRight", 0,
           [](const P& p) -> const P::CameraBase& { return p.cameraServeRight; });
    follow(T::ServeLeft, "BadsinCameraServeLeft", 0,
           [](const P& p) -> const P::CameraBase& { return p.cameraServeLeft; });
    const Ref<BadsinCameraPlay> play = CreateNamedCamera<BadsinCameraPlay>(T::Play, "BadsinCameraPlay");
    // Both smash pairs share these getters and differ only in the player index. The lambdas
    // capture nothing, which lets them convert to the plain function pointer Section.
    const Section smashStart = [](const P& p) -> const P::CameraBase& { return p.cameraSmashStart; };
    const Section smashEnd = [](const P& p) -> const P::CameraBase& { return p.cameraSmashEnd; };
    follow(T::SmashPlayerStart, "BadsinCameraSmashPlayerStart", 0, smashStart);
    follow(T::SmashPlayerEnd, "BadsinCameraSmashPlayerEnd", 0, smashEnd);
    follow(T::SmashRivalStart, "BadsinCameraSmashRivalStart", 1, smashStart);
    follow(T::SmashRivalEnd, "BadsinCameraSmashRivalEnd", 1, smashEnd);
    follow(T::ResultAppeal, "BadsinCameraResultAppeal", 0,
           [](const P& p) -> const P::CameraBase& { return p.cameraResultAppeal; });
    Change(T::EnterRivalStart);
    play->ForceSmoothEnd();
    co_return;
}

}  // namespace App::Sports::Badsin
