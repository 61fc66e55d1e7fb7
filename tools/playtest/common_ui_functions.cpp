// Puts the common windows and widgets on the screen with sample values, without the screens that use them.

#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/data/stage_and_quest_data_utility.h"
#include "app/sound/cri_sound_manager.h"
#include "app/ui/common/common_ui_organizer.h"
#include "app/ui/common/ui_common_footer.h"
#include "app/ui/common/ui_common_tips.h"
#include "app/ui/common/ui_common_user_ranking_scroll.h"
#include "app/ui/common/ui_common_widgets.h"
#include "app/ui/common/windows/ui_window_confirmation.h"
#include "app/ui/common/windows/ui_window_dialog.h"
#include "app/ui/common/windows/ui_window_friend_request.h"
#include "app/ui/common/windows/ui_window_how_to_play.h"
#include "app/ui/common/windows/ui_window_input_age.h"
#include "app/ui/common/windows/ui_window_tutorial.h"
#include "app/ui/common/windows/ui_window_web_view.h"
#include "app/ui/error/error_window_organizer.h"
#include "app/ui/text/font_organizer.h"
#include "app/ui/text/text_setting.h"
#include "schema/master_data/story.pb.h"
#include "tools/playtest/script.h"

namespace Playtest {
namespace {

using namespace App;
using namespace App::UI::Common;

// Headline of the ShowTutorial sample; ShowLesson takes its headline from the lesson's own record
// instead.
constexpr int TEXT_HOW_TO_PLAY = 901050;
// Base of a run of text ids: the "Dialog" sample shows 6000, ShowHowToPlay joins 6000 to 6011, and
// ShowTutorial takes 6023, so changing it moves all of them.
constexpr int TEXT_FIRST_TIP = 6000;
constexpr const char* SAMPLE_PAGE = "https://example.org/gallery/page";

/// Owns the samples, and notes what they call back.
class Showcase : public Component {
public:
    static Showcase& instance() { return Fwk::SharedComponent<Showcase>("Showcase"); }

    // The parameters are taken by value because this is a coroutine: they live in its frame, so
    // they are still there after it suspends, when the script's arguments may be gone.
    Task Show(std::string name, Value argument);

    // Filled in the order the callbacks arrive, and emptied by CommonUIEvents when a script reads
    // it.
    std::vector<std::string> events;

private:
    // The event is captured by value, since the callback runs long after the function that made it
    // has returned.
    Callback<> Note(std::string event) {
        return Bind(this, [this, event] { events.push_back(event); });
    }
    // Notes the event before closing, so "yes" comes ahead of whatever the closing itself calls
    // back. The window must already exist when this is called, because the reference is copied
    // into the callback at that moment.
    template <class Window>
    Callback<> NoteAndClose(std::string event, Ref<Window> window) {
        return Bind(this, [note = Note(event), window] {
            note();
            window->Close();
        });
    }

    Task Setup(int languageId);
    Task ShowBars();
    Task ShowConfirmation(bool withMessage);
    Task ShowFriendRequest();
    Task ShowHowToPlay();
    Task ShowWebView();
    Task ShowNotice();
    Task ShowInputAge();
    Task ShowRanking(int count);
    Task ShowIcons();
    void ShowTutorial(const std::string& picture);
    void ShowLesson(int row);

