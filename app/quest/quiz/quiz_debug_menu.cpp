/*
 * Holds the quiz's debug switches in one static object that exists between AddDebugMenu and
 * RemoveDebugMenu. The toggles write into its record, and the four query functions read the same
 * record through Read, so a change is seen at the next query.
 */
#include "app/quest/quiz/quiz_debug_menu.h"

#include "debug/kit/debug_menu.h"

namespace App::Sequence::QuestQuiz::QuizDebugMenu {
namespace {

using Quest::QuestDebugMenu::DebugQuizBootInfo;

constexpr const char* PAGE = "Quiz";

class Implement : public Trackable {
public:
    explicit Implement(DebugQuizBootInfo info) : m_DebugQuizBootInfo(info) {}

    void AddPage() {
        // Without a menu manager the object still exists, so switches passed in at boot work even
        // though no page is drawn.
        if (!DebugMenu::Manager::isExistInstance()) return;
        // Takes a pointer to member, so one lambda serves several switches and shows the current
        // value at first.
        const auto toggle = [this](const char* label, bool DebugQuizBootInfo::* field) {
            DebugMenu::Manager::instance().AddToggle(
                PAGE, label, Bind(this, [this, field](bool on) { m_DebugQuizBootInfo.*field = on; }),
                m_DebugQuizBootInfo.*field, false);
        };
        toggle("終了しない", &DebugQuizBootInfo::enableNeverEnding);
        toggle("時間制限無し", &DebugQuizBootInfo::enableNoTimeLimit);
        toggle("クイズID表示", &DebugQuizBootInfo::enableShowQuestionId);
    }

    DebugQuizBootInfo m_DebugQuizBootInfo;
};

std::unique_ptr<Implement> s_Implement;
const ResetHook s_Reset([] { s_Implement.reset(); });

// False while nothing is installed.
bool Read(bool DebugQuizBootInfo::* field) {
    return s_Implement && s_Implement->m_DebugQuizBootInfo.*field;
}

}  // namespace

void AddDebugMenu(std::optional<DebugQuizBootInfo> debugQuizBootInfo) {
    if (s_Implement) return;
    s_Implement = std::make_unique<Implement>(debugQuizBootInfo.value_or(DebugQuizBootInfo{}));
    s_Implement->AddPage();
}

void RemoveDebugMenu() {
    if (!s_Implement) return;
    // The page goes before the object its toggles are bound to.
    if (DebugMenu::Manager::isExistInstance()) DebugMenu::Manager::instance().Remove(PAGE);
    s_Implement.reset();
}

bool enableAllQuestions() {
    return Read(&DebugQuizBootInfo::enableAllQuestions);
}

bool enableNeverEnding() {
    return Read(&DebugQuizBootInfo::enableNeverEnding);
}

bool enableNoLimitTime() {
    return Read(&DebugQuizBootInfo::enableNoTimeLimit);
}

bool enableShowQuestionId() {
    return Read(&DebugQuizBootInfo::enableShowQuestionId);
}

}  // namespace App::Sequence::QuestQuiz::QuizDebugMenu
