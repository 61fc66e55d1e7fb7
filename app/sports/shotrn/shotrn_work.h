#pragma once

#include "app/sports/common/sports_rank_organizer.h"
#include "app/sports/common/work_base.h"
#include "app/sports/shotrn/shotrn_effect_organizer.h"
#include "app/sports/shotrn/shotrn_parameter.h"
#include "app/sports/shotrn/shotrn_ui_organizer.h"

namespace App::Sports::Shotrn {

class ShotrnCameraOrganizer;
class ShotrnClayInjectionMachine;
class ShotrnDebugView;
class ShotrnEfficacyOrganizer;
class ShotrnPlayer;
class ShotrnTargetOrganizer;
class ShotrnUFOInjectionMachine;
struct ShotrnClayShotParameter;

/// What the clay-shooting phase, the shooter, the targets, the launchers and the cameras share in one play.
class ShotrnWork : public EventWork<ShotrnWork> {
    REFLECT(ShotrnWork, WorkBase, FIELDS(isExtra, m_EntryCount, phaseState, score, life, gameTime, comboCount, gauge))

public:
    static constexpr int ItemIndex = 0;
    static constexpr int myPlayerIndex = 0;
    static constexpr RecordTypeAlias::Id scoreFormat = RecordTypeAlias::Id(7);
    static constexpr int TutorialAfterStartId = 1100;
    static constexpr int TutorialId1112 = 1112;
    static constexpr int TutorialId1113 = 1113;
    static constexpr int TutorialStartSpId = 1111;
    static constexpr int TutorialAfterEndId = 1110;

    ShotrnWork();
    ~ShotrnWork() override;

    /// Whether a clay-shooting play is running.
    static bool isInstance();

    /// Takes the stage's Extra switch, and builds the cameras, the debug view and the ranks afresh.
    void Initialize(bool extra);
    ShotrnPlayer& userPlayer() const;
    void SetPlayerRecord(int record);
    /// Rolls one clay's random values from the special's ranges or the stage's.
    void SetRandomClayShotParameter(ShotrnClayShotParameter& param, bool isSpState) const;

    static int GetFlyClayNum(GameRule rule);
    static int GetRifleBulletNum(GameRule rule);
    static int GetLifeNum(GameRule rule);

    ShotrnCameraOrganizer& cameraOrganizer() const { return *m_CameraOrganizer; }
    ShotrnUIOrganizer& uiOrganizer() { return m_UIOrganizer; }
    int entryCount() const { return m_EntryCount; }
    GameRule gameRule() const { return stageParameter->gameLogicParameter.gameRule; }

    std::vector<Ref<ShotrnPlayer>> player;
    Ref<ShotrnParameter> parameter;
    Ref<ShotrnStageParameter> stageParameter;
    Ref<ShotrnTargetOrganizer> targetOrganizer;
    Ref<ShotrnClayInjectionMachine> clayInjectionMachine;
    ShotrnEffectOrganizer effectOrganizer;
    std::unique_ptr<ShotrnUFOInjectionMachine> ufoInjectionMachine;
    Ref<ShotrnDebugView> debugView;
    SportsRankOrganizer sportsRankOrganizer;
    std::unique_ptr<ShotrnEfficacyOrganizer> efficacyOrganizer;
    bool isExtra = false;
    /// The play phase's state and the match's numbers, for scripts that watch the match.
    std::string phaseState;
    int score = 0;
    int life = 0;
    float gameTime = 0;
    int comboCount = 0;
    float gauge = 0;

private:
    void OnCreate() override;
    void OnDestroy() override;
    void Build();
    void InitializeRankOrganizer();

    Ref<ShotrnCameraOrganizer> m_CameraOrganizer;
    ShotrnUIOrganizer m_UIOrganizer;
    int m_EntryCount = 0;
};

}  // namespace App::Sports::Shotrn
