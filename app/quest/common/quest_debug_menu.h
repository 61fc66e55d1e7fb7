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
/// The boot page's variation, for a quest that the page started: one without a quest row of its own (id 0). A quest
/// entered from the map keeps its row's variation, menu or not.
void SetVariation(int& variation, int questId);

}  // namespace App::Quest::QuestDebugMenu
