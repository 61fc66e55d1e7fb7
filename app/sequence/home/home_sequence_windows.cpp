// The windows behind the screen's buttons, the popups that the states share, and the back key.

#include "app/general/app_fade.h"
#include "app/network/network_config.h"
#include "app/sequence/home/home_sequence.h"
#include "app/sequence/home/home_texts.h"
#include "app/sequence/sequence_utility.h"
#include "framework/ui_system/back_key.h"

namespace App::Home {

using WindowType = UIWindowHomeYesNoPopupController::WindowType;

void HomeSequence::OnClickOptionButton() {
    // Until the option menu is marked as loaded, the button does nothing and the map stays
    // unlocked.
    if (!m_StatusBit.Test(HomeStatus::Bit::OptionLoad)) return;
    m_HomeWork.OpenWindowFlag();
    m_WindowOptionMenu->Open();
    m_WindowOptionMenu->SetOnClickButtonClose(Bind(&m_HomeWork, &HomeWork::CloseWindowFlag));
}

void HomeSequence::OnClickNoticeButton() {
    if (m_WindowWebView) OpenNoticeWindow({});
}

void HomeSequence::OpenNoticeWindow(Callback<> onClose) {
    m_HomeWork.OpenWindowFlag();
    m_WindowWebView->SetTextTitle(GetText(TEXT_NEWS));
    m_WindowWebView->Open(Network::NetworkConfig::URL_Information());
    m_WindowWebView->onClickButtonClose = Bind(this, [this, onClose] {
        m_WindowWebView->Close();
        // The flag is released before onClose runs, so a window that onClose opens can take the
        // flag for itself afterwards.
        m_HomeWork.CloseWindowFlag();
        onClose();
    });
}

void HomeSequence::OnClickAreaProgressButton() {
    FindFooter()->SetActiveAreaProgressAttention(false);
    OpenAreaProgressButton({}, true);
}

void HomeSequence::OpenAreaProgressButton(Callback<> onClose, bool canMove) {
    m_HomeWork.OpenWindowFlag();
    m_WindowAreaProgress->Setup(Save::GetNowAreaId(), UI::Home::AreaProgressDataCreator::Create());
    m_WindowAreaProgress->onClickButtonClose = Bind(this, [this, onClose] {
        m_HomeWork.CloseWindowFlag();
        onClose();
    });
    // The window is used again for each opening, so a handler left from a call with canMove has to
    // be removed first. Otherwise areas could be chosen where this isn't wanted.
    m_WindowAreaProgress->onClickArea = {};
    if (canMove) {
        m_WindowAreaProgress->onClickArea = Bind(this, [this](int areaId) {
            // Choosing an area ends the window's hold on the map before the move begins; onClose
            // is not called on this path.
            m_HomeWork.CloseWindowFlag();
            ChangeAreaByAreaMoveWindow(areaId);
        });
    }
    m_WindowAreaProgress->Open();
}

void HomeSequence::OnClickStageAndQuestMoveButton() {
    m_HomeWork.OpenWindowFlag();
    m_WindowStageAndQuestSelector->Initialize(HomeConstants::CompletedMapAreaMax, Save::GetNowStageAndQuestId());
    m_WindowStageAndQuestSelector->submitted = Bind(this, &HomeSequence::ChangeStageAndQuestByWindow);
    m_WindowStageAndQuestSelector->closed = Bind(&m_HomeWork, &HomeWork::CloseWindowFlag);
    m_WindowStageAndQuestSelector->Open();
}

// Lets a caller that is run again and again open its window once. The first call with a loaded
// window moves the phase from 0 to 1 and returns true; later calls return false until someone sets
// the phase back to 0. A window that isn't loaded leaves the phase alone, so the caller can try
// again.
bool HomeSequence::TakeWindowTurn(bool isLoaded) {
    if (m_WindowPhase != 0 || !isLoaded) return false;
    ++m_WindowPhase;
    return true;
}

// Builds a button handler that works in a fixed order: close the popup, release it when the
// closing is done, and then call onClosed. That call comes last because it may open the same popup
// again, as PayForTargetStage does.
Callback<> HomeSequence::CloseYesNoPopupThen(Callback<> onClosed) {
    const auto release = [this, onClosed] {
        m_WindowYesNoPopup->Release();
        onClosed();
    };
    return Bind(this, [this, release] { m_WindowYesNoPopup->Close(Bind(this, release)); });
}

void HomeSequence::UpdateOkPopUpWindow(Message message, Callback<> onClose) {
    // Makes the method fit for calling on every update: once the popup is open, further calls
    // change nothing.
    if (!TakeWindowTurn(bool(m_WindowYesNoPopup))) return;
    m_WindowYesNoPopup->Initialize(WindowType::Ok);
    m_WindowYesNoPopup->SetTitleText(GetText(message.titleTextId));
    m_WindowYesNoPopup->SetMainText(GetText(message.mainTextId));
    m_WindowYesNoPopup->onClickButtonOk = CloseYesNoPopupThen(onClose);
    m_WindowYesNoPopup->Open();
}

void HomeSequence::UpdateOkPopUpWindowWithEventGuideIdReflect(Message message, EventGuideId eventGuideId,
                                                              Callback<> onClose) {
    // The guide is marked when the popup is closed, not when it opens, so a message that was cut
    // short is still due. The mark comes before onClose, which may choose the next state by it.
    const auto markShown = [eventGuideId, onClose] {
        Save::SetEventGuideId(eventGuideId, HomeConstants::GUIDE_SHOWN);
        onClose();
    };
    UpdateOkPopUpWindow(message, Bind(this, markShown));
}

// Opens the popup but neither takes the window's turn nor sets the two button handlers; both are
// left to the caller.
void HomeSequence::OpenQuestion(Message message, int yesTextId, int noTextId) {
    m_WindowYesNoPopup->Initialize(WindowType::YesNo);
    m_WindowYesNoPopup->SetTitleText(GetText(message.titleTextId));
    m_WindowYesNoPopup->SetMainText(GetText(message.mainTextId));
    m_WindowYesNoPopup->SetYesText(GetText(yesTextId));
    m_WindowYesNoPopup->SetNoText(GetText(noTextId));
    m_WindowYesNoPopup->Open();
}

void HomeSequence::SetBackKey() {
    Fwk::BackKeyRegister::AddSequenceEntry(Bind(this, &HomeSequence::OnBackKey));
}

void HomeSequence::OnBackKey() {
    // TakeWindowTurn stands last because it changes the phase: a key press during a fade or
    // outside the idle state must not use up the turn.
    if (AppFade::IsPlaying() || !isIdle() || !TakeWindowTurn(bool(m_WindowYesNoPopup))) return;
    m_HomeWork.OpenWindowFlag();
    OpenQuestion(MESSAGE_BACK_TO_TITLE, TEXT_OK, TEXT_CANCEL);

    const auto leave = [this] {
        m_WindowYesNoPopup->Release();
        SequenceUtility::RequestChangeMainSequence(false);
    };
    // The popup stays open during the fade and is released once the screen is covered, just before
    // the change of sequence.
    m_WindowYesNoPopup->onClickButtonYes = Bind(this, [this, leave] { AppFade::OutWithBgmFade(Bind(this, leave)); });
    m_WindowYesNoPopup->onClickButtonNo = CloseYesNoPopupThen(Bind(this, [this] {
        // Gives the turn back, so that the back key can open the question again.
        m_WindowPhase = 0;
        m_HomeWork.CloseWindowFlag();
    }));
}

}  // namespace App::Home
