/*
 * Declares the shots of a match as camera types over one shared base, which follows the shooter by
 * a block of the tuning. The organizer picks among them by the enum's values. The play shot alone
 * adds behaviour, taking messages and extending the base's aim.
 */
#pragma once

#include "app/sports/common/camera/camera_follow_record.h"
#include "app/sports/common/camera/camera_organizer.h"
#include "app/sports/shotrn/shotrn_parameter.h"

namespace App::Sports::Shotrn {

enum class ShotrnCameraType { PreStart, PreStart2, SPBegin, SPEnd, Play };

/// A shot round the user's shooter, framed by its block of the tuning.
class ShotrnCamera : public CameraFollowRecord {
    REFLECT(ShotrnCamera, CameraFollowRecord)

public:
    explicit ShotrnCamera(const ShotrnCameraBlock& block) : CameraFollowRecord(block.generalParameter) {}

protected:
    void Aim() override;
};

// This type and the three after it add no behaviour; they differ in name and in the block passed
// to the inherited constructor.
class ShotrnCameraPreStart : public ShotrnCamera {
    REFLECT(ShotrnCameraPreStart, ShotrnCamera)
    using ShotrnCamera::ShotrnCamera;
};

class ShotrnCameraPreStart2 : public ShotrnCamera {
    REFLECT(ShotrnCameraPreStart2, ShotrnCamera)
    using ShotrnCamera::ShotrnCamera;
};

class ShotrnCameraSPBegin : public ShotrnCamera {
    REFLECT(ShotrnCameraSPBegin, ShotrnCamera)
    using ShotrnCamera::ShotrnCamera;
};

class ShotrnCameraSPEnd : public ShotrnCamera {
    REFLECT(ShotrnCameraSPEnd, ShotrnCamera)
    using ShotrnCamera::ShotrnCamera;
};

/// The play shot: rises with a taller shooter, and kicks at each shot of the rifle.
class ShotrnCameraPlay : public ShotrnCamera, public MessageReciever {
    REFLECT(ShotrnCameraPlay, ShotrnCamera, FIELDS(m_ShakeRequest))

public:
    // The shooter's height at which the record's vertical offset applies unscaled, in the unit of
    // the player's `height()`.
    static constexpr float TavrinHeight = 0.1536893f;
    using ShotrnCamera::ShotrnCamera;
    void RecieveMessage(MessageData& data) override;

private:
    void OnCreate() override;
    void Aim() override;

    // Set by a RifleShot message and cleared by the next aim that finds a shooter.
    bool m_ShakeRequest = false;
};

class ShotrnCameraOrganizer : public CameraOrganizer<ShotrnCameraType> {
    REFLECT(ShotrnCameraOrganizer, CameraOrganizer)

    Task OnInitialize() override;
};

}  // namespace App::Sports::Shotrn
