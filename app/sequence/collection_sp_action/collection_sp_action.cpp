/*
 * Lets the player view each character's special actions and master them for TP and materials.
 * Setup builds the windows, then the detail rows per unlocked character, then the list of playable
 * characters, which is derived from those rows. A click leads from list to detail and on to a
 * confirmation, or to a notice for Tavrin, who cannot buy. Master pays, saves and brings the
 * cached rows and counts up to date. Counts come from the save until m_Initialized is set and from
 * the cached list afterwards, so both must be kept in step.
 */
#include "app/sequence/collection_sp_action/collection_sp_action.h"

#include "app/data/alias/bgm_alias.h"
#include "app/data/alias/character_alias.h"
#include "app/data/campaign/home_constants.h"
#include "app/data/character_data_utility.h"
#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/data/sports_data_utility.h"
#include "app/general/app_fade.h"
#include "app/general/notification/notification_organizer.h"
#include "app/sound/character_voice.h"
#include "app/sound/cri_sound_manager.h"
#include "app/sound/sound_voice.h"
#include "app/ui/collection/sp_action/ui_collection_sp_action.h"
#include "app/ui/collection/sp_action/ui_window_get_sp_action_popup.h"
#include "app/ui/collection/sp_action/ui_window_master_sp_action.h"
#include "app/ui/common/common_ui_organizer.h"
#include "app/ui/common/notification_window.h"
#include "app/ui/common/ui_common_header.h"
#include "engine/core/asset_requests.h"
#include "engine/core/awaited.h"
#include "engine/scene/template.h"
#include "framework/core/strings.h"
#include "schema/master_data/character.pb.h"
#include "schema/master_data/sp_action.pb.h"
#include "schema/master_data/stage.pb.h"

