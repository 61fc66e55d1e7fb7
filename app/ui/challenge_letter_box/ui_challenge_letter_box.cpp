/*
 * Shows received challenge letters as rows and reports what the player does with them. Convert
 * joins each letter with its sender and the master data into a plain row, the view spreads the
 * rows over its existing items, and the controller passes clicks on to its own callbacks. Rows
 * count down their expiry by themselves on each update. Accepting or disposing of a letter is left
 * to the owner, which brings in a new list through UpdateWindow.
 */
#include "app/ui/challenge_letter_box/ui_challenge_letter_box.h"

#include <charconv>

#include "app/data/master_data_manager.h"
#include "app/data/sports/challenge_letter_constants.h"
#include "app/data/sports/sports_record.h"
#include "app/data/sports_data_utility.h"
#include "app/ui/common/icons/ui_common_icon_profile.h"
#include "app/ui/common/icons/ui_common_icons.h"
#include "app/ui/common/ui_common_widgets.h"
#include "app/ui/common/ui_utilities.h"
#include "app/ui/common/windows/ui_window_confirmation.h"
#include "framework/core/time_manager.h"
#include "schema/master_data/account.pb.h"
#include "schema/master_data/locale.pb.h"
#include "schema/master_data/stage.pb.h"

namespace App::UI::ChallengeLetterBox {
namespace {

constexpr int TEXT_OF = 1120;
constexpr int TEXT_EXPIRES_IN = 3571;
constexpr int TEXT_HOURS = 3572;
constexpr int TEXT_EXPIRED = 3573;
constexpr int TEXT_DISPOSE = 3590;
constexpr int TEXT_PLAYS = 3602;
// Expiry dates and the server time are compared in milliseconds.
constexpr int64_t DAY_MS = 86'400'000;
constexpr int64_t HOUR_MS = 3'600'000;
// For this stage type the details window is given the stage's default character; for others it
// gets None.
constexpr int STAGE_TYPE_GUARDIAN = 5;
// This rule selects the sport's extra record type and extra name.
constexpr int RULE_EXTRA = 2;

int64_t ServerTime() {
    // Without a TimeManager the time is 0, so a letter with a real date shows that date and not
    // the expired text.
    return Fwk::TimeManager::isExistInstance() ? Fwk::TimeManager::instance().serverTime() : 0;
}

// The whole text must be a number: 12000 gives 12000, while an empty text, 12a, a leading space or
// a value too large for 64 bits gives 0. A row with time 0 then reads as expired.
int64_t ParseTime(const std::string& text) {
    int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

// Missing data never drops a letter. Fields whose sender, country, title or stage is not found
// keep their defaults, and the row is still listed.
ListViewItemData RowOf(int index, const Sequence::ChallengeLetter& letter,
                       const std::map<std::string, Sequence::SenderDetails>& senders) {
    const auto& master = MasterDataManager::instance();
    ListViewItemData row{.id = index,
                         .stageId = letter.stageId,
                         .accountId = letter.senderAccountId,
                         .date = letter.expireDate,
                         .matchId = letter.matchId,
                         .isNew = letter.isNew};
    // The letter carries only the sender's account id; name, icon and country come from the
    // dictionary sent along with it.
    if (const auto sender = senders.find(letter.senderAccountId); sender != senders.end()) {
        const Sequence::SenderDetails& details = sender->second;
        row.profileIconId = details.profileIconId;
        row.playerName = details.name;
        row.accountCreateDate = details.createdAtDate;
        if (const auto* country = master.zorCode()[details.zorCodeId]) {
            row.zorCodeId = country->id();
            row.zorCode = country->code();
        }
        if (const auto* title = master.alias()[details.aliasId]) row.titleName = GetText(title->aliasnametextid());
    }
    if (const auto* stage = master.stage()[letter.stageId]) {
        const auto sport = SportsAlias::Id(stage->sportsid());
        // The same score can be a different kind of record under the extra rule, so the flag goes
        // into both the record text and the sport's name.
        const bool extra = stage->rule() == RULE_EXTRA;
        row.sportsId = stage->sportsid();
        row.stageGrade = stage->difficulty();
        row.record = Sports::SportsRecord::GetRecordString(SportsDataUtility::GetSportsRankingRecordType(sport, extra),
                                                           letter.score);
        row.sportsName = SportsDataUtility::GetSportsTextName(sport, extra);
        // A letter made under another version string of its sport is marked, though its record and
        // names are still filled in.
        row.isCorrupted = letter.version != Sports::ChallengeLetterConstants::GetVersionString(sport);
    } else {
        // A stage that this version lacks cannot be played.
        row.isCorrupted = true;
    }
    // The name comes from a different table than the stage data above, so a row marked as
    // corrupted can still have one.
    if (const auto* stage = master.stageAndQuest()[letter.stageId]) row.stageName = GetText(stage->nametextid());
    return row;
}

}  // namespace

REGISTER(ChallengeLetterBoxListViewItem);
REGISTER_UI(UIChallengeLetterBox);

// More than a day left gives the date, less gives whole hours, rounded down. Exactly 86,400,000 ms
// is not more than a day and gives 24; 5,400,000 gives 1; 3,599,999 gives 0. At 0 or below the
// text says expired.
std::string ExpiryText(int64_t expireUnixTime, int64_t remaining) {
    if (remaining > DAY_MS) return Common::UIUtilities::TimeToString(expireUnixTime);
    if (remaining > 0)
        return fmt::format("{} {} {}", GetText(TEXT_EXPIRES_IN), remaining / HOUR_MS, GetText(TEXT_HOURS));
    return GetText(TEXT_EXPIRED);
}

// A row

void ChallengeLetterBoxListViewItem::Setup(const ListViewItemData& data) {
    // The row keeps its own copy, so it does not depend on the model's list, which is replaced on
    // each update.
    m_Data = data;
    m_UnixTime = ParseTime(data.date);
    m_ImageFlag->SetZorCode(data.zorCode);
    m_CorruptedIconRoot->SetActive(data.isCorrupted);
    m_IsNewRoot->SetActive(data.isNew);
    // Items are reused for other letters. Clearing the remembered text makes UpdateDate write the
    // label anew, and the time it works from has to be set first.
    m_ShownDate.clear();
    UpdateDate();
    m_TextZorCode->SetText(data.zorCode);
    m_TextPlayerName->SetText(data.playerName);
    m_TextRecord->SetText(data.record);
    m_TextSportsName->SetText(data.sportsName);
    m_TextStageName->SetText(data.stageName);
    m_TextTitleName->SetText(data.titleName);
    m_ProfileIcon->Setup(data.profileIconId);
}

void ChallengeLetterBoxListViewItem::OnUpdate() {
    UpdateDate();
}

void ChallengeLetterBoxListViewItem::UpdateDate() {
    std::string text = ExpiryText(m_UnixTime, m_UnixTime - ServerTime());
    // The text is built on every update, but the label is touched only when it differs, such as
    // when the hour count drops from 3 to 2.
    if (text == m_ShownDate) return;
    m_ShownDate = std::move(text);
    m_TextDate->SetText(m_ShownDate);
}

// The inbox

std::vector<ListViewItemData> UIChallengeLetterBoxModel::Convert(const Sequence::ChallengeLetterParameter& parameter) {
    // Static, because senders is a reference that has to stay valid. A letter list without a
    // dictionary is treated as one with no known senders.
    static const std::map<std::string, Sequence::SenderDetails> NONE;
    const auto& senders = parameter.accountDictionary ? *parameter.accountDictionary : NONE;
    std::vector<ListViewItemData> rows;
    // Rows keep the order of the letters, and the size before each push becomes the id: 0, 1, 2.
    for (const auto& letter : parameter.challengeLetters)
        rows.push_back(RowOf(static_cast<int>(rows.size()), letter, senders));
    return rows;
}

// Fills the existing items and creates none. With 3 items and 2 rows, the third item is hidden and
// its empty marker shown; rows beyond the number of items are not drawn.
void UIChallengeLetterBoxView::Refresh() {
    m_TextPlayCount->SetText(
        fmt::format("{} {}{}{}", GetText(TEXT_PLAYS), m_Model->playedCount, GetText(TEXT_OF), m_Model->playableCount));
    const auto& rows = m_Model->dataList;
    for (size_t k = 0; k < m_ListViewItems.size(); ++k) {
        const bool shown = k < rows.size();
        m_ListViewItems[k]->gameObject()->SetActive(shown);
        // There may be fewer markers than items, so the index is checked.
        if (k < m_Empties.size()) m_Empties[k]->SetActive(!shown);
        if (shown) m_ListViewItems[k]->Setup(rows[k]);
    }
}

void UIChallengeLetterBoxController::Initialize(const Sequence::ChallengeLetterParameter& parameter, int playedCount,
                                                int playableCount) {
    m_Model->dataList = UIChallengeLetterBoxModel::Convert(parameter);
    m_Model->playedCount = playedCount;
    m_Model->playableCount = playableCount;
    m_View->backButton()->onClickButton = Bind(this, [this] { closed(); });
    // The items stay the same for the life of the window, so their callbacks are set once here and
    // UpdateWindow only has to swap the rows.
    for (const auto& item : m_View->items()) {
        item->detailsButtonClicked = Bind(this, &UIChallengeLetterBoxController::OnClickDetailsWindow);
        item->disposeButtonClicked = Bind(this, &UIChallengeLetterBoxController::OnClickDispose);
    }
    RefreshList();
}

// Replaces the rows only; the play counts stay as Initialize set them.
void UIChallengeLetterBoxController::UpdateWindow(const Sequence::ChallengeLetterParameter& parameter) {
    m_Model->dataList = UIChallengeLetterBoxModel::Convert(parameter);
    RefreshList();
}

void UIChallengeLetterBoxController::SetDetailsWindow(Ref<UIChallengeLetterBoxWindowDetailsWindowController> window) {
    m_DetailsWindow = window;
    // The lambdas look up the controller's callbacks when the event comes, so the owner may set or
    // change those after this call.
    window->canceled = Bind(this, [this](const ListViewItemData& row) { canceled(row); });
    // Closing the details hides only that window. The controller's own closed callback belongs to
    // the back button.
    window->closed = Bind(this, [this] { m_DetailsWindow->SetActive(false); });
    window->submitted = Bind(this, [this](const ListViewItemData& row) { submitted(row); });
    window->disposed = Bind(this, [this](const ListViewItemData& row) { disposed(row); });
}

void UIChallengeLetterBoxController::OnClickDetailsWindow(const ListViewItemData& data) {
    // A click that AcceptClick turns down has no effect.
    if (!AcceptClick(UISound::None)) return;
    const auto* stage = MasterDataManager::instance().stage()[data.stageId];
    // The stage may be missing from the master data, as in a corrupted row; the window then gets
    // None, as for a stage without a fixed character.
    const auto fixed = stage && stage->type() == STAGE_TYPE_GUARDIAN ? CharacterAlias::Id(stage->defaultcharacterid())
                                                                     : CharacterAlias::Id::None;
    m_DetailsWindow->Initialize(data, fixed);
    m_DetailsWindow->SetActive(true);
    m_DetailsWindow->Open();
}

void UIChallengeLetterBoxController::OnClickDispose(const ListViewItemData& data) {
    if (!AcceptClick(UISound::Decide)) return;
    auto& window = *m_ConfirmationWindow;
    window.SetText(Common::ConfirmationTextType::Confirmation, GetText(TEXT_DISPOSE));
    window.onClickButtonNo = Bind(this, [this] { m_ConfirmationWindow->Close(); });
    // The row is captured by value, because the list may be replaced while the question is still
    // open.
    window.onClickButtonYes = Bind(this, [this, data] {
        // Only reports the choice. Nothing here takes the row off the list, so it stays until the
        // owner supplies new letters.
        disposed(data);
        m_ConfirmationWindow->Close();
    });
    window.SetActive(true);
    window.Open();
}

}  // namespace App::UI::ChallengeLetterBox
