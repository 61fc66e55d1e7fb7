/*
 * Fills the declared strings from build macros; both package identifiers take the same macro, so
 * the two are equal.
 */
#include "app/general/app_info.h"

#include "app_info_settings.h"

namespace App::AppInfo {

const std::string timestamp = KELVARO_BUILD_TIME;
const std::string identifier = KELVARO_PACKAGE_ID;
const std::string google_identifier = KELVARO_PACKAGE_ID;
const std::string japanIdentifierPart = KELVARO_PACKAGE_PART_JAPAN;
const std::string usaIdentifierPart = KELVARO_PACKAGE_PART_USA;

}  // namespace App::AppInfo
