/*
 * Fills and pages the world, friend and country rankings. The layout asks IsUsableData whether a
 * page fits a layer, then hands it to SetLayerData, which keeps a shared pointer to the page and
 * gives the scroll view its row count; rows are filled by OnInitializeItem, which reads the record
 * from that kept page. Setup must run first, since it installs that callback. Open, NextPage and
 * PrevPage hide the records until SetLayerData shows them again. A country row goes through a
 * model whose change callback makes its view redraw.
 */
#include "app/ui/ranking_list/ui_ranking_layers.h"

#include "app/data/sports_data_utility.h"
#include "app/ui/common/icons/ui_common_icons.h"
#include "app/ui/common/ui_common_scroll_view.h"

namespace App::UI::RankingList {
namespace {

// Below 4 and up to 3 both mean places 1 to 3, though one test is exclusive and the other
// inclusive. The first picks a row's layout, the second an image or a number for the place, so
// changing one alone would, say, put a number in a large row.
constexpr int TOP_LAYOUT_BELOW = 4;
constexpr int PLACE_IMAGES_UP_TO = 3;

template <class Data>
bool Holds(const LayerDataPtr& layerData) {
    // A null page fails the cast and is refused. World and friend pages share a base but are
    // distinct types, so neither passes for the other.
    return dynamic_cast<const Data*>(layerData.get()) != nullptr;
}

std::string ScoreText(const UICountryRankingIconModel::Record& record) {
    return fmt::format("{}({})", record.point, record.occupancyPercentStr);
}

}  // namespace

REGISTER(UIWorldRankingController);
REGISTER(UIFriendRankingController);
REGISTER(UICountryRankingController);
REGISTER_UI(UICountryRankingIcon);

// The player rankings

void UIPlayerRankingController::Setup() {
    m_ScrollView->onInitializeItem = Bind(this, &UIPlayerRankingController::OnInitializeItem);
    m_ScrollView->DragWithRows();
}

void UIPlayerRankingController::Open(Callback<> onOpened) {
    // Hidden before the object is shown, so that records of an earlier page don't appear while the
    // new page is awaited.
    m_NodeRecords->SetActive(false);
    gameObject()->SetActive(true);
    onOpened();
}

void UIPlayerRankingController::Close(Callback<> onClosed) {
    gameObject()->SetActive(false);
    onClosed();
}

void UIPlayerRankingController::NextPage(Callback<> onFinish) {
    m_NodeRecords->SetActive(false);
    onFinish();
}

void UIPlayerRankingController::PrevPage(Callback<> onFinish) {
    // Both directions only hide the old records; what appears next depends on the page later given
    // to SetLayerData.
    NextPage(std::move(onFinish));
}

void UIPlayerRankingController::SetLayerData(const LayerDataPtr& layerData) {
    // Any page derived from PlayerLayerData passes this cast, so telling world from friend rests
    // on IsUsableData being asked beforehand. Null or another kind of page changes nothing.
    auto data = std::dynamic_pointer_cast<const PlayerLayerData>(layerData);
    if (!data) return;
    if (data != m_LayerData) {
        // Worked out before the move below, which leaves data null. A page without a stage has no
        // record type.
        m_RecordFormat = data->stageWork ? SportsDataUtility::GetSportsRankingRecordType(data->stageWork->sportsId,
                                                                                         data->stageWork->extra)
                                         : RecordTypeAlias::Id::None;
        m_LayerData = std::move(data);
    }
    // Runs even for the page already held, because opening and paging have hidden the records
    // node.
    ShowRecords();
}

void UIPlayerRankingController::ShowRecords() {
    m_NodeRecords->SetActive(true);
    if (m_LayerData->userRecord) m_UserIcon->Setup(*m_LayerData->userRecord, m_ProfileIconLoader);
    const bool any = !m_LayerData->records.empty();
    m_NodeNoRanking->SetActive(!any);
    m_NodeScroll->SetActive(any);
    if (any) m_ScrollView->Setup(static_cast<int>(m_LayerData->records.size()), true);
}

void UIPlayerRankingController::OnInitializeItem(Ref<RectTransform> row, int, int realIndex) {
    // A row asked for outside the page, such as index 5 of 5 records or a negative one, is hidden
    // instead of read.
    const bool shown = m_LayerData && realIndex >= 0 && realIndex < std::ssize(m_LayerData->records);
    row->gameObject()->SetActive(shown);
    if (shown)
        row->GetComponent<UIRankingIcon>()->Setup(realIndex, m_LayerData->records[realIndex], m_ProfileIconLoader);
}

bool UIWorldRankingController::IsUsableData(const LayerDataPtr& layerData) const {
    return Holds<WorldLayerData>(layerData);
}

bool UIFriendRankingController::IsUsableData(const LayerDataPtr& layerData) const {
    return Holds<FriendLayerData>(layerData);
}

// The country ranking

void RankSpriteSetting::SetSprite(Image& image, int index) const {
    // A negative index, one past the sprites or an empty slot leaves the image's present sprite in
    // place.
    if (index >= 0 && index < std::ssize(m_Sprites) && m_Sprites[index]) image.SetSprite(m_Sprites[index]);
}

UICountryRankingIconModel::Record::Record(int ranking, int point, std::string zorCode, bool isUserCountry,
                                          float occupancy)
    : isUserCountry(isUserCountry), ranking(ranking), point(point), zorCode(std::move(zorCode)) {
    // Cut, not rounded, to one decimal, in single precision.
    const float tenths = occupancy * 100.0f * 10.0f;
    // An occupancy of 0.4567 gives 456.7 tenths, cut to 456 and shown as 45.6%; 0.9996 stays at
    // 99.9% instead of reaching 100%.
    occupancyPercentStr = fmt::format("{:.1f}%", static_cast<float>(static_cast<int>(tenths)) / 10.0f);
}

void UICountryRankingIconView::LayoutSetting::Setup(const UICountryRankingIconModel::Record& record,
                                                    const RankSpriteSetting& sprites) const {
    m_TextScore->SetText(ScoreText(record));
    m_IconNationalFlag->SetZorCode(record.zorCode);
    m_TextZor->SetText(record.zorCode);
    // Image and number exclude each other, and both are switched each time because the same row
    // can go from place 3 to place 4. Place 1 takes sprite 0.
    const bool image = record.ranking <= PLACE_IMAGES_UP_TO;
    m_ImageRanking->gameObject()->SetActive(image);
    m_TextRanking->gameObject()->SetActive(!image);
    if (image)
        sprites.SetSprite(*m_ImageRanking, record.ranking - 1);
    else
        m_TextRanking->SetText(std::to_string(record.ranking));
}

void UICountryRankingIconView::OnChangedRecord() {
    if (!m_Model->record()) return;
    const auto& record = *m_Model->record();
    const bool top = record.ranking < TOP_LAYOUT_BELOW;
    m_TopLayoutSetting.m_Root->SetActive(top);
    m_NormalLayoutSetting.m_Root->SetActive(!top);
    (top ? m_TopLayoutSetting : m_NormalLayoutSetting).Setup(record, m_RankIconSpriteSetting);
    m_BGSetting.Show(m_Model->index, record.isUserCountry);
}

void UICountryRankingIconController::Setup(int index, const UICountryRankingIconModel::Record& record) {
    // The index goes in first because setting the record can fire OnChangedRecord, which reads the
    // index for the row's background.
    m_Model->index = index;
    m_Model->record.Set(record);
}

void UICountryRankingController::PodiumSetting::Setup(const UICountryRankingIconModel::Record& record,
                                                      const RankSpriteSetting& sprites) const {
    m_TextScore->SetText(ScoreText(record));
    m_TextZor->SetText(record.zorCode);
    m_IconNationalFlag->SetZorCode(record.zorCode);
    sprites.SetSprite(*m_ImageRanking, record.ranking - 1);
}

void UICountryRankingController::Setup() {
    m_ScrollView->onInitializeItem = Bind(this, &UICountryRankingController::OnInitializeItem);
    m_ScrollView->DragWithRows();
}

void UICountryRankingController::SetActiveRecords(bool active) {
    m_NodeRecords->SetActive(active);
    // Podium places go off in both cases; when showing, SetLayerData turns on just those that have
    // a country.
    for (const auto& podium : m_PodiumSettings) podium.m_Node->SetActive(false);
}

void UICountryRankingController::Open(Callback<> onOpened) {
    SetActiveRecords(false);
    gameObject()->SetActive(true);
    onOpened();
}

void UICountryRankingController::Close(Callback<> onClosed) {
    gameObject()->SetActive(false);
    onClosed();
}

void UICountryRankingController::NextPage(Callback<> onFinish) {
    SetActiveRecords(false);
    onFinish();
}

void UICountryRankingController::PrevPage(Callback<> onFinish) {
    NextPage(std::move(onFinish));
}

bool UICountryRankingController::IsUsableData(const LayerDataPtr& layerData) const {
    return Holds<CountryLayerData>(layerData);
}

void UICountryRankingController::SetLayerData(const LayerDataPtr& layerData) {
    auto data = std::dynamic_pointer_cast<const CountryLayerData>(layerData);
    if (!data) return;
    if (data != m_LayerData) m_LayerData = std::move(data);
    SetActiveRecords(true);
    const auto& records = m_LayerData->records;
    m_NodeNoRanking->SetActive(records.empty());
    m_NodeScroll->SetActive(!records.empty());
    if (!records.empty()) m_ScrollView->Setup(static_cast<int>(records.size()), true);
    // The podium follows list order and nothing here sorts, so the page must arrive with its
    // leaders first. Images follow the record's place: with places 1, 1 and 3, the first two show
    // the same image. With two countries, a third podium place stays hidden. Podium countries
    // remain in the list as well.
    for (size_t i = 0; i < m_PodiumSettings.size(); ++i) {
        const bool shown = i < records.size();
        m_PodiumSettings[i].m_Node->SetActive(shown);
        if (shown) m_PodiumSettings[i].Setup(records[i], m_RankIconSpriteSetting);
    }
}

void UICountryRankingController::OnInitializeItem(Ref<RectTransform> row, int, int realIndex) {
    const bool shown = m_LayerData && realIndex >= 0 && realIndex < std::ssize(m_LayerData->records);
    row->gameObject()->SetActive(shown);
    if (shown) row->GetComponent<UICountryRankingIconController>()->Setup(realIndex, m_LayerData->records[realIndex]);
}

}  // namespace App::UI::RankingList