namespace App::Sequence {
namespace {

namespace Save = AppSaveDataUtility;
using namespace UI::Collection;
using Guide = Home::HomeConstants::EventGuideId;
using TextType = MasterSpActionConfirmationTextType;
using NoticeText = MasterSpActionNoticeTextType;

const AssetAddress UI_LIST = AssetAddress::Of<Template>("Prefabs/UI/Collection/SpAction/UICollectionSpAction");
const AssetAddress UI_DETAIL = AssetAddress::Of<Template>("Prefabs/UI/Collection/SpAction/UIWindowSpActionDetail");
const AssetAddress UI_CONFIRMATION =
    AssetAddress::Of<Template>("Prefabs/UI/Collection/SpAction/UIWindowMasterSpActionConfirmation");
const AssetAddress UI_NOTICE =
    AssetAddress::Of<Template>("Prefabs/UI/Collection/SpAction/UIWindowMasterSpActionNotice");
const AssetAddress UI_POPUP = AssetAddress::Of<Template>("Prefabs/UI/Collection/SpAction/UIWindowGetSpActionPopup");
// The detail, confirmation, notice and popup windows share this layer.
constexpr int WINDOW_LAYER = 1;

constexpr int TAVRIN = static_cast<int>(CharacterAlias::Id::Tavrin);
constexpr int TEXT_POPUP_TITLE = 1720, TEXT_OWNED = 3180, TEXT_HOW_TAVRIN_GETS = 3190;
constexpr int TEXT_FIRST_TITLE = 5821, TEXT_FIRST_MESSAGE = 5822, TEXT_FIRST_DETAIL_TITLE = 5823,
              TEXT_FIRST_DETAIL_MESSAGE = 5824;
// Opens the colour put around an amount that falls short; it needs END_RED after the number.
constexpr const char* RED = "<color=#ff0000>";
constexpr const char* END_RED = "</color>";

// One material that an action costs, and how many of it.
struct MaterialNeed {
    int id = 0;
    int count = 0;
};

/// The slots with an amount, in slot order.
std::vector<MaterialNeed> NeedsOf(const masterData::spActionRecord& action) {
    // The record keeps its six slots as separate fields; the array makes them loopable.
    const std::array<MaterialNeed, 6> slots = {{
        {action.conditionmaterialid1(), action.conditionmaterialnum1()},
        {action.conditionmaterialid2(), action.conditionmaterialnum2()},
        {action.conditionmaterialid3(), action.conditionmaterialnum3()},
        {action.conditionmaterialid4(), action.conditionmaterialnum4()},
        {action.conditionmaterialid5(), action.conditionmaterialnum5()},
        {action.conditionmaterialid6(), action.conditionmaterialnum6()},
    }};
    std::vector<MaterialNeed> needs;
    // Amounts of 3, 0 and 2 give two needs, so a position in the result is not a slot number.
    for (const MaterialNeed& slot : slots)
        if (slot.count != 0) needs.push_back(slot);
    return needs;
}

/// A material kind that the save does not hold counts as none held.
int HeldMaterial(int materialId) {
    // A need for a kind outside the range can therefore not be met as long as its amount is above
    // 0.
    return materialId >= 1 && materialId <= SaveRecords::MATERIAL_TYPES ? Save::GetMaterialCount(materialId) : 0;
}

/// Each of the character's special actions once, with the sport of the first row that names it.
std::vector<std::pair<int, int>> ActionsOf(int characterId) {
    // A vector and not a map, so that the actions stay in table order. If sport 1 names 11 and 12
    // and sport 2 names 12 and 13, the result is (1, 11), (1, 12), (2, 13).
    std::vector<std::pair<int, int>> actions;  // sport, action
    for (const auto& row : MasterDataManager::instance().characterParameter().records()) {
        if (row.characterid() != characterId) continue;
        for (const int id : {row.spactionid1(), row.spactionid2(), row.spactionid3()}) {
            if (id != 0 && std::ranges::find(actions, id, &std::pair<int, int>::second) == actions.end())
                actions.emplace_back(row.sportsid(), id);
        }
    }
    return actions;
}

// Picks the name or the description of the action; an unknown id gives an empty string.
std::string TextOfAction(int spActionId, bool name) {
    const auto* action = MasterDataManager::instance().spAction()[spActionId];
    return action ? GetText(name ? action->nametextid() : action->actiontextid()) : std::string{};
}

}  // namespace

REGISTER(CollectionSpAction);

// Has two sources. Before m_Initialized is set it counts from master data and the save, which is
// how the cached list gets its numbers in the first place; afterwards it reads that list.
void CollectionSpAction::SetSpActionCount(int characterId, int& masteredCount, int& maxCount) const {
    // Zeroed first, so that a character who is not in the list ends up with 0 of 0.
    masteredCount = maxCount = 0;
    if (m_Initialized) {
        const auto found =
            std::ranges::find(m_CollectionSpActionData, characterId, &CollectionSpActionData::characterId);
        if (found == m_CollectionSpActionData.end()) return;
        masteredCount = found->m_MasteredSpActionCount;
        maxCount = found->m_MaxSpActionCount;
        return;
    }
    for (const auto& [sport, id] : ActionsOf(characterId)) {
        ++maxCount;
        if (Save::IsUnlockSpAction(id)) ++masteredCount;
    }
}

// Two mastered out of five give "2/5".
std::string CollectionSpAction::GetSpActionCountText(int characterId) const {
    int mastered = 0, total = 0;
    SetSpActionCount(characterId, mastered, total);
    return fmt::format("{}/{}", mastered, total);
}

int CollectionSpAction::GetSpActionMasteredCount(int characterId) const {
    int mastered = 0, total = 0;
    SetSpActionCount(characterId, mastered, total);
    return mastered;
}

// The price depends on how many actions the character has mastered, not on which action is bought,
// so it has to be worked out anew after each purchase.
int CollectionSpAction::GetSpActionCostTp(int characterId) const {
    return NotificationOrganizer::GetCostTp(GetSpActionMasteredCount(characterId));
}

// Tells whether TP and materials suffice. Apart from Tavrin, it also leaves the character's price
// in m_BuySpActionCostTp, so after a run over several characters the member holds the price of the
// last one checked.
bool CollectionSpAction::IsEnableBuySpAction(int characterId, int spActionId) {
    if (characterId == TAVRIN) return false;
    m_BuySpActionCostTp = GetSpActionCostTp(characterId);
    if (Save::GetToken() < m_BuySpActionCostTp) return false;
    const auto* action = MasterDataManager::instance().spAction()[spActionId];
    if (!action) return false;
    // An action without needs passes, which leaves TP as its only cost.
    return std::ranges::all_of(NeedsOf(*action),
                               [](const MaterialNeed& need) { return HeldMaterial(need.id) >= need.count; });
}

// Builds rows for unlocked characters alone. It needs m_UnlockCharacterIds to be filled, and the
// affordability test inside it takes its counts from the save during Setup.
void CollectionSpAction::InitializeSpActionDetailRowData() {
    m_SpActionDetailRowData.clear();
    for (const int characterId : m_UnlockCharacterIds) {
        // Creates the entry even for a character without actions, who then has an empty list.
        std::vector<SpActionDetailData>& list = m_SpActionDetailRowData[characterId];
        for (const auto& [sport, id] : ActionsOf(characterId)) {
            SpActionDetailData data{.m_SportsId = sport, .m_SpActionId = id, .m_CharacterId = characterId};
            data.m_IsMastered = Save::IsUnlockSpAction(id);
            // The cheap tests come first, so price and materials are looked up just for actions
            // that are still open.
            data.m_EnableMaster = characterId != TAVRIN && !data.m_IsMastered && IsEnableBuySpAction(characterId, id);
            list.push_back(data);
        }
    }
}

// Runs after InitializeSpActionDetailRowData, whose rows decide whether a character has something
// to master.
void CollectionSpAction::InitializeCollectionSpActionData() {
    m_CollectionSpActionData.clear();
    for (const auto& row : MasterDataManager::instance().character().records()) {
        if (row.isplayable() == 0) continue;
        // Points into master data and does not copy the row, so the records must stay in place
        // while the list is used.
        CollectionSpActionData data{.m_CharacterRecord = &row};
        data.m_Unlocked = std::ranges::find(m_UnlockCharacterIds, row.id()) != m_UnlockCharacterIds.end();
        // Looked up with find, so that a locked character does not gain an empty entry in the map.
        const auto details = m_SpActionDetailRowData.find(row.id());
        data.m_EnableMaster = details != m_SpActionDetailRowData.end() &&
                              std::ranges::any_of(details->second, &SpActionDetailData::m_EnableMaster);
        // Works because m_Initialized is still false during Setup. Once it is set, this would
        // search the very list being rebuilt and find no entry for the character.
        SetSpActionCount(row.id(), data.m_MasteredSpActionCount, data.m_MaxSpActionCount);
        // After any of equal priority, so that those keep the table's order.
        const auto at =
            std::ranges::upper_bound(m_CollectionSpActionData, row.listpriority(), {},
                                     [](const auto& entry) { return entry.m_CharacterRecord->listpriority(); });
        m_CollectionSpActionData.insert(at, data);
    }
}

// TP and materials are shared by all characters, so one purchase can put any other action out of
// reach; hence every row is tested again. The counts must be raised beforehand, because the price
// is taken from them.
void CollectionSpAction::ReloadEnableMaster() {
    for (auto& [characterId, list] : m_SpActionDetailRowData) {
        for (SpActionDetailData& data : list)
            data.m_EnableMaster = !data.m_IsMastered && IsEnableBuySpAction(characterId, data.m_SpActionId);
    }
    // A character is marked as soon as one of the rows can be mastered, so the rows have to be
    // done first.
    for (CollectionSpActionData& data : m_CollectionSpActionData) {
        const auto details = m_SpActionDetailRowData.find(data.characterId());
        data.m_EnableMaster = details != m_SpActionDetailRowData.end() &&
                              std::ranges::any_of(details->second, &SpActionDetailData::m_EnableMaster);
    }
    m_UICollectionSpAction->Initialize(m_CollectionSpActionData);
    m_UICollectionSpAction->RefreshScrollView();
}

// Adds one to the cached count and does not count again, so it must be called exactly once for
// each action mastered.
void CollectionSpAction::ReloadSpAction(int characterId) {
    const auto found = std::ranges::find(m_CollectionSpActionData, characterId, &CollectionSpActionData::characterId);
    if (found != m_CollectionSpActionData.end()) ++found->m_MasteredSpActionCount;
    m_UICollectionSpAction->Initialize(m_CollectionSpActionData);
}

Task CollectionSpAction::Setup() {
    CRISoundManager::instance().PlayBGM(BgmAlias::Id::BGM_MENU_COMMON, false);
    co_await CreateUI();
    SetupData();
    // Set after SetupData, because from here on counts are read from the list that it fills.
    m_Initialized = true;
    LoadCueSheetVoice();
    // Comes last because it may wait for the player, by which time the screen already counts as
    // ready.
    co_await CreateFirstNotificationWindow();
}

Task CollectionSpAction::CreateUI() {
    co_await UIOrganizer::CreateInto(m_UICollectionSpAction, UI_LIST, UILayerOrganizer::Default);
    co_await UIOrganizer::CreateInto(m_UIWindowSpActionDetail, UI_DETAIL, WINDOW_LAYER);
    co_await UIOrganizer::CreateInto(m_UIWindowMasterSpactionConfirmation, UI_CONFIRMATION, WINDOW_LAYER);
    co_await UIOrganizer::CreateInto(m_UIWindowMasterSpActionNotice, UI_NOTICE, WINDOW_LAYER);
    co_await UIOrganizer::CreateInto(m_UIWindowGetSpActionPopup, UI_POPUP, WINDOW_LAYER);
    m_UICollectionSpAction->onClickButtonBackButton() = Bind(this, &CollectionSpAction::Leave);
    // The windows are built in advance and hidden until a click opens them.
    m_UIWindowSpActionDetail->SetActive(false);
    m_UIWindowMasterSpactionConfirmation->SetActive(false);
    m_UIWindowMasterSpActionNotice->SetActive(false);
    m_UIWindowGetSpActionPopup->SetActive(false);
}

// The order matters: the unlocked ids feed the detail rows, and these feed the character list. The
// windows must exist already, since their callbacks are set here.
void CollectionSpAction::SetupData() {
    m_UnlockCharacterIds.clear();
    for (const CharacterAlias::Id id : Save::GetPlayableCharacterIds()) m_UnlockCharacterIds.push_back(ToInt(id));
    InitializeSpActionDetailRowData();
    InitializeCollectionSpActionData();
    m_UICollectionSpAction->Initialize(m_CollectionSpActionData);
    m_UICollectionSpAction->onClickButtonDetail() = Bind(this, &CollectionSpAction::OpenCharacter);
    m_UIWindowMasterSpactionConfirmation->onClickButtonYes = Bind(this, &CollectionSpAction::Master);
    // No and OK do the same: both close the confirmation and return to the detail window.
    m_UIWindowMasterSpactionConfirmation->onClickButtonNo = Bind(this, &CollectionSpAction::BackToDetail);
    m_UIWindowMasterSpactionConfirmation->onClickButtonOK = Bind(this, &CollectionSpAction::BackToDetail);
    // The detail window was closed to make room for the notice, so it is opened again here.
    m_UIWindowMasterSpActionNotice->onClosed = Bind(this, [this] { m_UIWindowSpActionDetail->Open(); });
    m_UIWindowGetSpActionPopup->onClickButtonClose = Bind(this, [this] { m_UIWindowGetSpActionPopup->Close(); });
    m_UIWindowGetSpActionPopup->SetTextTitle(GetText(TEXT_POPUP_TITLE));
}

void CollectionSpAction::OnDestroy() {
    UnloadCueSheetVoice();
}

// Shows the introduction to the screen once; a value other than 0 in the save means it was seen.
// The value is set when the window closes, not when it opens.
Task CollectionSpAction::CreateFirstNotificationWindow() {
    if (Save::GetEventGuideId(Guide::FirstSpAction0) != 0) co_return;
    Awaited<> closed;
    co_await NotificationWindow::Create(
        {.titleMessage = GetText(TEXT_FIRST_TITLE),
         .mainMessage = GetText(TEXT_FIRST_MESSAGE),
         .onClosed = closed.callback([] { Save::SetEventGuideId(Guide::FirstSpAction0, 1); })});
    co_await closed;
}

// The same for the introduction to the detail window. The callback runs in either case, at once if
// the text was seen before and otherwise after closing.
void CollectionSpAction::CreateFirstNotificationCharacterWindow(Callback<> onFinished) {
    if (Save::GetEventGuideId(Guide::FirstSpAction1) != 0) return onFinished();
    NotificationWindow::Show({.titleMessage = GetText(TEXT_FIRST_DETAIL_TITLE),
                              .mainMessage = GetText(TEXT_FIRST_DETAIL_MESSAGE),
                              .onClosed = Bind(this, [onFinished] {
                                  Save::SetEventGuideId(Guide::FirstSpAction1, 1);
                                  onFinished();
                              })});
}

void CollectionSpAction::LoadCueSheetVoice() {
    // Without a sound manager there is nothing to load into.
    if (!CRISoundManager::isExistInstance()) return;
    // Goes one id past Ostrel; the test inside picks those that use a voice.
    for (int id = 0; id <= ToInt(CharacterAlias::Id::Ostrel) + 1; ++id) {
        const auto character = static_cast<CharacterAlias::Id>(id);
        if (Sports::CharacterUtility::IsUseCharacterVoice(character))
            CRISoundManager::instance().LoadCueSheet(Sound::SoundVoice::GetSheetName(character));
    }
}

void CollectionSpAction::UnloadCueSheetVoice() {
    // Checked so that the manager is not asked for when the screen is destroyed after it.
    if (!CRISoundManager::isExistInstance()) return;
    // Must match the range and test in LoadCueSheetVoice, so that each sheet loaded there is
    // released here.
    for (int id = 0; id <= ToInt(CharacterAlias::Id::Ostrel) + 1; ++id) {
        const auto character = static_cast<CharacterAlias::Id>(id);
        if (Sports::CharacterUtility::IsUseCharacterVoice(character))
            CRISoundManager::instance().UnloadCueSheet(Sound::SoundVoice::GetSheetName(character));
    }
}

void CollectionSpAction::OpenCharacter(int characterId) {
    m_OpenCharacterId = characterId;
    // A character without rows gets an empty list here, since the lookup creates the missing
    // entry.
    m_UIWindowSpActionDetail->Initialize(m_SpActionDetailRowData[characterId]);
    m_UIWindowSpActionDetail->SetCharacterId(characterId);
    m_UIWindowSpActionDetail->onClickButtonMaster() = Bind(this, &CollectionSpAction::OnClickMaster);
    m_UIWindowSpActionDetail->SetTextTitle(
        CharacterDataUtility::GetJapanName(static_cast<CharacterAlias::Id>(characterId)));
    m_UIWindowSpActionDetail->SetTextCount(GetSpActionCountText(characterId));
    // The introduction is passed as the callback of Open, so it is not shown ahead of the window
    // it explains.
    m_UIWindowSpActionDetail->Open(Bind(this, [this] { CreateFirstNotificationCharacterWindow(Bind(this, [] {})); }));
}

// Takes the row by value, because the callback needs it after the detail window has closed. Tavrin
// gets the notice, everyone else the confirmation.
void CollectionSpAction::OnClickMaster(SpActionDetailData data) {
    m_UIWindowSpActionDetail->Close(Bind(this, [this, data] {
        if (data.m_CharacterId == TAVRIN)
            ShowNotice(data);
        else
            ShowConfirmation(data);
    }));
}

// Explains how Tavrin comes by the action: the stage named in the action's record is put into the
// text in place of the tag.
void CollectionSpAction::ShowNotice(const SpActionDetailData& data) {
    const auto& master = MasterDataManager::instance();
    const auto* action = master.spAction()[data.m_SpActionId];
    // Either lookup may find nothing; the stage name is then left empty and the notice still
    // opens.
    const auto* stage = action ? master.stageAndQuest()[action->conditionstageid()] : nullptr;
    const std::string stageName = stage ? GetText(stage->nametextid()) : std::string{};
    auto& notice = *m_UIWindowMasterSpActionNotice;
    notice.SetText(NoticeText::Description, Fwk::ReplaceAll(GetText(TEXT_HOW_TAVRIN_GETS), STAGE_NAME_TAG, stageName));
    notice.SetText(NoticeText::Title, CharacterDataUtility::GetJapanName(CharacterAlias::Id::Tavrin));
    notice.SetText(NoticeText::NameSports,
                   SportsDataUtility::GetSportsTextName(static_cast<SportsAlias::Id>(data.m_SportsId), false));
    notice.SetText(NoticeText::NameSpAction, TextOfAction(data.m_SpActionId, true));
    notice.SetText(NoticeText::DetailSpAction, TextOfAction(data.m_SpActionId, false));
    notice.SetCharacterId(data.m_CharacterId);
    notice.SetSportsId(data.m_SportsId);
    notice.Open();
}

// Fills the confirmation from the current TP and materials and not from the row's m_EnableMaster,
// since it must also show which amounts fall short.
void CollectionSpAction::ShowConfirmation(const SpActionDetailData& data) {
    auto& window = *m_UIWindowMasterSpactionConfirmation;
    window.SetSpActionDetailData(data);
    window.SetText(TextType::Title,
                   CharacterDataUtility::GetJapanName(static_cast<CharacterAlias::Id>(data.m_CharacterId)));
    window.SetText(TextType::NameSports,
                   SportsDataUtility::GetSportsTextName(static_cast<SportsAlias::Id>(data.m_SportsId), false));
    window.SetText(TextType::NameSpAction, TextOfAction(data.m_SpActionId, true));
    window.SetText(TextType::DetailSpAction, TextOfAction(data.m_SpActionId, false));
    window.SetCharacterId(data.m_CharacterId);
    window.SetSportsId(data.m_SportsId);

    const auto* action = MasterDataManager::instance().spAction()[data.m_SpActionId];
    const std::vector<MaterialNeed> needs = action ? NeedsOf(*action) : std::vector<MaterialNeed>{};
    bool anyShort = false;
    for (int i = 0; i < std::ssize(needs); ++i) {
        const int held = HeldMaterial(needs[i].id);
        const bool isShort = held < needs[i].count;
        // A single material that falls short is enough to rule out the purchase.
        anyShort |= isShort;
        // With 5 needed and 3 held it shows ×5 and a red 3; with 5 or more held the number stays
        // uncoloured.
        window.SetMaterial(
            i, needs[i].id, fmt::format("×{}", needs[i].count),
            fmt::format("（{}: {}{}{}）", GetText(TEXT_OWNED), isShort ? RED : "", held, isShort ? END_RED : ""));
    }
    // Worked out again for this character, because the checks over all rows have overwritten the
    // member. Master deducts exactly this amount.
    m_BuySpActionCostTp = GetSpActionCostTp(data.m_CharacterId);
    const int tp = Save::GetToken();
    // Both costs must be covered: 100 TP against a price of 80 still gives the NoItem layout if a
    // material is short.
    const bool payable = tp >= m_BuySpActionCostTp && !anyShort;
    window.SetUIType(payable ? WindowMasterSpActionConfirmationUIType::EnableMaster
                             : WindowMasterSpActionConfirmationUIType::NoItem);
    window.SetMaterialCount(static_cast<int>(needs.size()));
    window.SetText(TextType::ConsumeTPCount, std::to_string(m_BuySpActionCostTp));
    // Tested apart from the materials, so TP turns red only when TP itself is short.
    const bool tpShort = tp < m_BuySpActionCostTp;
    window.SetText(TextType::PossessTPCount, fmt::format("{}{}{})", tpShort ? RED : "", tp, tpShort ? END_RED : ""));
    window.Open();
}

// Carries out the purchase and then updates what is on show. It does not test the costs again but
// relies on the confirmation having done so, and on the price stored there.
void CollectionSpAction::Master(const SpActionDetailData& data) {
    const auto* action = MasterDataManager::instance().spAction()[data.m_SpActionId];
    // An unknown action ends here, before anything is unlocked or paid.
    if (!action) return;
    Save::SetUnlockSpAction(data.m_SpActionId);
    Save::AddToken(-m_BuySpActionCostTp);
    for (const MaterialNeed& need : NeedsOf(*action)) {
        // The same range as in HeldMaterial, so a kind that the save does not hold is not written
        // either.
        if (need.id >= 1 && need.id <= SaveRecords::MATERIAL_TYPES) Save::AddMaterialCount(need.id, -need.count);
    }
    // Called after the unlock and both payments, so that they are saved together.
    AppSaveData::SaveAll();
    // Updates the cached row by hand, since the rows are not rebuilt from the save.
    for (SpActionDetailData& entry : m_SpActionDetailRowData[data.m_CharacterId]) {
        if (entry.m_SpActionId != data.m_SpActionId) continue;
        entry.m_IsMastered = true;
        entry.m_EnableMaster = false;
    }
    // Must come before ReloadEnableMaster, which reads the raised count to find the character's
    // next price.
    ReloadSpAction(data.m_CharacterId);
    ReloadEnableMaster();
    // The detail window is given the changed rows and count again, as it was last filled before
    // the purchase.
    m_UIWindowSpActionDetail->Initialize(m_SpActionDetailRowData[data.m_CharacterId]);
    m_UIWindowSpActionDetail->SetTextCount(GetSpActionCountText(data.m_CharacterId));
    m_UIWindowGetSpActionPopup->SetCharacterId(data.m_CharacterId);
    m_UIWindowGetSpActionPopup->SetTextMain(GetText(action->masteredtextid()));
    // The popup waits for the confirmation to close, so the two do not overlap.
    m_UIWindowMasterSpactionConfirmation->Close(Bind(this, [this] { m_UIWindowGetSpActionPopup->Open(); }));
    // The header shows TP of its own and is told the new amount, if there is one.
    if (const auto header = UI::Common::CommonUIOrganizer::instance().HeaderUI()) header->SetCoin(Save::GetToken());
}

void CollectionSpAction::Leave() {
    // A second press during the way out is dropped.
    if (std::exchange(m_Decided, true)) return;
    GoBack();
}

// Opens the detail window from the close callback, so that one window is gone before the other
// appears.
void CollectionSpAction::BackToDetail() {
    m_UIWindowMasterSpactionConfirmation->Close(Bind(this, [this] { m_UIWindowSpActionDetail->Open(); }));
}

}  // namespace App::Sequence
