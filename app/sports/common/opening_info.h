#pragma once

#include "app/ui/sports/parts/opening_panels.h"

namespace App::Sports::UIUtilities {

/// Fills and shows the panel that this match opens with, if any, until `tweenGroup` has finished. Either may be absent.
void SetOpeningInfo(Ref<UI::Sports::Parts::UISportsChallengerInfoController> challenger,
                    Ref<UI::Sports::Parts::UISportsConsecutiveBattleInfoController> consecutiveBattle,
                    Ref<Fwk::TweenGroup> tweenGroup);

}  // namespace App::Sports::UIUtilities
