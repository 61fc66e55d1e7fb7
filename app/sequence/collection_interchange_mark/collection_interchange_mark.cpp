/*
 * Shows the interchange marks and the bonus gift for collecting them. Bootstrap fills the list
 * from master data, so it is complete when Setup reports its size and passes it to the view. A
 * request for the gift goes from the click through ReceiveGift, which looks up the reward and
 * prepares its text, to ReceiveRewards. Leaving is handled by the base class.
 */
#include "app/sequence/collection_interchange_mark/collection_interchange_mark.h"

#include "app/data/alias/bgm_alias.h"
#include "app/data/master_data_manager.h"
#include "app/general/alias_organizer.h"
#include "app/sound/cri_sound_manager.h"
#include "app/ui/collection_interchange_mark/ui_collection_interchange_mark.h"
#include "engine/core/asset_requests.h"
#include "engine/core/awaited.h"
#include "engine/scene/template.h"
#include "framework/core/strings.h"
#include "schema/master_data/account.pb.h"

namespace App::Sequence {
namespace {

const AssetAddress UI_PATH =
    AssetAddress::Of<Template>("Prefabs/UI/CollectionInterchangeMark/UICollectionInterchangeMark");
constexpr int TEXT_GIFT_RECEIVED = 4440;

}  // namespace

REGISTER(CollectionInterchangeMark);

void CollectionInterchangeMark::Bootstrap(const Fwk::SequenceParameters&, bool) {
    GetInteractionMarksAsync({});
}

// Despite the callback, all the work is done before it returns. Clearing first keeps a repeated
// call from doubling the list.
void CollectionInterchangeMark::GetInteractionMarksAsync(Callback<> onFinish) {
    m_InteractionMarkInfos.clear();
    for (const auto& row : MasterDataManager::instance().friendshipMark().records())
        m_InteractionMarkInfos.push_back({.zorId = row.id()});
    m_BonusGiftInfo = BonusGiftInfo(0, 0);
    onFinish();
}

Task CollectionInterchangeMark::Setup() {
    CRISoundManager::instance().PlayBGM(BgmAlias::Id::BGM_MENU_COMMON, false);
    co_await UIOrganizer::CreateInto(m_View, UI_PATH, UILayerOrganizer::Default);
    // Awaited before the view is filled, so the organizer has dealt with the count by the time the
    // marks appear.
    co_await AliasOrganizer::instance().CheckInteractionMarkCountWithNetwork(
        static_cast<int>(m_InteractionMarkInfos.size()));
    m_View->Setup(m_InteractionMarkInfos);
    m_View->SetupReceiveSetting(*m_BonusGiftInfo);
    m_View->onClickReceiveRewards = Bind(this, &CollectionInterchangeMark::OnClickReceiveGift);
    m_View->onClickIcon = Bind(this, &CollectionInterchangeMark::OnClickIcon);
    m_View->onClickBack = Bind(this, &CollectionInterchangeMark::Back);
    m_Initialized = true;
    // Comes after m_Initialized, since it may wait for the player to close a window.
    co_await ShowNewMarks();
}

Task CollectionInterchangeMark::ShowNewMarks() {
    std::vector<InteractionMarkInfo> fresh;
    // The member itself serves as the test, so just the marks flagged as new are copied, in list
    // order.
    std::ranges::copy_if(m_InteractionMarkInfos, std::back_inserter(fresh), &InteractionMarkInfo::isNew);
    if (fresh.empty()) co_return;
    Awaited<> closed;
    UI::CollectionInterchangeMark::UICollectionInterchangeMarkController::ShowNewItems(fresh, closed.callback());
    co_await closed;
}

void CollectionInterchangeMark::OnClickIcon(std::shared_ptr<UI::CollectionInterchangeMark::ListViewItemData> data) {
    // A click without data, or one during the way out, is ignored.
    if (m_Decided || !data) return;
    data->CheckNew();
}

void CollectionInterchangeMark::OnClickReceiveGift() {
    if (!m_Decided) ReceiveGift();
}

void CollectionInterchangeMark::ReceiveGift() {
    // Needs the gift info that Bootstrap sets, and stops when there is nothing left to receive.
    if (!m_BonusGiftInfo || m_BonusGiftInfo->alreadyReceivedAll) return;
    const auto* gift = MasterDataManager::instance().bonusGiftReward()[m_BonusGiftInfo->bonusGiftId];
    if (!gift) return;
    // With 10 marks in the row, the tag in the text becomes "10".
    const std::string description =
        Fwk::ReplaceAll(GetText(TEXT_GIFT_RECEIVED), "<gift_count>", std::to_string(gift->friendshipmarknum()));
    // Copied out, so that the callback holds plain values and not the pointer to the row.
    const int badge = gift->profileiconid();
    ReceiveRewards(m_BonusGiftInfo->bonusGiftId,
                   Bind(this, [this, badge, description] { m_View->OpenReceiveInfo({badge}, description, {}); }), {});
}

// The success callback is not called, so the window that ReceiveGift prepares stays closed.
void CollectionInterchangeMark::ReceiveRewards(int, Callback<>, Callback<> onFailure) {
    onFailure();
}

void CollectionInterchangeMark::Back() {
    LeaveDroppingNewMarks();
}

}  // namespace App::Sequence