    // Shared by ShowTutorial and ShowLesson, and a member because both return right after opening
    // it.
    TutorialWindow m_Tutorial;
    // ShowRanking hands out its address, so it has to outlive that coroutine; a local there would
    // be gone while the list still pointed to it.
    ProfileIconLoader m_Badges;
};

// Picks the sample by exact name, and reads the argument as that sample needs it: a number for
// "Ranking", a flag for "Tips", nothing for "Bars". Samples that create their window with a task
// are awaited, so this task ends after them; the others are opened directly. An unknown name
// throws rather than showing nothing.
Task Showcase::Show(std::string name, Value argument) {
    if (name == "Setup")
        co_await Setup(static_cast<int>(argument.AsInteger()));
    else if (name == "Bars")
        co_await ShowBars();
    else if (name == "Confirmation")
        co_await ShowConfirmation(argument.AsBool());
    else if (name == "FriendRequest")
        co_await ShowFriendRequest();
    else if (name == "HowToPlay")
        co_await ShowHowToPlay();
    else if (name == "WebView")
        co_await ShowWebView();
    else if (name == "Notice")
        co_await ShowNotice();
    else if (name == "InputAge")
        co_await ShowInputAge();
    else if (name == "Ranking")
        co_await ShowRanking(static_cast<int>(argument.AsInteger()));
    else if (name == "Icons")
        co_await ShowIcons();
    else if (name == "Tutorial")
        ShowTutorial(argument.AsString());
    else if (name == "Lesson")
        ShowLesson(static_cast<int>(argument.AsInteger()));
    else if (name == "Tips")
        CommonUIOrganizer::instance().tips()->SetActive(argument.AsBool());
    else if (name == "Loading")
        CommonUIOrganizer::instance().SetActiveLoading(argument.AsBool());
    else if (name == "Error")
        ErrorWindowOrganizer::instance().Open(
            {.status = 503, .code = static_cast<int>(argument.AsInteger()), .onRetry = Note("retry")});
    else if (name == "Dialog")
        UIWindowDialogController::Show(
            {.textMessage = GetText(TEXT_FIRST_TIP), .onClickButton = Note("ok"), .onClosed = Note("closed")});
    else if (name == "YesNo")
        UIWindowDialogYesNoController::Show(
            {.textMessage = "Leave the games?", .onClickYes = Note("yes"), .onClickNo = Note("no")});
    else if (name == "Review")
        UIWindowReviewInductionController::Show({.onClickReview = Note("review"), .onClickCancel = Note("cancel")});
    else
        throw std::runtime_error("there is no sample " + name);
}

// Has to run before the samples that need texts, fonts or windows. The steps are awaited one after
// another because later ones build on earlier ones.
Task Showcase::Setup(int languageId) {
    co_await AppSaveData::LoadAll();
    // Comes after LoadAll has finished, so that the language passed in stands rather than one read
    // from the save.
    AppSaveDataUtility::SetLanguageId(languageId);
    MasterDataManager::instance().LoadImmediately();
    // Works from the master tables, so it follows their loading on the line before.
    AppSaveData::SetupByMasterData();
    co_await CRISoundManager::instance().Setup();
    co_await FontOrganizer::instance().SetupLocalizeFont(languageId);
    co_await UIOrganizer::Initialize();
    co_await ErrorWindowOrganizer::instance().Setup();
    co_await CommonUIOrganizer::instance().SetupTipsUI();
    // Last, when the language, its texts and its fonts are all in place.
    TextSetting::LocalizeAll();
}

Task Showcase::ShowBars() {
    // The name, country and tokens go into the save data before the bars are created. AddToken
    // adds to the balance instead of replacing it, so showing the bars twice adds 2500.
    AppSaveDataUtility::SetUserName("Marlo");
    AppSaveDataUtility::SetZorCountryId(12);
    AppSaveDataUtility::AddToken(1250);
    CommonUIOrganizer& common = CommonUIOrganizer::instance();
    co_await common.CreateCommonUI();
    common.SetActiveCommonUI(true, true, false);
    // The footer can be wired only after CreateCommonUI has been awaited, as that is what makes
    // it.
    common.FooterUI()->onClickButtonStageList = Note("stages");
    common.FooterUI()->onClickButtonAreaProgress = Note("areas");
}

// Follows the pattern of the other window samples: create and await, fill in, wire the buttons,
// and open last, so the window never appears half filled.
Task Showcase::ShowConfirmation(bool withMessage) {
    Ref<UIWindowConfirmationController> window;
    co_await UIOrganizer::CreateInto(window, UIWindowConfirmationController::PATH, UILayerOrganizer::Window);
    window->SetText(ConfirmationTextType::Confirmation, "Start again from the beginning?");
    // The layout is switched before its own texts are set; without the flag the window keeps its
    // default layout and only the plain confirmation text.
    if (withMessage) {
        window->SetLayoutType(UIWindowConfirmationView::LayoutType::WithMessage);
        window->SetTextInWithMessageLayout("Unfinished match", "A match was left half played. Carry on with it?",
                                           "Carry on");
    }
    // Must follow CreateInto: NoteAndClose copies the reference, and before the creation it would
    // copy an empty one.
    window->onClickButtonYes = NoteAndClose("yes", window);
    window->onClickButtonNo = NoteAndClose("no", window);
    window->Open();
}

// This window arrives through a callback instead of an awaited creation, so the task does not wait
// for it, and the filling, wiring and opening happen inside the callback.
Task Showcase::ShowFriendRequest() {
    UIWindowFriendRequestController::Create(Bind(this, [this](Ref<UIWindowFriendRequestController> window) {
        window->Setup({3, Data::StageAndQuestDataUtility::GetStageAndQuestStartId(), "POR", "Brugo", "Harbour Rookie",
                       "1577804400000"});
        window->onClickRequest = NoteAndClose("request", window);
        window->onClickCancel = NoteAndClose("cancel", window);
        window->Open();
    }));
    // Makes the function a coroutine, which its Task return type needs, as there is nothing here
    // to await.
    co_return;
}

Task Showcase::ShowHowToPlay() {
    Ref<UIWindowHowToPlayController> window;
    co_await UIOrganizer::CreateInto(window, UIWindowHowToPlayController::PATH, UILayerOrganizer::Window);
    std::string rules;
    // Joins twelve consecutive texts, ids 6000 to 6011, each closed by a line break.
    for (int line = 0; line < 12; ++line) rules += GetText(TEXT_FIRST_TIP + line) + "\n";
    window->SetSportsId(ToInt(SportsAlias::Id::Athhun));
    window->SetTextSportsTitle("110 m Hurdles");
    window->SetTextDescription(rules);
    window->onClosed = Note("closed");
    window->Open();
}

Task Showcase::ShowWebView() {
    Ref<UIWindowWebViewController> window;
    co_await UIOrganizer::CreateInto(window, UIWindowWebViewController::PATH, 0, UIRoot::RootLayer::ForeGround);
    window->SetTextTitle("About Mirenza");
    window->onClickButtonClose = NoteAndClose("close", window);
    window->Open(SAMPLE_PAGE);
}

Task Showcase::ShowNotice() {
    Ref<UIWindowNoticeController> window;
    co_await UIOrganizer::CreateInto(window, UIWindowNoticeController::PATH, 0, UIRoot::RootLayer::ForeGround);
    // The flag is read when the window closes, not when the callback is made, so it tells what the
    // player chose in the meantime.
    window->onClosed =
        Bind(this, [this, window] { events.emplace_back(window->noMoreDisplay() ? "never again" : "closed"); });
    window->Open(SAMPLE_PAGE, false);
}

Task Showcase::ShowInputAge() {
    Ref<UIWindowInputAge> pad;
    co_await UIOrganizer::CreateInto(pad, "Prefabs/UI/Common/UIWindowInputAge", UILayerOrganizer::Default);
    // Each change is noted as text, because the events are strings: an age of 21 becomes "21".
    pad->onValueChanged = Bind(this, [this](int age) { events.push_back(std::to_string(age)); });
    pad->Open();
}

// Builds one record per place from 1 to the count; a count of zero or less gives an empty list,
// and the screen still opens.
Task Showcase::ShowRanking(int count) {
    Ref<UIBase> screen;
    co_await UIOrganizer::CreateInto(screen, "Gallery/Ranking", UILayerOrganizer::Default);
    std::vector<UICommonIconRankingModel::RecordPtr> records;
    for (int place = 1; place <= count; ++place) {
        // The values follow from the place: place 3 is "Runner 3" with 9500 + 21 = 9521 and 3 %
        // 200 + 1 = 4. The remainder keeps that last number within 1 to 200, so place 199 gives
        // 200 and place 200 starts again at 1.
        UICommonIconRankingModel::Record record{
            false, fmt::format("Runner {}", place), "Harbour Rookie", place, 9500 + place * 7, place % 200 + 1, 1010};
        // Only the fifth record carries a percentage, so a count below 5 shows none.
        if (place == 5) record.userInfo = {.percentFromTop = 12};
        records.push_back(std::make_shared<UICommonIconRankingModel::Record>(record));
    }
    screen->GetComponentInChildren<UICommonUserRankingScrollController>()->Setup(
        records, RecordTypeAlias::Id::TimeType_XX_XXX, &m_Badges);
    screen->GetComponentInChildren<UICommonBackButtonController>()->onClickButton = NoteAndClose("back", screen);
    screen->Open();
}

/// Gives the icons of one kind the values 0, 1, 2 and so on.
template <class Icon, class Setter>
void Number(const UIBase& page, Setter set) {
    // The numbers follow the order in which the page returns its icons, so rearranging the page
    // changes which icon gets which value.
    int value = 0;
    for (const Ref<Icon>& icon : page.GetComponentsInChildren<Icon>()) set(*icon, value++);
}

Task Showcase::ShowIcons() {
    Ref<UIBase> page;
    co_await UIOrganizer::CreateInto(page, "Gallery/Icons", UILayerOrganizer::Default);
    Number<UICommonIconChrController>(
        *page, [](auto& icon, int i) { icon.SetCharacterId(i + 1, static_cast<IconChrType>(i)); });
    Number<UICommonIconChrSilhouetteController>(*page, [](auto& icon, int i) { icon.SetCharacterId(i + 7); });
    Number<UICommonIconMaterialController>(*page, [](auto& icon, int i) { icon.SetMaterialId(i + 1); });
    // Steps by twenty to spread the codes: 1, 21, 41 and so on.
    Number<UICommonIconNationalFlagController>(*page, [](auto& icon, int i) { icon.SetZorCode(i * 20 + 1); });
    Number<UICommonIconPictgramController>(*page, [](auto& icon, int i) { icon.SetSportsId(i * 3 + 1); });
    // The first three icons get ranks 0, 1 and 2; the fourth gets rank 1 with the flag set, and
    // later ones rank 1 without it.
    Number<UICommonIconRankController>(*page, [](auto& icon, int i) { icon.SetRank(i < 3 ? i : 1, i == 3); });
    Number<UICommonIconProfileController>(*page, [](auto& icon, int) { icon.Setup(1010); });
    Number<UICommonEvaluationController>(*page,
                                         [](auto& banner, int i) { banner.Play(static_cast<EvaluationType>(i)); });
    page->GetComponentInChildren<UICommonCountDownController>()->Play(3);
}

void Showcase::ShowTutorial(const std::string& picture) {
    TutorialWindow::Option option(TEXT_HOW_TO_PLAY, TEXT_FIRST_TIP + 23, picture, VEC3_ZERO);
    // Set before Open, because the option is moved away there.
    option.onClosed = Note("closed");
    m_Tutorial.Open(std::move(option));
}

/// A row of the lessons' table, in the window that a match or a quest opens for it.
void Showcase::ShowLesson(int row) {
    const auto* record = MasterDataManager::instance().tutorial()[row];
    // A row that the table lacks comes back as null, and is reported by its number.
    if (!record) throw std::runtime_error(fmt::format("there is no lesson {}", row));
    const std::string& picture = record->resourceid();
    // An empty id and the word "none" both mean no picture. The folder is put in front of real ids
    // only, so "a01" becomes "Textures/TutorialImages/a01" and "none" becomes an empty path.
    const bool hasPicture = !picture.empty() && picture != "none";
    TutorialWindow::Option option(record->headnametextid(), record->bodynametextid(),
                                  hasPicture ? "Textures/TutorialImages/" + picture : "", VEC3_ZERO);
    option.onClosed = Note("closed");
    m_Tutorial.Open(std::move(option));
}

// Handle of the sample started last; starting another replaces it, so IsCommonUIShown tells only
// of the newest.
TaskHandle s_Showing;

void ShowCommonUI(const Arguments& arguments) {
    s_Showing = Showcase::instance().StartTask(Showcase::instance().Show(arguments[0].AsString(), arguments[1]));
}

// True once the task has ended, which says that the sample was put up, not that its window is
// still open.
Value IsCommonUIShown(const Arguments&) {
    return !s_Showing.running();
}

// Takes the list and leaves an empty one, so each event is reported once: after a click on yes,
// the first call gives "yes" and the next gives nothing new.
Value CommonUIEvents(const Arguments&) {
    return ToValue(std::exchange(Showcase::instance().events, {}));
}

// Initializing this constant is what registers the functions, before main runs or at the latest
// when this code is first used.
const bool DEFINED = Define(
    {{"show_common_ui", ShowCommonUI}, {"is_common_ui_shown", IsCommonUIShown}, {"common_ui_events", CommonUIEvents}});

}  // namespace
}  // namespace Playtest
