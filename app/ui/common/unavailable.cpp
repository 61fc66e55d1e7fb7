#include "app/ui/common/unavailable.h"

#include "app/ui/common/windows/ui_window_dialog.h"

namespace App::Unavailable {
namespace {

constexpr int TEXT_NOT_AVAILABLE = 901090;

// clang-format off
constexpr std::string_view NAMES[] = {
    "Collection",
    "CollectionBGM",
    "FriendList",
    "RankingList",
    "ChallengeLetterBox",
    "AccountTakeover",
    "TestAutoSports",

    "QuestPelmanism",
    "QuestElectronicLock",
    "QuestQuiz",
    "QuestJumpHopper",
    "QuestLineDefense",
    "QuestCraneGame",

    "Athljn",
    "Athjan",
    "Athdin",
    "Tabsin",
    "Badsin",
    "Fenein",
    "Karinn",
    "Spocln",
    "Cycbmn",
    "Gymtrn",
    "Aqudvn",
    "Shotrn",
    "Arcinn",
};
// clang-format on

std::set<std::string, std::less<>> s_Admitted;
const ResetHook s_Reset([] { s_Admitted.clear(); });

}  // namespace

bool Contains(std::string_view name) {
    return std::ranges::find(NAMES, name) != std::end(NAMES) && !s_Admitted.contains(name);
}

void Admit(std::string_view name) {
    s_Admitted.emplace(name);
}

bool Refuse(std::string_view name, Callback<> onClosed) {
    if (!Contains(name)) return false;
    UI::Common::UIWindowDialogController::Show(
        {.textMessage = GetText(TEXT_NOT_AVAILABLE), .onClosed = std::move(onClosed)});
    return true;
}

}  // namespace App::Unavailable
