#pragma once

#include "app/sports/common/track/track_ui_organizer.h"

namespace App::Sports::Ath10n {

class Ath10nUIOrganizer : public TrackUIOrganizer {
    void CreateLayout() override { CreateUI(SportsUIResourceTable::ID::LayoutAth10n, m_Layout); }
};

}  // namespace App::Sports::Ath10n
