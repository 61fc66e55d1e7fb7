/*
 * Ties the hurdles' own parts to the shared track play. The work owns the course, the screen and
 * the lane controller by value and hands them out as references, so these parts live exactly as
 * long as the work.
 */
#pragma once

#include "app/sports/athhun/athhun_course.h"
#include "app/sports/athhun/athhun_message.h"
#include "app/sports/athhun/athhun_ui_organizer.h"
#include "app/sports/common/track/track_work.h"

namespace App::Sports::Athhun {

class AthhunWork : public EventWork<AthhunWork, TrackWork> {
    REFLECT(AthhunWork, TrackWork)

public:
    static constexpr float RaceDistance = 40;

    Ref<AthhunParameter> parameter() const { return m_Parameter; }
    AthhunCourse& course() { return m_Course; }
    const TrackEvent& event() const override;
    // Dereferences m_Parameter, so it may be called only after OnCreate has set it.
    TrackParameter::Sections tuning() const override { return m_Parameter->common(); }
    float raceDistance() const override { return RaceDistance; }
    AthhunTrackLaneController& trackLaneController() override { return m_TrackLaneController; }
    AthhunUIOrganizer& uiOrganizer() override { return m_UIOrganizer; }
    TrackDebugMenu& debugMenu() const override;

private:
    void OnCreate() override;

    Ref<AthhunParameter> m_Parameter;
    AthhunCourse m_Course;
    AthhunUIOrganizer m_UIOrganizer;
    AthhunTrackLaneController m_TrackLaneController;
};

}  // namespace App::Sports::Athhun
