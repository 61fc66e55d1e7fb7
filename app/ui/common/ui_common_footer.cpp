/*
 * Runs the footer's buttons: which can be pressed, which are marked as new, and what a press or a
 * touch on a greyed one leads to. The controller works out two flag sets from the save data and
 * the notifications and puts them in the model, whose callbacks make the view redraw. The choice
 * between the home and area-move buttons also depends on plain values that notify nobody, so the
 * controller calls the view directly for that. Clicks pass through one gate that can drop them.
 */
#include "app/ui/common/ui_common_footer.h"

#include "app/data/campaign/home_constants.h"
#include "app/data/master_data_manager.h"
#include "app/data/save_data/app_save_data_utility.h"
#include "app/general/notification/notification_organizer.h"
#include "app/ui/common/unavailable.h"
#include "app/ui/common/windows/ui_window_dialog.h"
#include "engine/canvas/button.h"
#include "framework/core/strings.h"
#include "framework/ui_system/back_key.h"
#include "schema/master_data/stage.pb.h"
#include "schema/master_data/story.pb.h"

namespace App::UI::Common {
namespace {

constexpr int TEXT_COLLECTION_OPENS = 901092;
constexpr int TEXT_NEEDS_SERVER = 901093;

}  // namespace

REGISTER_UI(UICommonFooter);

void UICommonFooterView::OnSetup() {
    // The enum value is the index into the root arrays, so their order must follow
    // `FooterButtonType`. The map has to be filled before a change of interactability arrives, as
    // that handler walks it.
    for (int i = 0; i < ToInt(ButtonType::Max); ++i)
        m_Buttons[static_cast<ButtonType>(i)] = m_ButtonRoots[i]->GetComponent<Button>();
    m_Model->onChangeEnableButtonHome = Bind(this, &UICommonFooterView::OnUpdateEnableButtonHome);
    m_Model->onChangeButtonInteractable = Bind(this, &UICommonFooterView::OnUpdateButtonInteractable);
    m_Model->onChangeIsNew = Bind(this, &UICommonFooterView::OnUpdateIsNew);
}

void UICommonFooterView::OnUpdateEnableButtonHome() {
    const bool home = m_Model->isEnableButtonHome();
    m_HomeRoot->SetActive(home);
    m_AreaMoveRoot->SetActive(!home);
    m_AreaProgressAttention->SetActive(m_Model->isAreaProgressAttention);
    if (home) return;

    // With one open area there is nowhere to move to, so the button and its back key are switched
    // off together; otherwise the back key could still act for a disabled button.
    const bool hasOtherAreas = AppSaveDataUtility::GetOpenAreaCount() > 1;
    if (const Ref<Button> button = m_AreaMoveRoot->GetComponent<Button>()) button->SetInteractable(hasOtherAreas);
    if (const auto backKey = m_AreaMoveRoot->GetComponent<Fwk::BackKey>()) backKey->SetEnabled(hasOtherAreas);
}

void UICommonFooterView::OnUpdateButtonInteractable() {
    for (const auto& [type, button] : m_Buttons) {
        const bool interactable = m_Model->isButtonInteractable().Test(type);
        button->SetInteractable(interactable);
        // The greyed overlay is optional, and is shown exactly when its button cannot be pressed.
        if (const Ref<GameObject>& greyed = m_GreyedRoots.at(ToInt(type))) greyed->SetActive(!interactable);
    }
}

void UICommonFooterView::OnUpdateIsNew() {
    for (int i = 0; i < ToInt(ButtonType::Max); ++i)
        m_IsNewRoots[i]->SetActive(m_Model->isNew().Test(static_cast<ButtonType>(i)));
}

void UICommonFooterController::SetActiveAreaProgressAttention(bool enable) {
    // This is a plain bool rather than an `Observable`, so the view has to be told by hand.
    m_Model->isAreaProgressAttention = enable;
    m_View->OnUpdateEnableButtonHome();
}

void UICommonFooterController::CheckUpdate() {
    // The stage list starts out pressable. The three social types are not set here, which is what
    // keeps them greyed.
    Flags<FooterButtonType> interactable{FooterButtonType::StageList}, isNew;
    interactable.SetFlag(FooterButtonType::Collection, AppSaveDataUtility::IsFooterCollectionOpen());
    isNew.SetFlag(FooterButtonType::Collection, NotificationOrganizer::instance().IsFooterCollectionNew());
    m_Model->isButtonInteractable.SetAndNotify(interactable);
    m_Model->isNew.SetAndNotify(isNew);
    // The number of open areas may have changed while `isEnableButtonHome` did not, so the
    // area-move button is refreshed explicitly.
    m_View->OnUpdateEnableButtonHome();
}

void UICommonFooterController::OnClickButtonFuncGreyed(int type) {
    // The screens behind the buttons, by `FooterButtonType`.
    static constexpr std::array<std::string_view, ToInt(FooterButtonType::Max)> SCREENS = {
        "", "Collection", "RankingList", "FriendList", "ChallengeLetterBox"};
    // The type arrives as a bare integer, so it is checked before it indexes the table; 5, the
    // value of `Max`, is already out.
    if (type < 0 || type >= std::ssize(SCREENS)) return;
    // The view points at a string literal in a static table, so the callback below can capture it
    // by value and outlive this call.
    const std::string_view screen = SCREENS.at(type);
    if (type == ToInt(FooterButtonType::Ranking) || type == ToInt(FooterButtonType::FriendList) ||
        type == ToInt(FooterButtonType::ChallengeLetter))
        Click(UISound::Decide, [] { UIWindowDialogController::Show({.textMessage = GetText(TEXT_NEEDS_SERVER)}); });
    else if (Unavailable::Contains(screen))
        Click(UISound::Decide, Bind(this, [screen] { Unavailable::Refuse(screen); }));
    else if (type == ToInt(FooterButtonType::Collection))
        Click(UISound::Decide, &TellHowTheCollectionOpens);
}

// Goes from the guide row for `BadgeGet` to its stage and then to the stage's name. If either row
// is absent, the name is empty and the message still appears, with the placeholder removed.
void UICommonFooterController::TellHowTheCollectionOpens() {
    const auto& master = MasterDataManager::instance();
    const auto* guide = master.eventGuide().FindFirst(
        [](const auto& row) { return row.eventtype() == ToInt(Home::HomeConstants::EventGuideId::BadgeGet); });
    const auto* stage = guide ? master.stageAndQuest()[guide->stageid()] : nullptr;
    const std::string stageName = stage ? GetText(stage->stagefullnametextid()) : std::string{};
    UIWindowDialogController::Show(
        {.textMessage = Fwk::ReplaceAll(GetText(TEXT_COLLECTION_OPENS), "<Stage>", stageName)});
}

void UICommonFooterController::Click(UISound sound, const Callback<>& action) const {
    if (!m_IsForceDisableButton) HandleClickAndRelease(sound, action);
}

}  // namespace App::UI::Common
