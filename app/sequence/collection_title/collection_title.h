#pragma once

#include "app/sequence/collection/collection_screen.h"
#include "app/ui/collection_title/title_info.h"

namespace App::UI::CollectionTitle {
class UICollectionTitleController;
struct ListViewItemData;
}  // namespace App::UI::CollectionTitle

namespace App::Sequence {
/// The titles, from the hub (all of them) or from the profile (those owned). The one chosen shows in the header at
/// once and is saved on leaving, only when it changed.
class CollectionTitle : public CollectionScreen {
    REFLECT(CollectionTitle, CollectionScreen)

public:
    void Bootstrap(const Fwk::SequenceParameters& parameters, bool forward) override;
    void Back();

private:
    Task Setup() override;
    void GetAliases();
    /// Shows the titles earned since the last visit, if any, until the window closes.
    Task ShowWindowNewItems();
    void OnClickIcon(const std::shared_ptr<UI::CollectionTitle::ListViewItemData>& data);

    bool m_ForChangingPlayerTitle = false;
    int m_CurrentAliasId = -1;
    std::vector<CollectionTitleData::TitleInfo> m_TitleInfos;
    Ref<UI::CollectionTitle::UICollectionTitleController> m_View;
};

}  // namespace App::Sequence
