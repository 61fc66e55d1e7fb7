#pragma once

#include "app/quest/common/quest_debug_menu.h"

/// The quiz's development switches, on its page "Quiz". Each reads false unless the page is installed.
namespace App::Sequence::QuestQuiz::QuizDebugMenu {

/// Installs the switches with the given record, or a new one; nothing when installed already.
void AddDebugMenu(std::optional<Quest::QuestDebugMenu::DebugQuizBootInfo> debugQuizBootInfo = std::nullopt);
void RemoveDebugMenu();

bool enableAllQuestions();
bool enableNeverEnding();
bool enableNoLimitTime();
bool enableShowQuestionId();

}  // namespace App::Sequence::QuestQuiz::QuizDebugMenu
