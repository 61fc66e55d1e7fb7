/*
 * Runs the hub screen that leads to the single collections and shows how full each one is. Setup
 * awaits the notification organizer's check before it builds the view, since the buttons take
 * their owned counts and new marks from that organizer and their totals from master data. A click
 * is looked up in a table by button type, refused if the target is unavailable, and otherwise led
 * through a fade to the next sequence. Both ways out share m_Decided, so only the first request is
 * acted on.
 */
#include "app/sequence/collection/collection.h"

#include "app/data/alias/bgm_alias.h"
#include "app/data/alias/character_alias.h"
#include "app/data/master_data_manager.h"
#include "app/general/app_fade.h"
#include "app/general/notification/notification_organizer.h"
#include "app/sound/cri_sound_manager.h"
#include "app/ui/collection/ui_collection.h"
#include "app/ui/common/common_ui_organizer.h"
#include "app/ui/common/ui_common_tips.h"
#include "app/ui/common/unavailable.h"
#include "engine/core/asset_requests.h"
#include "engine/scene/template.h"
#include "schema/master_data/character.pb.h"

namespace App::Sequence {
namespace {

using UI::Collection::CollectionButtonType;
using UI::Collection::UICollectionController;

const AssetAddress UI_COLLECTION_PATH = AssetAddress::Of<Template>("Prefabs/UI/Collection/UICollection");

constexpr int TEXT_SP_ACTION = 4220, TEXT_BADGE = 2420, TEXT_TITLE = 2820, TEXT_MARK = 2710, TEXT_STORY = 4210,
              TEXT_BGM = 1270, TEXT_ITEM = 1940;

// One button's target: the sequence to ask for and whether it is stacked on the hub.
struct Entry {
    const char* sequenceName;
    bool stack;
};

/// By `CollectionButtonType`. The item screen comes back by asking for the hub by name.
constexpr Entry ENTRIES[] = {
    {"CollectionSpAction", true},        {"CollectionBadge", true}, {"CollectionTitle", true},
    {"CollectionInterchangeMark", true}, {"CollectionStory", true}, {"CollectionBGM", true},
    {"CollectionItem", false},
};

}  // namespace

REGISTER(Collection);

// Of(3, 12) gives "3/12" and 0.25. The casts keep the division from being cut down to a whole
// number, and the test on the total keeps out a division by zero.
CollectionProgress CollectionProgress::Of(int owned, int total) {
    return {fmt::format("{}/{}", owned, total), total > 0 ? static_cast<float>(owned) / static_cast<float>(total) : 0};
}

// The set counts an action once even when several rows name it: rows with 11, 12, 0 and 12, 13, 0
// give 3. An id of 0 is an empty slot.
int Collection::CountSpActions() {
    std::set<int> ids;
    for (const auto& record : MasterDataManager::instance().characterParameter().records()) {
        if (record.characterid() == static_cast<int>(CharacterAlias::Id::Ostrel)) continue;
        for (const int id : {record.spactionid1(), record.spactionid2(), record.spactionid3()})
            if (id != 0) ids.insert(id);
    }
    return static_cast<int>(ids.size());
}

CollectionProgress Collection::GetSpActionProgress() {
    return CollectionProgress::Of(NotificationOrganizer::instance().collectionTopSpActionCount(), CountSpActions());
}

CollectionProgress Collection::GetProfileIconProgress() {
    return CollectionProgress::Of(NotificationOrganizer::instance().collectionTopBadgesCount(),
                                  MasterDataManager::instance().profileIcon().count());
}

CollectionProgress Collection::GetInteractionMarkProgress() {
    return CollectionProgress::Of(NotificationOrganizer::instance().collectionTopInteractionMarksCount(),
                                  MasterDataManager::instance().zorCode().count());
}

CollectionProgress Collection::GetPopularNameProgress() {
    return CollectionProgress::Of(NotificationOrganizer::instance().collectionTopAliasCount(),
                                  MasterDataManager::instance().alias().count());
}

Task Collection::Setup() {
    const auto tips = UI::Common::CommonUIOrganizer::instance().tips();
    tips->SetActive(true);
    CRISoundManager::instance().PlayBGM(BgmAlias::Id::BGM_MENU_COMMON, false);
    co_await NotificationOrganizer::instance().CheckCollectionTopNew();
    co_await CreateUI();
    // The screen reports itself ready only after the tips' timer has run out, however quickly the
    // view was built.
    co_await Until([tips] { return tips->IsTimeoutLimitTimer(); });
    m_Initialized = true;
}

Task Collection::CreateUI() {
    co_await UIOrganizer::CreateInto(m_UICollection, UI_COLLECTION_PATH, UILayerOrganizer::Default);
    m_UICollection->onClickButtonBack() = Bind(this, &Collection::GoHomeSequence);
    SetupButtons();
    m_UICollection->onClickButton = Bind(this, &Collection::OnClickButton);
}

void Collection::SetupButtons() {
    const auto& notices = NotificationOrganizer::instance();
    const CollectionProgress spActions = GetSpActionProgress(), badges = GetProfileIconProgress(),
                             marks = GetInteractionMarkProgress(), titles = GetPopularNameProgress();
    const auto setup = [this](CollectionButtonType type, int textId, const CollectionProgress& progress, bool isNew) {
        m_UICollection->SetupButton(type, GetText(textId), progress.text, progress.ratio, isNew);
    };
    setup(CollectionButtonType::SpAction, TEXT_SP_ACTION, spActions, notices.IsCollectionTopSpActionsNew());
    setup(CollectionButtonType::InteractionMark, TEXT_MARK, marks, notices.IsCollectionTopInteractionMarksNew());
    // Items, music and stories have no progress to show: the empty value gives no text and a ratio
    // of 0, and they are not marked new.
    setup(CollectionButtonType::Item, TEXT_ITEM, {}, false);
    setup(CollectionButtonType::ProfileIcon, TEXT_BADGE, badges, notices.IsCollectionTopBadgesNew());
    setup(CollectionButtonType::PopularName, TEXT_TITLE, titles, notices.IsCollectionTopAliasNew());
    setup(CollectionButtonType::BGM, TEXT_BGM, {}, false);
    setup(CollectionButtonType::Story, TEXT_STORY, {}, false);
}

void Collection::OnClickButton(CollectionButtonType type) {
    // The enum value is the index, so the table must keep the enum's order.
    const Entry& entry = ENTRIES[static_cast<int>(type)];
    // Asked before Leave, so that a refusal does not set m_Decided and the other buttons go on
    // working.
    if (Unavailable::Refuse(entry.sequenceName)) return;
    Leave(entry.sequenceName, entry.stack);
}

void Collection::Leave(std::string sequenceName, bool stack) {
    // The exchange returns the old value, so the first call passes and later ones stop here.
    if (std::exchange(m_Decided, true)) return;
    // The name is captured by value because the callback may run after this call has returned.
    AppFade::Out(Bind(this, [sequenceName, stack] { sequences().RequestChange(sequenceName, stack, false); }));
}

void Collection::GoHomeSequence() {
    if (std::exchange(m_Decided, true)) return;
    AppFade::OutWithBgmFade([] { sequences().RequestChange("HomeSequence", true, false); });
}

}  // namespace App::Sequence
