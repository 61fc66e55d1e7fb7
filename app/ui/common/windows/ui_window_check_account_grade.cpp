/*
 * Registers the account grade window, which is implemented in its header.
 */
#include "app/ui/common/windows/ui_window_check_account_grade.h"

namespace App::UI::Common {

REGISTER(UIWindowCheckAccountGradeController);

}  // namespace App::UI::Common
