/*
 * Decides by name whether something can be entered, and shows a dialog when it cannot. Refuse asks
 * Contains, which combines the fixed rules of IsMissing with the names admitted during the run.
 */
#include "app/ui/common/unavailable.h"

#include "app/data/playable.h"
#include "app/data/sports/sports_constants.h"
#include "app/ui/common/windows/ui_window_dialog.h"

namespace App::Unavailable {
namespace {

constexpr int TEXT_NOT_AVAILABLE = 901090;

/// The screens that are not there yet. Events and quests are in `Playable`.
constexpr std::array<std::string_view, 0> SCREENS{};

bool IsMissing(std::string_view name) {
    if (std::ranges::find(SCREENS, name) != SCREENS.end()) return true;
    // A name that parses as a sport is settled here and never gets to `Playable`.
    if (const auto sport = ParseEnum<SportsAlias::Id>(name)) return !SportsConstants::IsOpen(*sport);
    return Playable::HasRow(name) && !Playable::IsPlayable(name);
}

// The transparent comparison lets a string_view be looked up without building a string.
std::set<std::string, std::less<>> s_Admitted;
const ResetHook s_Reset([] { s_Admitted.clear(); });

}  // namespace

bool Contains(std::string_view name) {
    return IsMissing(name) && !s_Admitted.contains(name);
}

void Admit(std::string_view name) {
    s_Admitted.emplace(name);
}

bool Refuse(std::string_view name, Callback<> onClosed) {
    // For an available name `onClosed` is not called, and the caller simply goes on.
    if (!Contains(name)) return false;
    UI::Common::UIWindowDialogController::Show(
        {.textMessage = GetText(TEXT_NOT_AVAILABLE), .onClosed = std::move(onClosed)});
    return true;
}

}  // namespace App::Unavailable
