#pragma once

#include "app/sports/common/sports_debug_page.h"
#include "framework/core/game_object_organizer.h"

namespace App::Sports::Aqudvn {

/// The page for looking at the high-diving stadium: the divers, their animation and the waters on and off, the
/// aiming shot, and test rings and springs in front of the camera. It changes nothing of the rules.
struct AqudvnDebugSwitches {
    void Build(DebugMenu::SwitchPage& page);
};

class AqudvnDebugMenu : public SportsDebugPage<AqudvnDebugSwitches> {
public:
    using SportsDebugPage::SportsDebugPage;

    static AqudvnDebugMenu& instance();

    /// Keeps `count` test objects of `path` in a row before the course.
    static void SetTestObjects(std::vector<Fwk::GameObjectOrganizer::HandlePtr>& list, std::string_view path, int count,
                               float height);
    static void ReleaseTestObjects();
};

}  // namespace App::Sports::Aqudvn
