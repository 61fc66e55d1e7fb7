/*
 * Lets the platform's development flag decide whether debug pages are added.
 */
#include "app/sports/common/sports_debug_page.h"

#include "engine/platform/platform.h"

namespace App::Sports {

bool IsDebugPageBuild() {
    return Platform::isDevelopment();
}

}  // namespace App::Sports
