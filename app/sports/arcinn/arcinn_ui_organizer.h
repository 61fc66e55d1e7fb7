#pragma once

#include "app/sports/common/effect/effect_table.h"
#include "app/sports/common/event_ui_organizer.h"
#include "app/ui/sports/layout/arcinn_layout.h"

namespace App::Sports::Arcinn {

/// The effects that are loaded ahead of the match.
struct ArcinnEffectCache {
    static std::span<const EffectTable::ID> Table();
};

/// Loads the archery HUD and keeps the parts that the event talks to.
class ArcinnUIOrganizer : public EventUIOrganizer {
public:
    using Layout = UI::Sports::Layout::UILayoutArcinnController;

    Task Create();
    /// Shows or hides the whole layout.
    void SetActive(bool active);

    Ref<Layout> layout;
    Ref<UI::Sports::Parts::UISportsInputController> inputNavi;
    Ref<UI::Sports::Layout::UISportsArcheryAimController> archeryAim;
    Ref<UI::Sports::Layout::UISportsArcherySpecialController> spShot;
    Ref<UI::Sports::Layout::UISportsArcheryInputNaviLongTouchController> archeryInput;

private:
    void InitializeUI();
};

}  // namespace App::Sports::Arcinn
