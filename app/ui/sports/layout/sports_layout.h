#pragma once

#include "app/ui/sports/parts/announce.h"
#include "app/ui/sports/parts/opening_panels.h"

namespace App::UI::Sports::Layout {

/// What the HUD layouts of all events share: their announcements, and the opening with its panels.
class UISportsLayout : public UIBase {
    REFLECT(UISportsLayout, UIBase, FIELDS(m_NodeAnnounces, m_Announces, m_OpeningInfoNode))

public:
    /// Set by the event's UI organizer, in the matches that have them.
    Ref<Parts::UISportsChallengerInfoController> challenger;
    Ref<Parts::UISportsConsecutiveBattleInfoController> consecutiveBattle;

    Ref<GameObject> openingInfoNode() const { return m_OpeningInfoNode; }
    void SetActiveAnnounce(bool active) { m_NodeAnnounces->SetActive(active); }
    /// Ends the opening at once.
    void UIAnimationSkip();

protected:
    /// `index` is a place in the layout's own list.
    void PlayAnnounceAt(int index, Callback<> onFinish);

    std::vector<Ref<Parts::UISportsAnnounceBase>> m_Announces;

private:
    Ref<GameObject> m_NodeAnnounces, m_OpeningInfoNode;
};

}  // namespace App::UI::Sports::Layout
