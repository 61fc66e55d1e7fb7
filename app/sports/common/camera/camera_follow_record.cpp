/*
 * Applies the record before aiming, so Aim can override copied values.
 */
#include "app/sports/common/camera/camera_follow_record.h"

namespace App::Sports {

REGISTER(CameraFollowRecord);

void CameraFollowRecord::PreSetupParameter() {
    ApplyRecord(m_Record);
    Aim();
}

}  // namespace App::Sports
