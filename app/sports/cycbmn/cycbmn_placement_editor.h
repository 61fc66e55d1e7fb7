#pragma once

#include "framework/prelude.h"

namespace App::Sports::Cycbmn {

class CycbmnPositionParameter;

/// The course's placement editor of a development build, worked from its page: in edit mode the race stands still
/// and the view looks straight down on the user's rider; a touch on a placed object takes it away, and a touch
/// anywhere else on the ground puts an object of the chosen kind there.
class CycbmnPlacementEditor {
public:
    static void SetEditMode(bool edit);
    static bool isEditMode();
    /// Each frame of the play phase: the touches of edit mode.
    static void Update(CycbmnPositionParameter& placement);
    /// What a touch at `touch` does in edit mode.
    static void Touch(CycbmnPositionParameter& placement, Vec2 touch);
};

}  // namespace App::Sports::Cycbmn
