/*
 * Supplies the fee window with its confirm and warning text ids and its tag, through the wording
 * override.
 */
#include "app/ui/sports_before/ui_window_check_tp.h"

namespace App::UI::BeforeMatch {
namespace {

constexpr int TEXT_CONFIRM = 2128;
constexpr int TEXT_WARNING = 2225;

}  // namespace

REGISTER_UI(UIWindowCheckTP);

UIWindowCheckTPController::Wording UIWindowCheckTPController::wording() const {
    return {TEXT_CONFIRM, TEXT_WARNING, "<playtp>"};
}

}  // namespace App::UI::BeforeMatch
