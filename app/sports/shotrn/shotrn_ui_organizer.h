#pragma once

#include "app/sports/common/event_ui_organizer.h"
#include "app/sports/shotrn/shotrn_layout.h"
#include "app/sports/shotrn/shotrn_world_parts.h"
#include "app/ui/sports/parts/input_guide.h"

namespace App::Sports::Shotrn {

class ShotrnGameMetaDataManager;
class ShotrnSpecialManager;

/// Loads the clay-shooting HUD, ties it to the match data and the special gauge, and keeps its parts.
class ShotrnUIOrganizer : public EventUIOrganizer {
public:
    using Layout = UI::Sports::Layout::UILayoutShotrnController;

    /// The part pools are made before it ends.
    Task Create(ShotrnGameMetaDataManager& metaDataManager, ShotrnSpecialManager& spManager);
    void Release() override;

    Ref<Layout> layout;
    Ref<UI::Sports::Parts::UISportsInputController> inputNavi;
    Ref<UI::Sports::Parts::UISportsShotrnAimController> aim;
    Ref<UI::Sports::Parts::UISportsShotrnPointController> point;
    Ref<UI::Sports::Parts::UISportsShotrnSimulateLineController> simulate;
    Ref<UI::Sports::Parts::UISportsShotrnTargetController> target;

private:
    void InitializeUI();
};

}  // namespace App::Sports::Shotrn
