/*
 * Shows the ranking screen and carries out what its owner decides. Touches go out through the
 * onClick callbacks and at most play a sound here; the owner answers with calls such as OpenLayer
 * and NextPage, which set the header and pass the work to the ILayer found by kind in m_Layers.
 * Setup fills that map and must come before those calls. Opening one layer doesn't close another,
 * so the owner calls CloseLayer itself, and it sends page data after opening or paging, since both
 * hide the records. The stage list is an ILayer too, but stands outside the map with calls of its
 * own.
 */
#include "app/ui/ranking_list/ui_ranking_list_layout.h"

#include "app/data/alias/language_code_alias.h"
#include "app/data/alias/se_alias.h"
#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/data/sports_data_utility.h"
#include "app/sound/cri_sound_manager.h"
#include "app/ui/common/icons/ui_common_icons.h"
#include "engine/canvas/button.h"
#include "schema/master_data/stage.pb.h"

namespace App::UI::RankingList {
namespace {

const std::string LAYOUT_PATH = "Prefabs/UI/RankingList/UIRankingListLayout";
constexpr int TEXT_PREV_WEEK = 3441;
constexpr int TEXT_CURRENT_WEEK = 3442;

void PlaySe() {
    CRISoundManager::instance().Play(SeAlias::Id::SE_SYSTEM_OK, true);
}

/// The short date and time of each language, as its players write them.
std::string FormatDateTime(Fwk::DateTime time) {
    using namespace std::chrono;
    // Flooring to the day leaves a remainder from 0:00 up to 23:59, even for times before the
    // epoch. Seconds are dropped, not rounded, so 9:05:59 reads 9:05. No time zone is applied: the
    // text shows the clock that the caller passed in.
    const auto day = floor<days>(time);
    const year_month_day date(day);
    const hh_mm_ss clock(floor<minutes>(time - day));
    const int y = int(date.year());
    const unsigned m = unsigned(date.month()), d = unsigned(date.day());
    const int h = int(clock.hours().count()), min = int(clock.minutes().count());
    // A twelve-hour clock has no hour 0: 0:30 becomes 12:30 AM, 12:30 stays 12:30 PM and 13:05
    // becomes 1:05 PM. Only the ZHO, KOR and default forms use it.
    const int h12 = h % 12 == 0 ? 12 : h % 12;
    const bool pm = h >= 12;
    using Lang = LanguageCodeAlias::Id;
    // Padding differs even where the order of the parts is the same: at five past nine DEU gives
    // 09:05 and RUS 9:05. ZHO and KOR put the half of the day before the hour, the default after
    // it. A language without a case of its own gets the default, month first.
    switch (static_cast<Lang>(AppSaveDataUtility::GetLanguageId())) {
        case Lang::JPN: return fmt::format("{}/{:02}/{:02} {}:{:02}", y, m, d, h, min);
        case Lang::FRA:
        case Lang::ITA:
        case Lang::POR: return fmt::format("{:02}/{:02}/{} {:02}:{:02}", d, m, y, h, min);
        case Lang::DEU: return fmt::format("{:02}.{:02}.{} {:02}:{:02}", d, m, y, h, min);
        case Lang::RUS: return fmt::format("{:02}.{:02}.{} {}:{:02}", d, m, y, h, min);
        case Lang::SPA: return fmt::format("{:02}/{:02}/{} {}:{:02}", d, m, y, h, min);
        case Lang::NLD: return fmt::format("{}-{}-{} {:02}:{:02}", d, m, y, h, min);
        case Lang::CHI: return fmt::format("{}/{}/{} {}:{:02}", y, m, d, h, min);
        case Lang::ZHO: return fmt::format("{}/{}/{} {} {:02}:{:02}", y, m, d, pm ? "下午" : "上午", h12, min);
        case Lang::KOR: return fmt::format("{}. {}. {}. {} {}:{:02}", y, m, d, pm ? "오후" : "오전", h12, min);
        default: return fmt::format("{}/{}/{} {}:{:02} {}", m, d, y, h12, min, pm ? "PM" : "AM");
    }
}

}  // namespace

REGISTER_UI(UIRankingListLayout);

// The nested parts

bool UIRankingListLayoutController::PageController::activeNextPage() const {
    return m_ButtonNextPage->gameObject()->activeSelf();
}

bool UIRankingListLayoutController::PageController::activePrevPage() const {
    return m_ButtonPrevPage->gameObject()->activeSelf();
}

void UIRankingListLayoutController::PageController::SetActiveNextPage(bool active) {
    m_ButtonNextPage->gameObject()->SetActive(active);
}

void UIRankingListLayoutController::PageController::SetActivePrevPage(bool active) {
    m_ButtonPrevPage->gameObject()->SetActive(active);
}

bool UIRankingListLayoutController::LayerSetting::NeedToShowJST() {
    const auto language = static_cast<LanguageCodeAlias::Id>(AppSaveDataUtility::GetLanguageId());
    // This decides the label alone; the times are printed unconverted for every language. Korea's
    // clock reads the same as Japan's.
    return language != LanguageCodeAlias::Id::JPN && language != LanguageCodeAlias::Id::KOR;
}

std::string UIRankingListLayoutController::LayerSetting::GetDateText(const Parameter& parameter) {
    // A missing end becomes empty text while the tilde stays, so a week with only a start reads as
    // that start followed by "~".
    const auto text = [](const std::optional<Fwk::DateTime>& date) { return date ? FormatDateTime(*date) : ""; };
    return text(parameter.from) + "~" + text(parameter.to) + (NeedToShowJST() ? "(JST)" : "");
}

void UIRankingListLayoutController::LayerSetting::Setup(const Parameter& parameter, const std::string& pageName) const {
    m_TextDate->SetText(GetDateText(parameter));
    m_TextPageName->SetText(pageName);
    // Ranking pages without a stage hide this node and leave the fields below untouched. The date
    // and page name above are set in either case.
    m_NodeStageSelect->SetActive(parameter.stageWork.has_value());
    if (!parameter.stageWork) return;
    const StageWork& stage = *parameter.stageWork;
    m_TextSportName->SetText(SportsDataUtility::GetSportsTextName(stage.sportsId, stage.extra));
    m_IconPictgram->SetSportsId(stage.sportsId);
    m_IconNationalFlag->SetZorCode(AppSaveDataUtility::Get1stZorCode(stage.stageId));
    // The lookup can give null, so the name is written only for a stage that has a row in the
    // master data.
    if (const auto* row = MasterDataManager::instance().stageAndQuest()[stage.stageId])
        m_TextStageName->SetText(GetText(row->stagefullnametextid()));
}

void UIRankingListLayoutController::ButtonSetting::SetOpenedLayer(LayerKind kind) const {
    m_ButtonStageList->gameObject()->SetActive(kind == LayerKind::FriendRanking || kind == LayerKind::WorldRanking);
}

void UIRankingListLayoutController::TabSetting::Show(LayerKind kind) const {
    // At most one mark is on. LayerKind::None matches no line here and so clears all three.
    m_NodeCountry->SetActive(kind == LayerKind::CountryRanking);
    m_NodeWorld->SetActive(kind == LayerKind::WorldRanking);
    m_NodeFriend->SetActive(kind == LayerKind::FriendRanking);
}

// Making and unmaking

Fwk::ResourceHandlePtr UIRankingListLayoutController::Create(OnCreated onFinish) {
    // The controller arrives through onFinish, while the handle is returned. The caller keeps
    // both, because Destory needs them to take the screen down.
    return UIOrganizer::CreateUI<UIRankingListLayoutController>(LAYOUT_PATH, std::move(onFinish),
                                                                UILayerOrganizer::Default);
}

void UIRankingListLayoutController::Destory(Ref<UIRankingListLayoutController>& controller,
                                            Fwk::ResourceHandlePtr& handle) {
    // The object goes before the handle that its UI was created with. Both references are then
    // cleared, so a second call does nothing.
    if (controller) Engine::Destroy(controller->gameObject());
    controller = {};
    if (handle) UIOrganizer::ReleaseUI(handle);
    handle = {};
}

void UIRankingListLayoutController::OnDestroy() {
    // The switch is global and outlasts this screen, so leaving while buttons are disabled would
    // otherwise keep them disabled elsewhere.
    SetEnableGlobalButton(true);
    // The loader exists only once Setup has run, hence the test. Dispose needs the live object and
    // so precedes the reset.
    if (m_ProfileIconLoader) m_ProfileIconLoader->Dispose();
    m_ProfileIconLoader.reset();
    UIController::OnDestroy();
}

void UIRankingListLayoutController::Setup() {
    m_ProfileIconLoader = std::make_unique<Common::ProfileIconLoader>();
    m_NodeStageList->SetActive(true);
    m_Layers = {{LayerKind::CountryRanking, m_CountryRanking},
                {LayerKind::WorldRanking, m_WorldRanking},
                {LayerKind::FriendRanking, m_FriendRanking}};
    // Each layer is set up and then hidden, so no ranking shows until OpenLayer.
    for (const auto& [kind, layer] : m_Layers) {
        layer->Setup();
        RankingList::SetActive(layer, false);
    }
    // The world and friend layers share this one loader, but m_ProfileIconLoader remains its
    // owner, so they must not use it after OnDestroy.
    const Ref<Common::UICommonIconProfileController::ILoader> loader(m_ProfileIconLoader.get());
    m_WorldRanking->SetProfileIconLoader(loader);
    m_FriendRanking->SetProfileIconLoader(loader);
    // The stage list isn't in m_Layers, so the loop above misses it and GetLayer never returns it.
    m_StageList->Setup();
    RankingList::SetActive(Ref<ILayer>(m_StageList), false);
    m_PageController.onClickNextPage = Bind(this, &UIRankingListLayoutController::OnClickNext);
    m_PageController.onClickPrevPage = Bind(this, &UIRankingListLayoutController::OnClickPrev);
    m_Tabs.Show(LayerKind::None);
}

std::string UIRankingListLayoutController::GetPageName(PageType pageType) {
    switch (pageType) {
        case PageType::PrevWeek: return GetText(TEXT_PREV_WEEK);
        case PageType::CurrentWeek: return GetText(TEXT_CURRENT_WEEK);
    }
    return {};
}

void UIRankingListLayoutController::SetEnableGlobalButton(bool enable) {
    // OnDestroy calls this too, possibly at shutdown when the organizer is already gone and there
    // is no switch left to set.
    if (UIOrganizer::isExistInstance()) UIOrganizer::instance().SetIsButtonEnableGlobal(enable);
}

// The layers

Ref<ILayer> UIRankingListLayoutController::GetLayer(LayerKind kind) const {
    const auto found = m_Layers.find(kind);
    return found == m_Layers.end() ? Ref<ILayer>{} : found->second;
}

bool UIRankingListLayoutController::TryGetLayer(LayerKind kind, Ref<ILayer>& layer) const {
    // The result is false both for a kind missing from the map, such as None, and for an empty
    // reference in it. The caller's layer is overwritten either way.
    layer = GetLayer(kind);
    return static_cast<bool>(layer);
}

bool UIRankingListLayoutController::IsValidLayer(const Ref<ILayer>& layer, const LayerDataPtr& layerData) {
    return layer && layer->IsUsableData(layerData);
}

void UIRankingListLayoutController::ShowHeader(const Parameter& parameter, PageType pageType) {
    m_PageController.SetActiveNextPage(parameter.activeNextButton);
    m_PageController.SetActivePrevPage(parameter.activePrevButton);
    m_LayerSetting.Setup(parameter, GetPageName(pageType));
}

void UIRankingListLayoutController::OpenLayer(LayerKind kind, PageType pageType, const Parameter& parameter,
                                              Callback<> onOpened) {
    ShowHeader(parameter, pageType);
    m_ButtonSetting.SetOpenedLayer(kind);
    m_Tabs.Show(kind);
    // Without a layer the callback still runs, at once, so a caller waiting on it can go on.
    // Closing and paging keep the same rule.
    if (Ref<ILayer> layer; TryGetLayer(kind, layer))
        layer->Open(std::move(onOpened));
    else
        onOpened();
}

void UIRankingListLayoutController::CloseLayer(LayerKind kind, Callback<> onClosed) {
    if (Ref<ILayer> layer; TryGetLayer(kind, layer))
        layer->Close(std::move(onClosed));
    else
        onClosed();
}

void UIRankingListLayoutController::NextPage(LayerKind kind, const Parameter& parameter, Callback<> onFinish) {
    // Paging knows two weeks, so going forward names the current week and going back the previous
    // one, whichever was shown before.
    ShowHeader(parameter, PageType::CurrentWeek);
    if (Ref<ILayer> layer; TryGetLayer(kind, layer))
        layer->NextPage(std::move(onFinish));
    else
        onFinish();
}

void UIRankingListLayoutController::PrevPage(LayerKind kind, const Parameter& parameter, Callback<> onFinish) {
    ShowHeader(parameter, PageType::PrevWeek);
    if (Ref<ILayer> layer; TryGetLayer(kind, layer))
        layer->PrevPage(std::move(onFinish));
    else
        onFinish();
}

void UIRankingListLayoutController::SetLayerData(const LayerDataPtr& layerData, LayerKind kind) {
    const Ref<ILayer> layer = GetLayer(kind);
    // A page of the wrong kind is dropped silently. A friend page sent to WorldRanking stops here,
    // although that layer's own SetLayerData would accept it through the shared base.
    if (IsValidLayer(layer, layerData)) layer->SetLayerData(layerData);
}

// The stage list

void UIRankingListLayoutController::OpenStageList(Callback<> onFinish) {
    // Acts on the stage list alone; the header, the tabs and the open layer stay as they are.
    m_StageList->Open(std::move(onFinish));
}

void UIRankingListLayoutController::CloseStageList(Callback<> onFinish) {
    m_StageList->Close(std::move(onFinish));
}

void UIRankingListLayoutController::NextStageList(Callback<> onFinish) {
    m_StageList->NextPage(std::move(onFinish));
}

void UIRankingListLayoutController::PrevStageList(Callback<> onFinish) {
    m_StageList->PrevPage(std::move(onFinish));
}

// Touches

void UIRankingListLayoutController::OnClickReturn() {
    onClickReturn();
}

void UIRankingListLayoutController::OnClickCountryRanking() {
    PlaySe();
    // Only a request: the tab mark moves when the owner calls OpenLayer.
    onClickOpen(LayerKind::CountryRanking);
}

void UIRankingListLayoutController::OnClickWorldRanking() {
    PlaySe();
    onClickOpen(LayerKind::WorldRanking);
}

void UIRankingListLayoutController::OnClickFriendRanking() {
    PlaySe();
    onClickOpen(LayerKind::FriendRanking);
}

void UIRankingListLayoutController::OnClickStageList() {
    onClickOpenStageList();
}

void UIRankingListLayoutController::OnClickNext() {
    PlaySe();
    // The arrows keep their state until the owner calls NextPage with a new Parameter, which says
    // whether each is shown.
    onClickNextPage();
}

void UIRankingListLayoutController::OnClickPrev() {
    PlaySe();
    onClickPrevPage();
}

}  // namespace App::UI::RankingList
