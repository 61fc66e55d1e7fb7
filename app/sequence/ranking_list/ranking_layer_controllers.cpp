/*
 * Fills the ranking layers of the view and pages them between two weeks. The base class turns a
 * page index into a date, starts the view's transition and the data load together, and reports
 * completion when both are done. Loaded pages are cached by date, and the derived classes supply
 * only the loader call and the conversion of its result into rows. The player layers also follow
 * the stage chosen in the shared model, which Open picks up before anything is shown. Setup must
 * come first, since the paging methods use the model and the view without checking them.
 */
#include "app/sequence/ranking_list/ranking_layer_controllers.h"

#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/data/sports_data_utility.h"
#include "app/sequence/ranking_list/ranking_list_model.h"
#include "schema/master_data/account.pb.h"
#include "schema/master_data/locale.pb.h"

namespace App::Sequence {
namespace {

using namespace std::chrono;
using UI::RankingList::Record;

/// Joins the layout's step and the data's into one completion.
struct SynchronizationWaiter {
    explicit SynchronizationWaiter(Callback<> onFinished) : m_OnFinished(std::move(onFinished)) {}
    void TryFinish() {
        // The first of the two calls only raises the count to 1; the second reaches 2 and runs the
        // callback. exchange empties the member first, so what the callback holds is released
        // after the run.
        if (++m_FinishCount == m_RequestCount) std::exchange(m_OnFinished, {})();
    }
    int m_FinishCount = 0;
    int m_RequestCount = 2;
    Callback<> m_OnFinished;
};

// stageWork() returns a reference, so the empty answer needs an object that outlives the call.
const std::optional<StageWork> NO_STAGE;

}  // namespace

// The common paging

void RankingLayerController::Setup(RankingListModel& model, Ref<UIRankingListLayoutController> view) {
    m_Model = &model;
    m_View = view;
}

const std::optional<StageWork>& RankingLayerController::stageWork() const {
    return NO_STAGE;
}

int64_t RankingLayerController::DateOfPage() const {
    // Page 1 shows the model's target date and page 0 the date one week before it.
    return m_PageIndex == CURRENT_WEEK ? m_Model->targetDate : m_Model->GetWeekAgoFromTargetDate();
}

void RankingLayerController::Open(int pageIndex, Callback<> onOpened) {
    m_PageIndex = std::clamp(pageIndex, 0, PAGE_COUNT - 1);
    // The stage must be current before ShowPage, because both the header and the validity check of
    // the load read it.
    UpdateStage();
    const PageType page = m_PageIndex == CURRENT_WEEK ? PageType::CurrentWeek : PageType::PrevWeek;
    ShowPage(DateOfPage(), page, true, std::move(onOpened));
}

void RankingLayerController::NextPage(Callback<> onFinish) {
    // At the last page nothing moves, but the callback still runs, so a caller that waits for it
    // is released.
    if (!EnableNextPage(this)) return onFinish();
    // The index moves before ShowPage, because the date and the state of the arrow buttons are
    // both computed from it.
    ++m_PageIndex;
    ShowPage(DateOfPage(), PageType::CurrentWeek, false, std::move(onFinish));
}

void RankingLayerController::PrevPage(Callback<> onFinish) {
    if (!EnablePrevPage(this)) return onFinish();
    --m_PageIndex;
    ShowPage(DateOfPage(), PageType::PrevWeek, false, std::move(onFinish));
}

void RankingLayerController::ShowPage(int64_t targetDate, PageType pageType, bool opening, Callback<> onFinish) {
    // The waiter is shared by the copies of finish that go to the view and to the load, so it
    // lives until the later one is done. A cached page may finish its half at once, and the
    // callback then waits for the view alone.
    auto waiter = std::make_shared<SynchronizationWaiter>(std::move(onFinish));
    const Callback<> finish = Unowned([waiter] { waiter->TryFinish(); });
    const Parameter parameter = CreateParameter(targetDate);
    if (opening)
        m_View->OpenLayer(m_LayerKind, pageType, parameter, finish);
    else if (pageType == PageType::CurrentWeek)
        m_View->NextPage(m_LayerKind, parameter, finish);
    else
        m_View->PrevPage(m_LayerKind, parameter, finish);
    // Null data is passed to the view too, and still counts as the second step, so a layer without
    // a stage completes its opening.
    LoadLayerData(targetDate, Bind(this, [this, finish](LayerDataPtr data) {
                      m_View->SetLayerData(data, m_LayerKind);
                      finish();
                  }));
}

void RankingLayerController::Close(Callback<> onClosed) {
    m_View->CloseLayer(m_LayerKind, std::move(onClosed));
}

RankingLayerController::Parameter RankingLayerController::CreateParameter(int64_t targetDate) const {
    // The time is converted to Japan's clock before it is cut to the day, as the order can change
    // the weekday: Sunday 20:00 UTC is already Monday 05:00 there.
    const Fwk::DateTime day = floor<days>(Fwk::TimeManager::ToDateTimeJST(targetDate));
    Parameter parameter{.activeNextButton = EnableNextPage(this), .activePrevButton = EnablePrevPage(this)};
    const bool monday = RankingListUtilities::WeekdayOf(day) == RankingListUtilities::DayOfWeek::Monday;
    // A Monday starts its own week and must not go back to the one before. A Wednesday gives the
    // Monday two days earlier as the start and the Monday five days later as the end.
    parameter.from = monday ? day : RankingListUtilities::GetLastMonday(day);
    parameter.to = RankingListUtilities::GetNextMonday(day);
    parameter.stageWork = stageWork();
    return parameter;
}

void RankingLayerController::LoadLayerData(int64_t targetDate, OnLayerData onFinish) {
    // This answer is not cached, so the layer loads normally once it has a stage.
    if (!IsValidData()) return onFinish(nullptr);
    if (const auto cached = m_RankingDataDictionary.find(targetDate); cached != m_RankingDataDictionary.end())
        return onFinish(cached->second);
    ++m_LoadCount;
    LoadData(targetDate, Bind(this, [this, targetDate, onFinish](LayerDataPtr data) {
                 // The date is the whole key. A layer whose data depends on anything else has to
                 // clear the cache when that changes, as the player layers do for the stage.
                 m_RankingDataDictionary[targetDate] = data;
                 onFinish(data);
             }));
}

// The player rankings

void PlayerRankingController::UpdateStage() {
    const int stageId = m_Model->currentStageId;
    // An unchanged stage keeps its cached weeks. If the id is the same but no StageWork could be
    // made, the creation is tried again.
    if (m_StageId == stageId && m_StageWork) return;
    // The cached pages belong to the old stage and would otherwise be shown under the new one for
    // the same date.
    if (m_StageId != stageId) m_RankingDataDictionary.clear();
    m_StageId = stageId;
    m_StageWork = StageWork::Create(stageId);
}

std::string PlayerRankingController::GetTitle(int aliasId) {
    const auto* row = MasterDataManager::instance().alias()[aliasId];
    return row ? GetText(row->aliasnametextid()) : std::string{};
}

// Needs a valid m_StageWork, which LoadLayerData has checked before the loader runs. Rows of the
// player's own account are marked by comparing account ids.
template <class Data, class Result>
std::shared_ptr<Data> PlayerRankingController::CreateLayerData(const Result& result,
                                                               std::optional<int> userPercent) const {
    auto data = std::make_shared<Data>();
    data->stageWork = m_StageWork;
    const RecordTypeAlias::Id format = m_StageWork->rankingRecordFormat;
    const std::string own = AppSaveDataUtility::GetAccountId();
    for (const auto& r : result.records)
        data->records.emplace_back(r.accountInfo.name, GetTitle(r.accountInfo.aliasId), r.ranking, r.score, format,
                                   r.zorCodeId, r.accountInfo.profileIconId, r.accountInfo.accountId == own);
    // The player's own row is built apart from the list, so it exists even if the list does not
    // contain the player. Name, title, country and icon come from the save data, rank and score
    // from the loaded result.
    data->userRecord.emplace(AppSaveDataUtility::GetUserName(), GetTitle(AppSaveDataUtility::GetAliasId()),
                             result.userRecord.rank, result.userRecord.score, format,
                             AppSaveDataUtility::GetZorCountryId(), AppSaveDataUtility::GetProfileIconId(), true,
                             userPercent);
    return data;
}

void WorldRankingController::LoadData(int64_t targetDate, OnLayerData onFinish) {
    m_WorldRankingLoader.Load(
        m_StageWork->stageId, targetDate, Bind(this, [this, onFinish] {
            const auto result = m_WorldRankingLoader.rankingData();
            onFinish(CreateLayerData<UI::RankingList::WorldLayerData>(*result, result->userRecord.percentFromTop));
        }));
}

void FriendRankingController::LoadData(int64_t targetDate, OnLayerData onFinish) {
    m_FriendRankingLoader.Load(m_StageWork->stageId, targetDate, Bind(this, [this, onFinish] {
                                   onFinish(CreateLayerData<UI::RankingList::FriendLayerData>(
                                       *m_FriendRankingLoader.rankingData(), std::nullopt));
                               }));
}

// The country ranking

std::vector<UI::RankingList::UICountryRankingIconModel::Record> CountryRankingController::Convert(
    const Ranking::CountryRankingLoader::RankingData* result) {
    std::vector<UI::RankingList::UICountryRankingIconModel::Record> records;
    if (!result) return records;
    const int own = AppSaveDataUtility::GetZorCountryId();
    for (const auto& r : result->records) {
        // A country missing from the table keeps its row and gets an empty code, so the ranks show
        // no gap.
        const auto* country = MasterDataManager::instance().zorCode()[r.zorCodeId];
        records.emplace_back(r.ranking, r.point, country ? country->code() : std::string{}, r.zorCodeId == own,
                             r.occupancy);
    }
    return records;
}

void CountryRankingController::LoadData(int64_t targetDate, OnLayerData onFinish) {
    m_CountryRankingLoader.Load(targetDate, Bind(this, [this, onFinish] {
                                    auto data = std::make_shared<UI::RankingList::CountryLayerData>();
                                    // The raw pointer is used only within this expression, while
                                    // the object returned by rankingData() is still alive. A null
                                    // result gives an empty list.
                                    data->records = Convert(m_CountryRankingLoader.rankingData().get());
                                    onFinish(data);
                                }));
}

}  // namespace App::Sequence
