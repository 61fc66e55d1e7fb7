#pragma once

#include "app/sports/gymtrn/gymtrn_plan_data.h"
#include "framework/animation/animator_simple.h"

namespace App::Sports::Gymtrn {

class GymtrnActionPlayManager;
class GymtrnCheckInputManager;
class GymtrnPlayerControl;
class GymtrnParameter;
class GymtrnWork;

/// Chooses the level and the plan of the next jump from the stage's plans, starts its input check and its motions,
/// and computes its points.
class GymtrnPlanManager {
public:
    enum class PlanLevel { None = -1, Normal, Dif1, Dif2, Sp };

    GymtrnPlanManager();
    ~GymtrnPlanManager();

    void Initialize(Ref<GameObject> player, Fwk::AnimatorSimple animator, std::shared_ptr<GymtrnPlayerControl> control);
    void Update();
    void Release();

    /// Moves the level step by the last grade, and chooses the level: `Sp` (or `Dif2` while the special is locked)
    /// when `isSp`, otherwise the step.
    void SetPlanLevel(bool isSp);
    /// Draws a plan of the chosen level.
    void DecidePlanTable();
    void SetPlanTable() { DecidePlanTable(); }
    void StartPlanCheckInput();
    void EndPlanCheckInput();
    void StartPlanCheckInputBonus();
    void EndPlanCheckInputBonus();
    void StartPlanAction();
    void DispOffUI();
    void DecideScore() { m_Score = GetScore(); }
    int GetScore() const;
    /// truncate(rate x score x (combo + 100)) + perfectCombo x bonusCount x bonusRate, the product of rate and score
    /// taken first in single precision.
    static int Score(float pointRate, int planScore, int combo, int perfectCombo, int bonusCount, int bonusRate);
    /// The level step after a landing graded `evaluation`: 1 a clean list, 0 a list with a miss, -1 an open one.
    static int NextStep(int step, int evaluation);
    float GetAddTime() const { return m_SelectPlanData ? m_SelectPlanData->m_AddTime : 0.0f; }

    void SetEvaluation(int evaluation) { m_Evaluation = evaluation; }
    void SetStageData(std::shared_ptr<GymtrnPlanLevelDataModel> data) { m_StageData = std::move(data); }
    const std::shared_ptr<GymtrnPlanLevelDataModel>& stageData() const { return m_StageData; }

    int score() const { return m_Score; }
    void SetScore(int score) { m_Score = score; }
    int planLevel() const { return m_PlanLevel; }
    int planLevelCalc() const { return m_PlanLevelCalc; }
    bool isSpPlan() const { return m_PlanLevel == static_cast<int>(PlanLevel::Sp); }
    bool isPerfect() const { return m_IsPerfect; }
    void SetIsPerfect(bool perfect) { m_IsPerfect = perfect; }
    int combo() const;
    float pointRate() const;
    bool isEndInput() const;
    bool isEndPlanAction() const;
    float spAddTime() const { return GetAddTime(); }
    float stageInitializeAddTime() const { return m_StageData ? m_StageData->m_InitializeAddTime : 0.0f; }
    const GymtrnPlanDataModel* selectPlanData() const { return m_SelectPlanData; }
    GymtrnCheckInputManager* checkInputManager() const { return m_CheckInputManager.get(); }

    /// Whether the performer's special action of this sport is unlocked; the play phase's test, replaceable in tests.
    std::function<bool()> isUnlockSpAction;

private:
    bool m_IsPerfect = false;
    Ref<GymtrnWork> m_Work;
    Ref<GymtrnParameter> m_Parameter;
    std::unique_ptr<GymtrnCheckInputManager> m_CheckInputManager;
    std::unique_ptr<GymtrnActionPlayManager> m_ActionPlayManager;
    std::shared_ptr<GymtrnPlanLevelDataModel> m_StageData;
    const GymtrnPlanDataModel* m_SelectPlanData = nullptr;
    int m_PlanLevel = -1;
    int m_PlanLevelCalc = -1;
    int m_Evaluation = -1;
    int m_Score = 0;
};

}  // namespace App::Sports::Gymtrn
