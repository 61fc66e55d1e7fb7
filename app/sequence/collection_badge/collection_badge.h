#pragma once

#include "app/sequence/collection/collection_screen.h"

namespace App::UI::CollectionBadge {
class UICollectionBadgeController;
struct ListViewItemData;
}  // namespace App::UI::CollectionBadge

namespace App::Sequence {

/// The badges, from the hub or from the profile. The one equipped here shows in the header at once and is saved on
/// leaving, only when it changed.
class CollectionBadge : public CollectionScreen {
    REFLECT(CollectionBadge, CollectionScreen)

public:
    void Bootstrap(const Fwk::SequenceParameters& parameters, bool forward) override;
    void Back();

private:
    Task Setup() override;
    void GetBadgeIdsAsync();
    /// Shows the badges earned since the last visit, if any, until the window closes.
    Task ShowWindowNewItems();
    void OnClickIcon(const std::shared_ptr<UI::CollectionBadge::ListViewItemData>& data);

    bool m_ForChangingPlayerIcon = false;
    int m_CurrentIconId = -1;
    int m_CurrentItemCount = 0;
    int m_MaxItemCount = 0;
    std::vector<std::shared_ptr<UI::CollectionBadge::ListViewItemData>> m_ListViewItemData;
    Ref<UI::CollectionBadge::UICollectionBadgeController> m_View;
};

}  // namespace App::Sequence
