#pragma once

#include "app/sports/badsin/badsin_parameter.h"
#include "app/sports/common/camera/camera_kinds.h"
#include "app/sports/common/camera/camera_organizer.h"

namespace App::Sports::Badsin {

enum class BadsinCameraType {
    EnterRivalStart,
    EnterRivalEnd,
    ServeRight,
    ServeLeft,
    EnterPlayerEnd,
    Play,
    SmashPlayerStart,
    SmashPlayerEnd,
    SmashRivalStart,
    SmashRivalEnd,
    ResultAppeal
};

/// A shot that follows one player, placed by one section of the tuning, read every frame.
class BadsinCameraFollow : public CameraFollowObject {
    REFLECT(BadsinCameraFollow, CameraFollowObject)

public:
    using Section = const BadsinParameter::CameraBase& (*)(const BadsinParameter&);

    void Setup(int playerIndex, Section section);

protected:
    void PreSetupParameter() override;
    void ApplySection(const BadsinParameter::CameraBase& section);

    int m_PlayerIndex = 0;
    Section m_Section = nullptr;
};

/// The rally's shot: it frames the user, and the rival and the landing point when asked, from far enough to hold
/// them all, and eases its way there.
class BadsinCameraPlay : public BadsinCameraFollow {
    REFLECT(BadsinCameraPlay, BadsinCameraFollow)

public:
    /// The look-at point and the distance that hold every framed target.
    void Calculate(float& distance, Vec3& at) const;
    /// Snaps to where it should be.
    void ForceSmoothEnd();

private:
    void PreSetupParameter() override;
    void PostSetupParameter() override;

    Vec3 m_CurrentAt{0};
    Vec3 m_CurrentPosition{0};
    bool m_EnableSmooth = true;
    bool m_HasPlace = false;
};

/// The match's shots, by `BadsinCameraType`.
class BadsinCameraOrganizer : public CameraOrganizer<BadsinCameraType> {
    REFLECT(BadsinCameraOrganizer, CameraOrganizerBase)

public:
    /// Whether the play shot also frames the landing point, when the tuning does not ask it to.
    bool followShuttleOnPlay() const { return m_FollowShuttleOnPlay; }
    void SetFollowShuttleOnPlay(bool follow) { m_FollowShuttleOnPlay = follow; }

private:
    Task OnInitialize() override;

    bool m_FollowShuttleOnPlay = false;
};

}  // namespace App::Sports::Badsin
