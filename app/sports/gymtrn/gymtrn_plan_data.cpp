/*
 * Gives plan data as text and checks that a stage's plans can be played. Problem walks the plan
 * levels and hands each plan to PlanProblem; the first fault found comes back as text, and an
 * empty string means none.
 */
#include "app/sports/gymtrn/gymtrn_plan_data.h"

#include "app/sports/gymtrn/gymtrn_animation.h"

namespace App::Sports::Gymtrn {

REGISTER(GymtrnPlanLevelDataModel);

std::string GymtrnInputListDataModel::ToString() const {
    std::string text;
    for (size_t i = 0; i < m_InputType.size(); ++i) text += fmt::format("[{}]:{},", i, EnumName(m_InputType[i]));
    return text;
}

// The enum value is the index into the name list, so both must keep the same order; at() throws
// for a value past the list's end.
std::string_view GymtrnActionDataModel::ActionParam::MotionName() const {
    return AnimationStateName::s_NameList.at(static_cast<size_t>(m_MotionName));
}

std::string GymtrnActionListDataModel::ToString() const {
    std::string text;
    for (size_t i = 0; i < m_ActionList.size(); ++i) text += fmt::format("[{}]:{},", i, m_ActionList[i].name);
    return text;
}

namespace {

std::string PlanProblem(const GymtrnPlanDataModel& plan) {
    const std::vector<InputType>& inputs = plan.m_InputListData.m_InputType;
    if (inputs.empty()) return "a plan without inputs";
    if (std::ssize(inputs) > GymtrnPlanLevelDataModel::MAX_INPUTS) return "a plan with more inputs than two rows";
    for (size_t i = 0; i < inputs.size(); ++i) {
        if (inputs[i] == InputType::None) return "an input of none";
        // In a list of three, a long tap at index 2 passes and one at index 1 is refused.
        if (inputs[i] == InputType::LongTap && i + 1 < inputs.size()) return "a long tap before the last input";
    }
    // An empty action list passes; only an action that is present needs a motion.
    for (const GymtrnActionDataModel& action : plan.m_ActionListData.m_ActionList) {
        if (action.m_ActionData.empty()) return "an action without a motion";
    }
    return {};
}

}  // namespace

std::string GymtrnPlanLevelDataModel::Problem() const {
    // Comes first because the loop below indexes the levels unchecked. Tables beyond the fourth
    // are accepted and not looked at.
    if (m_LevelTable.size() < LEVEL_COUNT) return fmt::format("{} plan levels of {}", m_LevelTable.size(), LEVEL_COUNT);
    if (m_BonusInputList.empty()) return "no bonus inputs";
    if (std::ranges::find(m_BonusInputList, InputType::None) != m_BonusInputList.end()) return "a bonus input of none";
    for (int level = 0; level < LEVEL_COUNT; ++level) {
        const PlanLevelTable& table = m_LevelTable[level];
        if (table.m_Table.empty()) return fmt::format("plan level {} has no plans", level);
        for (size_t i = 0; i < table.m_Table.size(); ++i) {
            if (std::string problem = PlanProblem(table.m_Table[i]); !problem.empty())
                return fmt::format("plan level {}, plan {}: {}", level, i, problem);
        }
    }
    return {};
}

}  // namespace App::Sports::Gymtrn
