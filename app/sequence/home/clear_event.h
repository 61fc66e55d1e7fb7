#pragma once

#include "app/data/save_data/app_save_data_utility.h"

namespace App::Home {

/// What a clear has still to show on the map. It is saved, so an interrupted celebration goes on where it was.
enum class ClearStep { Before, Move, OtherArea, After };

inline ClearStep GetClearStep() {
    return ClearStep{AppSaveDataUtility::GetEventGuideId(EventGuideId::ClearStageAfter)};
}

/// Saves the Home record.
inline void SetClearStep(ClearStep step) {
    AppSaveDataUtility::SetEventGuideId(EventGuideId::ClearStageAfter, ToInt(step));
}

}  // namespace App::Home
