#pragma once

#include "app/sequence/home/home_constants.h"

namespace App::Home::HomeUtility {

/// The stage that raises a guide, or 0. With `beforeOnly`, only one that does so before its match.
int GetEventGuideStageId(EventGuideId eventGuideId, bool beforeOnly);
/// Raises the guides of a stage that have no status yet.
void CheckEventGuideId(int stageId);
/// Marks the guides of a stage as over.
void DebugCheckEventGuideId(int stageId);
/// Makes the map show the area's progress after the first area's boss.
void ForceOpenAreaProgressWindow(int stageId);

}  // namespace App::Home::HomeUtility

namespace App {
namespace HomeUtility = Home::HomeUtility;
}
