#pragma once

#include "app/data/alias/se_alias.h"

namespace App::Sports::Gymtrn {

/// The gestures of an input list. The values index the HUD's per-gesture icons.
enum class InputType { None = -1, FlickR, FlickL, FlickU, FlickD, Tap, LongTap, FlickUR, FlickUL, FlickDR, FlickDL };

/// The motions a plan can ask of the performer, in the order of `AnimationStateName::s_NameList`.
enum class ActionList {
    RISING_LOOP,
    LAYOUT_FRONT_SALTO,
    LAYOUT_FRONT_LOOP_SPIN,
    LAYOUT_TWIST_R,
    LAYOUT_TWIST_L,
    LAYOUT_TWIST_LOOP_R,
    LAYOUT_TWIST_LOOP_L,
    PIKE_FRONT_SALTO,
    PIKE_FRONT_LOOP_SPIN,
    PIKE_TWIST_R,
    PIKE_TWIST_L,
    TUCK_LOOP,
    PIKE_LOOP,
    PIKE_FALL,
    PIKE_TWIST_LOOP_R,
    PIKE_TWIST_LOOP_L,
    PIKE_TWIST_LOOP_R_SPIN,
    PIKE_TWIST_LOOP_L_SPIN,
    PIKE_CONNECT_PIKE,
    PIKE_CONNECT_PIKE_TWIST_R,
    PIKE_CONNECT_PIKE_TWIST_L,
    PIKE_CONNECT_LAYOUT,
    PIKE_CONNECT_LAYOUT_TWIST_R,
    PIKE_CONNECT_LAYOUT_TWIST_L,
    Count,
};

/// The gestures that the player must enter for one plan.
struct GymtrnInputListDataModel {
    REFLECT_RECORD(FIELDS(m_InputType))

    std::vector<InputType> m_InputType;

    /// "[0]:FlickR,[1]:Tap,".
    std::string ToString() const;
};

/// One action: motions played one after the other.
struct GymtrnActionDataModel {
    struct ActionParam {
        REFLECT_RECORD(FIELDS(m_MotionName, m_MotionSpeed, m_PlayTime, m_Rotation))

        ActionList m_MotionName = ActionList::RISING_LOOP;
        float m_MotionSpeed = 1;
        /// Seconds; 0 or below lasts until the animation has ended.
        float m_PlayTime = -1;
        /// Degrees; y is the turn about the vertical axis that the motion adds.
        Vec3 m_Rotation{0};

        /// The animation state of the motion.
        std::string_view MotionName() const;
    };

    REFLECT_RECORD(FIELDS(name, m_ActionData))

    std::string name;
    std::vector<ActionParam> m_ActionData;
};

/// What the performer plays on the rise after a plan was entered.
struct GymtrnActionListDataModel {
    REFLECT_RECORD(FIELDS(m_ActionList, m_PlaySeIndex, m_PlaySeId))

    std::vector<GymtrnActionDataModel> m_ActionList;
    /// The action at whose start a sound plays.
    int m_PlaySeIndex = 0;
    /// `None` plays the spin sound of the plan's level.
    SeAlias::Id m_PlaySeId = SeAlias::Id::None;

    std::string ToString() const;
};

/// One plan, a skill.
struct GymtrnPlanDataModel {
    REFLECT_RECORD(FIELDS(m_Score, m_AddTime, m_InputListData, m_ActionListData))

    /// Base points, in the steps of the sport's record type.
    int m_Score = 0;
    /// Seconds added after a special plan that scored.
    float m_AddTime = 0;
    GymtrnInputListDataModel m_InputListData;
    GymtrnActionListDataModel m_ActionListData;
};

/// The plans of one stage, by plan level (Normal, Dif1, Dif2, Sp).
class GymtrnPlanLevelDataModel : public DataAsset {
    REFLECT(GymtrnPlanLevelDataModel, DataAsset, FIELDS(m_InitializeAddTime, m_BonusInputList, m_LevelTable))

public:
    struct PlanLevelTable {
        REFLECT_RECORD(FIELDS(m_Table))
        std::vector<GymtrnPlanDataModel> m_Table;
    };

    static constexpr int LEVEL_COUNT = 4;
    /// Two rows of the HUD's icons.
    static constexpr int MAX_INPUTS = 10;

    /// What makes the stage unplayable, or empty when it is whole: every level with plans, a bonus list, every plan
    /// with an input list that fits the HUD and holds a long tap only last, and every action with a motion.
    std::string Problem() const;

    float m_InitializeAddTime = 0;
    std::vector<InputType> m_BonusInputList;
    std::vector<PlanLevelTable> m_LevelTable;
};

}  // namespace App::Sports::Gymtrn
