#pragma once

#include "app/data/alias/record_type_alias.h"
#include "app/data/timer.h"
#include "app/sports/athjan/athjan_score.h"
#include "app/sports/athjan/athjan_stage_object.h"
#include "app/sports/athjan/athjan_ui_organizer.h"
#include "app/sports/common/sports_rank_organizer.h"
#include "app/sports/common/sports_timer.h"
#include "app/sports/common/work_base.h"

namespace App::Sports::Athjan {

class AthjanParameter;
class AthjanPlayer;
class AthjanPositionParameter;

namespace Camera {
class AthjanCameraOrganizer;
}

}  // namespace App::Sports::Athjan

namespace App::Sound {
class AisacController;
}

namespace App::Sports {
class GhostViewController;
}

namespace App::Sports::Athjan {

/// What the javelin's phase, thrower, javelin and cameras share, new for each play.
class AthjanWork : public EventWork<AthjanWork> {
    REFLECT(AthjanWork, WorkBase, FIELDS(entryCount, isExtra, isChallengeLetter, m_WindPower))

public:
    /// None outside a play of the javelin.
    static Ref<AthjanWork> current() {
        return SportsInformation::isInstance() ? SportsInformation::work<AthjanWork>() : nullptr;
    }
    /// The wind of the end, in the course's world: its direction normalised, times its power in tenths and the
    /// tuning's scale; none for a zero direction.
    Vec3 GetWindVelocity() const;
    static Vec3 WindVelocity(Vec3 direction, float power, float scale);

    Ref<AthjanParameter> parameter() const { return m_Parameter; }
    Ref<Camera::AthjanCameraOrganizer> cameraOrganizer() const { return m_CameraOrganizer; }
    AthjanScore& score() { return m_Score; }
    const AthjanScore& score() const { return m_Score; }
    float windPower() const { return m_WindPower; }
    Vec3 windDirection() const { return m_WindDirection; }
    void SetWind(Vec3 direction, float power) {
        m_WindDirection = direction;
        m_WindPower = power;
    }

    /// By player index; the user's thrower is the first.
    std::vector<Ref<AthjanPlayer>> player;
    SportsRankOrganizer sportsRankOrganizer;
    AthjanUIOrganizer uiOrganizer;
    std::unique_ptr<AthjanStageObjectPool> objectPool;
    Ref<AthjanPositionParameter> positionParameter;
    Ref<Sound::AisacController> crowd;
    /// The aim pivot on the user's thrower, which the aim camera looks out of.
    Ref<GameObject> eye;
    /// A letter's landing marker.
    Ref<GameObject> ghost;
    Ref<GhostViewController> ghostView;
    /// The dormant course editor is working.
    bool isEditMode = false;
    int entryCount = 0;
    bool isExtra = false;
    bool isChallengeLetter = false;
    RecordTypeAlias::Id recordType{};
    /// The wait for the start signal, and the time since it in real seconds.
    Timer globalTimer;
    SportsTimer sportsTimer;

private:
    void OnCreate() override;
    void OnDestroy() override;

    Ref<AthjanParameter> m_Parameter;
    Ref<Camera::AthjanCameraOrganizer> m_CameraOrganizer;
    AthjanScore m_Score;
    Vec3 m_WindDirection{0};
    float m_WindPower = 0;
};

}  // namespace App::Sports::Athjan
