#pragma once

#include "app/sequence/collection/collection_screen.h"
#include "app/ui/collection_interchange_mark/interchange_mark_info.h"

namespace App::UI::CollectionInterchangeMark {
class UICollectionInterchangeMarkController;
struct ListViewItemData;
}  // namespace App::UI::CollectionInterchangeMark

namespace App::Sequence {

/// The team marks by region. Every mark counts as held, none is new and every gift counts as received, since marks
/// and gifts would come from other players through the server.
class CollectionInterchangeMark : public CollectionScreen {
    REFLECT(CollectionInterchangeMark, CollectionScreen)

public:
    using InteractionMarkInfo = CollectionInterchangeMarkParts::InteractionMarkInfo;
    using BonusGiftInfo = CollectionInterchangeMarkParts::BonusGiftInfo;

    void Bootstrap(const Fwk::SequenceParameters& parameters, bool forward) override;
    void GetInteractionMarksAsync(Callback<> onFinish);
    void Back();
    /// Sends nothing, and fails at once.
    void ReceiveRewards(int bonusGiftId, Callback<> onSuccess, Callback<> onFailure);

private:
    Task Setup() override;
    Task ShowNewMarks();
    void OnClickIcon(std::shared_ptr<UI::CollectionInterchangeMark::ListViewItemData> data);
    void OnClickReceiveGift();
    void ReceiveGift();

    std::vector<InteractionMarkInfo> m_InteractionMarkInfos;
    std::optional<BonusGiftInfo> m_BonusGiftInfo;
    Ref<UI::CollectionInterchangeMark::UICollectionInterchangeMarkController> m_View;
};

}  // namespace App::Sequence
