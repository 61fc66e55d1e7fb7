#include "app/ui/common/unavailable.h"

#include "app/ui/common/windows/ui_window_dialog.h"

namespace App::Unavailable {
namespace {

constexpr int TEXT_NOT_AVAILABLE = 901090;
/// Guides already send players to the collection, so it says what becomes of what they collect meanwhile.
constexpr int TEXT_COLLECTION_LATER = 901091;

int MessageOf(std::string_view name) {
    return name.starts_with("Collection") && name != "CollectionBGM" ? TEXT_COLLECTION_LATER : TEXT_NOT_AVAILABLE;
}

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
        {.textMessage = GetText(MessageOf(name)), .onClosed = std::move(onClosed)});
    return true;
}

}  // namespace App::Unavailable
