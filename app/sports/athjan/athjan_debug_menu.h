#pragma once

#include "app/sports/common/sports_debug_page.h"
#include "app/ui/common/ui_common_widgets.h"

namespace App::Sports::Athjan {

/// The switches of the javelin's debug page. A release reads each as it stands here: every throw advances the end,
/// the user throws, the start is graded by its timing, and an upward swipe steers up.
struct AthjanDebugSwitches {
    bool timeFreeze = false;
    bool loopPlay = false;
    bool throwOnlyLoop = false;
    bool autoThrow = false;
    bool debugDraw = false;
    /// How long the flight's debug shapes stay, in seconds; nought while the page is absent.
    float debugShowTime = 0;
    bool showInputView = false;
    /// `Max` grades the start by its timing.
    int forceStartLevel = int(UI::Common::EvaluationType::Max);
    bool aimVerticalReverse = false;
    bool javelinVerticalReverse = true;

    void Build(DebugMenu::SwitchPage& page);
    /// The pages "入力" and "UI", whose sliders write the live tuning of the play.
    static void AddParameterMenu(DebugMenu::SwitchPage& page);
};

class AthjanDebugMenu : public SportsDebugPage<AthjanDebugSwitches> {
public:
    using SportsDebugPage::SportsDebugPage;

    static AthjanDebugMenu& instance();
    static const AthjanDebugSwitches& switches() { return instance().values(); }
    static UI::Common::EvaluationType forceStartLevel() {
        return UI::Common::EvaluationType(std::clamp(switches().forceStartLevel, 0, 4));
    }
};

}  // namespace App::Sports::Athjan
