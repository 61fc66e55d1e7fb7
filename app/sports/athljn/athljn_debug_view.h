#pragma once

#include "app/sports/common/sports_debug_view.h"

namespace App::Sports::Athljn {

/// The long jump's diagnostic text, shown while the debug page's `visibleDebugView` is on.
class AthljnDebugView : public SportsDebugView {
    REFLECT(AthljnDebugView, SportsDebugView)

public:
    void Initialize() { SportsDebugView::Initialize("AthljnDebugView"); }

private:
    bool IsVisible() const override;
};

}  // namespace App::Sports::Athljn
