/*
 * Ends the opening early, hiding whichever of its two optional panels the match has, and plays
 * announcements by index after activating their common node.
 */
#include "app/ui/sports/layout/sports_layout.h"

namespace App::UI::Sports::Layout {

REGISTER(UISportsLayout);

void UISportsLayout::UIAnimationSkip() {
    Skip();
    if (challenger) challenger->SetActive(false);
    if (consecutiveBattle) consecutiveBattle->SetActive(false);
}

void UISportsLayout::PlayAnnounceAt(int index, Callback<> onFinish) {
    SetActiveAnnounce(true);
    Parts::UISportsAnnounceBase::Play(index, m_Announces, std::move(onFinish));
}

}  // namespace App::UI::Sports::Layout
