/*
 * Translates a quest row's type into the name of the screen that plays it; types without a case
 * share one default.
 */
#include "app/quest/common/quest_utilities.h"

namespace App::Quest::Utilities {

const char* GetSequenceName(int questType) {
    switch (questType) {
        case 2: return "QuestQuiz";
        case 3: return "QuestLineDefense";
        case 4: return "QuestJumpHopper";
        case 5: return "QuestElectronicLock";
        case 6: return "QuestCraneGame";
        default: return "QuestPelmanism";
    }
}

}  // namespace App::Quest::Utilities
