#pragma once

#include "framework/prelude.h"

/// The development pages of the quests: a list that starts a quest with boot options, and the switches of the running
/// one. Without the debug menu nothing is added, and every query leaves its argument as it is.
namespace App::Quest::QuestDebugMenu {

inline constexpr const char* QUEST_DEBUG_BOOTSTRAP_NAME = "DebugBoot";

/// What a debug boot of the quiz asks of it, under the parameter key "DebugBoot".
struct DebugQuizBootInfo {
    bool enableAllQuestions = false;
    bool enableNeverEnding = false;
    bool enableShowQuestionId = false;
    bool enableNoTimeLimit = false;
};

void AddBootDebugMenu();
void RemoveBootDebugMenu();
void AddCommonDebugMenu();
/// Clears the switches, and removes the page.
void RemoveCommonDebugMenu();
bool valid();

void TryIfForceWin(const Callback<>& onAction);
void TryIfForceLose(const Callback<>& onAction);
void SetForceTutorial(bool& tutorialMode);
void SetAutoRetry(bool& isRetry);
void SetVariation(int& variation);

}  // namespace App::Quest::QuestDebugMenu
