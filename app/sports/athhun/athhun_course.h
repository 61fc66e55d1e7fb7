#pragma once

#include "app/sports/athhun/athhun_hurdle.h"
#include "app/sports/athhun/athhun_track_lane_controller.h"
#include "app/sports/common/object/sports_object.h"

namespace App::Sports::Athhun {

/// The hurdles of every lane, and the marks that show a beginner where to take off.
class AthhunCourse : public Trackable {
public:
    /// Without a tuning the hurdles are only scenery.
    Task CreateHurdleObject(Ref<TrackLanes> lanes, Ref<AthhunParameter> parameter);
    /// In the user's lane. Only the first is shown.
    Task CreateHurdleMark(Ref<TrackLanes> lanes);
    void ReleaseHurdleObject();
    void ReleaseHurdleMark();

    AthhunHurdle& GetHurdle(int playerIndex, int hurdleIndex) const {
        return *hurdleComponent.at(playerIndex).at(hurdleIndex);
    }
    /// Does nothing where there is no such mark.
    void ShowMark(int hurdleIndex) const;
    /// Hides, in every lane, those of the first `count` hurdles that stand at or before a path time.
    void HideUpTo(int count, float pathTime) const;

private:
    /// By slot, and then in running order.
    std::vector<std::vector<Fwk::GameObjectHandlePtr>> hurdleHandle;
    std::vector<std::vector<Ref<AthhunHurdle>>> hurdleComponent;
    std::vector<Fwk::GameObjectHandlePtr> hurdleMark;
};

/// Sets the course up again behind the result.
class AthhunResultObject : public SportsResultObjectBase {
    REFLECT(AthhunResultObject, SportsResultObjectBase)

public:
    Task Initialize() override;
    void Release() override;

private:
    AthhunTrackLaneController m_TrackLaneController;
    AthhunCourse m_Course;
};

}  // namespace App::Sports::Athhun
