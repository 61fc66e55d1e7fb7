#pragma once

#include "app/sports/common/camera/camera_follow_record.h"

namespace App::Sports {

/// A shot framed by a record of the tuning that follows one of an event's targets, chosen when the shot is made.
template <class Target>
class CameraFollowTarget : public CameraFollowRecord {
public:
    CameraFollowTarget(const CameraRecord& record, Target target) : CameraFollowRecord(record), m_Target(target) {}

    Target target() const { return m_Target; }

private:
    Target m_Target;
};

/// A shot of one moment of an event that always follows `TARGET`.
template <class Follow, auto TARGET>
class CameraShotOf : public Follow {
public:
    /// `section` is the record, or a record of the event's that the shot class reads more of.
    template <class Section>
    explicit CameraShotOf(const Section& section) : Follow(section, TARGET) {}
};

/// Declares the shot class `Name`, a `Follow` that follows `Follow::Target::Of`; its object is named after it.
#define SPORTS_CAMERA_SHOT(Name, Follow, Of)                                            \
    class Name final : public ::App::Sports::CameraShotOf<Follow, Follow::Target::Of> { \
        REFLECT(Name, Follow)                                                           \
                                                                                        \
    public:                                                                             \
        using CameraShotOf::CameraShotOf;                                               \
    }

}  // namespace App::Sports
