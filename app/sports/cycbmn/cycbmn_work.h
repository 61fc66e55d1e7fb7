#pragma once

#include "app/data/timer.h"
#include "app/sports/common/sports_physics_setup.h"
#include "app/sports/common/sports_race_organizer.h"
#include "app/sports/common/sports_sequence.h"
#include "app/sports/common/work_base.h"
#include "app/sports/cycbmn/cycbmn_aisac_controller.h"
#include "app/sports/cycbmn/cycbmn_course.h"
#include "app/sports/cycbmn/cycbmn_ui_organizer.h"

namespace Fwk {
class EffectComponent;
}

namespace App::Sports::Cycbmn {

class CycbmnCameraOrganizer;
class CycbmnJumpSpot;
class CycbmnParameter;
class CycbmnPlayer;
class CycbmnPositionParameter;

/// Comes before the stadium: puts the course's placement on the sports sequence's object.
class CycbmnSequenceInitializer : public SportsSequenceInitializerBase {
    REFLECT(CycbmnSequenceInitializer, SportsSequenceInitializerBase)

public:
    Task Initialize() override;
    void Release() override;

private:
    Ref<CycbmnPositionParameter> m_PositionParameter;
};

/// What a BMX race shares: riders, tuning, placement, organizers, the effect pools, the rings' turn and the voices.
class CycbmnWork : public WorkBase {
    REFLECT(CycbmnWork, WorkBase,
            FIELDS(isEditMode, effectShineNextIndex, effectSuperShineNextIndex, effectExplosionNextIndex))

public:
    static constexpr int ItemBodyIndex = 0;
    static constexpr int ItemPedalRIndex = 1;
    static constexpr int ItemPedalLIndex = 2;
    static constexpr std::array OuchVoices{VoiceAlias::Id::DAMAGE01, VoiceAlias::Id::DAMAGE02, VoiceAlias::Id::DAMAGE03,
                                           VoiceAlias::Id::MISS03};
    static constexpr std::array JumpVoices{VoiceAlias::Id::ACTION01, VoiceAlias::Id::ACTION02,
                                           VoiceAlias::Id::ACTION03};
    static constexpr std::array TrickVoices{VoiceAlias::Id::SPACTION1, VoiceAlias::Id::SUCCESS03,
                                            VoiceAlias::Id::POWERUP};

    CycbmnWork();
    ~CycbmnWork() override;

    /// Empty outside a BMX play.
    static Ref<CycbmnWork> instance() { return s_Instance; }

    Timer& startTimer() { return m_StartTimer; }
    Ref<CycbmnCameraOrganizer> cameraOrganizer() const { return m_CameraOrganizer; }
    CycbmnUIOrganizer& uiOrganizer() { return *m_UIOrganizer; }
    CycbmnCourseController& courseController() { return *m_CourseController; }
    SportsRaceOrganizer& raceOrganizer() { return m_RaceOrganizer; }
    const SportsRaceOrganizer& raceOrganizer() const { return m_RaceOrganizer; }
    std::vector<Ref<CycbmnJumpSpot>>& jumpSpots() { return m_JumpSpots; }
    CycbmnCourseLineOffset& courseLineOffset() { return m_CourseLineOffset; }
    CycbmnAisacController& aisac() { return m_Aisac; }
    /// True once any rider has crossed the line.
    bool AnyRiderGoal() const;

    /// By player index; the user's is 0.
    std::vector<Ref<CycbmnPlayer>> player;
    Ref<CycbmnParameter> parameter;
    Ref<CycbmnPositionParameter> positionParameter;
    /// The placement editor is on; nothing in a race sets it.
    bool isEditMode = false;
    std::vector<Ref<Fwk::EffectComponent>> effectShines, effectSuperShines, effectExplosions;
    int effectShineNextIndex = 0;
    int effectSuperShineNextIndex = 0;
    int effectExplosionNextIndex = 0;
    /// Every ring of the course turns by this.
    Quat ringRotation = QUAT_IDENTITY;
    /// The course's gravity, put back as the work goes.
    SportsPhysicsSetup physics;

private:
    void OnCreate() override;
    void OnDestroy() override;

    static inline Ref<CycbmnWork> s_Instance;

    Timer m_StartTimer;
    Ref<CycbmnCameraOrganizer> m_CameraOrganizer;
    std::unique_ptr<CycbmnUIOrganizer> m_UIOrganizer;
    std::unique_ptr<CycbmnCourseController> m_CourseController;
    SportsRaceOrganizer m_RaceOrganizer;
    std::vector<Ref<CycbmnJumpSpot>> m_JumpSpots;
    CycbmnCourseLineOffset m_CourseLineOffset;
    CycbmnAisacController m_Aisac;
};

}  // namespace App::Sports::Cycbmn
