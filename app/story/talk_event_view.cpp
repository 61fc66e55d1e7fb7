/*
 * Runs the log of a story: an added dialog becomes a list item, scrolls into view, plays, and
 * waits for the reader. AddDialog records the dialog and sizes its item; when the list reports the
 * item in view, OnEnterItem borrows an object from a pool and, the first time, starts ShowDialog.
 * OnExitItem gives the object back. The tasks work together through flags: taps raise
 * m_IsClickScreen, AnimationScroll holds m_IsAnimationScroll, and ShowDialog switches
 * m_EnableScroll. Setup must come before AddDialog, because heights and times are read through the
 * model.
 */
#include "app/story/talk_event_view.h"

#include "app/story/dialogs/effect_dialog.h"
#include "app/story/dialogs/stamp_dialog.h"
#include "app/story/dialogs/text_dialog.h"
#include "app/story/talk_event_model.h"
#include "app/ui/common/ui_element.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/core/awaited.h"
#include "framework/core/time_manager.h"
#include "framework/ui_system/back_key.h"
#include "framework/ui_system/graphics/touch_receiver.h"
#include "framework/ui_system/graphics/wrap_content.h"

namespace App::TalkEvent {
namespace {

using DialogType = TalkEventView::DialogType;

// Template, height and spare pool are all chosen by this result, so an object goes back to the
// pool it can be reused from. A position that tests true means the right side.
DialogType TypeOf(const BaseDialogData& data) {
    if (const auto* line = data.As<CharacterDialogData>())
        return line->position ? DialogType::TextR : DialogType::TextL;
    if (const auto* stamp = data.As<StampDialogData>())
        return stamp->position ? DialogType::StampR : DialogType::StampL;
    return data.As<EffectDialogData>() ? DialogType::Effect : DialogType::None;
}

// Slow at both ends and fast in the middle: a share of 0.25 gives x = -0.5 and 2^-5 / 2 = 0.0156,
// 0.5 gives 0.5, and 0.75 gives 0.9844. The ends are close but not exact, 0.0005 and 0.9995. The
// clamp matters because the last step of a scroll can pass its duration.
float EaseInOutExponential(float share) {
    const float x = 2 * Clamp01(share) - 1;
    return x < 0 ? std::exp2(10 * x) / 2 : 1 - std::exp2(-10 * x) / 2;
}

}  // namespace

REGISTER(TalkEventView);

void TalkEventView::AutoSetting::SetActive(bool isAuto) const {
    m_NodeBeginAuto->SetActive(!isAuto);
    m_NodeStopAuto->SetActive(isAuto);
}

Ref<BaseDialog> TalkEventView::DialogTemplateSetting::GetTemplate(DialogType type) const {
    switch (type) {
        case DialogType::TextL: return m_TemplateTextLDialog;
        case DialogType::TextR: return m_TemplateTextRDialog;
        case DialogType::Effect: return m_TemplateEffectDialog;
        case DialogType::StampL: return m_TemplateStampLDialog;
        case DialogType::StampR: return m_TemplateStampRDialog;
        case DialogType::None: break;
    }
    return nullptr;
}

float TalkEventView::DialogTemplateSetting::GetHeight(const BaseDialogData& dialogData,
                                                      const TalkEventSetting& setting) const {
    // No object exists yet for this entry, so the template stands in for it. A text's height
    // depends on its line and is measured; other kinds have the template's fixed height, and data
    // without a template gets 0.
    const Ref<BaseDialog> original = GetTemplate(TypeOf(dialogData));
    if (const auto* line = dialogData.As<CharacterDialogData>())
        return original.As<TextDialog>()->GetRectSize(line->line, setting).y;
    return original ? original->rectTransform().size().y : 0;
}

void TalkEventView::OnCreate() {
    UIBase::OnCreate();
    m_ButtonEnd->gameObject()->SetActive(false);
    m_WarningSkipWindow->SetActive(false);
    m_WrapContent->onEnterItem += Bind(this, &TalkEventView::OnEnterItem);
    m_WrapContent->onExitItem += Bind(this, &TalkEventView::OnExitItem);
}

void TalkEventView::Setup(Ref<TalkEventModel> model) {
    m_Model = model;
    // GetHeight measures lines on these two templates, so they get their font before the first
    // dialog is added.
    m_DialogTemplateSetting.m_TemplateTextLDialog->SetupFont();
    m_DialogTemplateSetting.m_TemplateTextRDialog->SetupFont();
    m_NodeStack->SetActive(false);
    m_NodeTemplates->SetActive(false);
    ConnectTouchReceiver();
}

void TalkEventView::ConnectTouchReceiver() {
    auto& receiver = *m_ScreenTouchReceiver;
    receiver.onClick() += Bind(this, [this](Ref<GameObject>) { OnClickScreen(); });

    // Builds a handler that passes a pointer event on to the list, either always or only while the
    // reader may scroll. The inner lambda copies the handler and the flag because it outlives this
    // call; m_EnableScroll and the auto mode are read afresh at each event.
    const auto forward = [this](void (ScrollView::*handler)(const Pointer&), bool always) {
        return Bind(this, [=, this](Ref<GameObject>, const Pointer& pointer) {
            if (always || (m_EnableScroll && !isAuto())) (*m_ScrollRect.*handler)(pointer);
        });
    };
    receiver.onInitializePotentialDrag() += forward(&ScrollView::OnInitializePotentialDrag, true);
    receiver.onBeginDrag() += forward(&ScrollView::OnBeginDrag, false);
    receiver.onDrag() += forward(&ScrollView::OnDrag, false);
    // The list must hear of the end of a drag that it has begun, whatever has happened since.
    receiver.onEndDrag() += forward(&ScrollView::OnEndDrag, true);
}

bool TalkEventView::isAuto() const {
    return m_Model->isAuto;
}

const TalkEventSetting& TalkEventView::talkEventSetting() const {
    return *m_Model->setting;
}

std::shared_ptr<Texture> TalkEventView::GetStampImage(int stampId) const {
    return m_Model->TryGetStampTexture(stampId);
}

void TalkEventView::SetActiveEndButton(bool value) {
    m_ButtonEnd->gameObject()->SetActive(value);
    m_ButtonAuto->gameObject()->SetActive(!value);
    m_ButtonSkip->gameObject()->SetActive(!value);
}

// Unlike SetActiveEndButton, this leaves both buttons on screen and only stops them from reacting.
void TalkEventView::NotifyEnd() {
    m_ButtonSkip->SetInteractable(false);
    m_ButtonAuto->SetInteractable(false);
}

void TalkEventView::AddDialog(DialogDataPtr dialogData, Callback<> onShowBegin, Callback<> onShowEnd) {
    // Set before the item is added, so that a dialog set up on entering can already find itself
    // the latest.
    m_LatestDialogData = dialogData;
    // Must precede AddItem: OnEnterItem looks the entry up by item index, and one push for each
    // item keeps the two in step.
    m_DialogInfos.push_back({dialogData, std::move(onShowBegin), std::move(onShowEnd)});
    m_WrapContent->AddItem({0, m_DialogTemplateSetting.GetHeight(*dialogData, talkEventSetting())}, 0);
    StartTask(AnimationScroll());
}

void TalkEventView::OnEnterItem(int itemIndex, int, float position, float) {
    DialogInfo& info = m_DialogInfos.at(itemIndex);
    const Ref<BaseDialog> dialog = CreateDialog(TypeOf(*info.dialogData));
    m_WrapContent->BoxItem(itemIndex, position, &dialog->rectTransform());
    dialog->Setup(info.dialogData, m_Model->setting, this);
    dialog->InitializeShowing();
    // The first entry finds false and plays the dialog with its callbacks. When the reader scrolls
    // back to it, the flag is true, so the dialog appears complete and the callbacks do not run
    // again.
    if (std::exchange(info.isDirty, true)) {
        dialog->ShowImmediately();
    } else {
        // The task gets its own copies of the callbacks, since a later AddDialog can move the
        // elements of m_DialogInfos while it is still waiting.
        StartTask(ShowDialog(dialog, info.onShowBegin, info.onShowEnd));
    }
}

void TalkEventView::OnExitItem(int itemIndex, int, float, float) {
    // Back under the hidden node, the object waits as a spare until CreateDialog takes it for
    // another entry of the same type.
    const Ref<RectTransform> item = m_WrapContent->UnboxItem(itemIndex, m_NodeStack->transform());
    m_DialogStackDictionary[TypeOf(*m_DialogInfos.at(itemIndex).dialogData)].push_back(
        item->GetComponent<BaseDialog>());
}

// The type must have a template. A new clone is made only when the pool has no spare, so the
// number of objects follows what is in view at once and not the length of the story.
Ref<BaseDialog> TalkEventView::CreateDialog(DialogType type) {
    auto& spares = m_DialogStackDictionary[type];
    if (spares.empty()) {
        const Ref<GameObject> original = m_DialogTemplateSetting.GetTemplate(type)->gameObject();
        return original->Clone(m_NodeStack->transform())->GetComponent<BaseDialog>();
    }
    const Ref<BaseDialog> spare = spares.front();
    spares.pop_front();
    return spare;
}

Task TalkEventView::ShowDialog(Ref<BaseDialog> dialog, Callback<> onShowBegin, Callback<> onShowEnd) {
    // The reader cannot start a drag until this dialog has been shown or skipped.
    m_EnableScroll = false;
    onShowBegin();
    // The dialog starts to play only once the list has come to rest.
    co_await Until([this] { return !m_IsAnimationScroll; });

    Awaited<> shown;
    dialog->Show(shown.callback());
    // A tap here completes the dialog's own animation. It does not move the story on; that takes
    // the next wait.
    co_await WaitClick(Bind(dialog, &BaseDialog::SkipShow), [this, &shown] { return !shown.arrived() && !isAuto(); });

    m_EnableScroll = true;
    // A manual reader ends this wait with a tap. Turning auto on ends it too, and the reading time
    // below then applies.
    co_await WaitClick({}, [this] { return !isAuto(); });
    co_await WaitFinishShowingDialog();
    onShowEnd();
}

Task TalkEventView::WaitClick(Callback<> onClicked, std::function<bool()> onKeepWaiting) {
    // Drops a tap made before this wait, which would otherwise end it at once.
    m_IsClickScreen = false;
    co_await Until([&] { return m_IsClickScreen || !onKeepWaiting(); });
    // The wait may have ended without a tap, so onClicked runs only if one came. Clearing the flag
    // keeps one tap from serving two waits.
    if (std::exchange(m_IsClickScreen, false)) onClicked();
}

Task TalkEventView::WaitFinishShowingDialog() {
    const float readingTime = talkEventSetting().m_AutoSetting.m_FinishReadingTime;
    m_IsClickScreen = false;
    // In manual mode the loop does not run at all. In auto mode a tap, or leaving the mode, cuts
    // the reading time short.
    for (float time = 0; time < readingTime && isAuto() && !m_IsClickScreen; time += Fwk::TimeManager::delta()) {
        co_await NextTick();
    }
}

Task TalkEventView::AnimationScroll() {
    const TalkEventSetting& setting = talkEventSetting();
    const float duration = isAuto() ? setting.m_AutoSetting.m_ScrollAnimationTime : setting.m_ScrollAnimationTime;
    // Content shorter than the viewport has nowhere to scroll. Leaving before the flag is raised
    // means ShowDialog is not held up.
    if (duration <= 0 || m_ScrollRect->content()->size().y < m_ScrollRect->viewport().size().y) co_return;

    m_ScrollCanvasGroup->SetBlocksRaycasts(false);
    m_IsAnimationScroll = true;
    // Stops movement left over from a drag, which would work against the positions set below.
    m_ScrollRect->StopMovement();
    const float start = m_ScrollRect->verticalNormalizedPosition();
    for (float time = 0; time < duration;) {
        time += Fwk::TimeManager::delta();
        // Moves from the starting position towards 0. From 0.4, half the duration gives 0.4 * (1 -
        // 0.5) = 0.2, and the last step leaves about 0.0002.
        m_ScrollRect->SetVerticalNormalizedPosition(start * (1 - EaseInOutExponential(time / duration)));
        co_await NextTick();
    }
    m_IsAnimationScroll = false;
    m_ScrollCanvasGroup->SetBlocksRaycasts(true);
}

void TalkEventView::ShowWarningSkipWindow() {
    // Pausing comes first, so the story's time stands still while the reader decides.
    TalkEventModel::Pause();
    m_TopCanvasGroup->SetBlocksRaycasts(false);
    PlaySound(UISound::WindowOpen);
    m_WarningSkipWindow->Open(Bind(this, [this] {
        m_TopCanvasGroup->SetBlocksRaycasts(true);
        Fwk::BackKeyRegister::instance().SetIsInvalid(false);
    }));
}

void TalkEventView::OnClickWarningSkipWindowYes() {
    PlaySound(UISound::Decide);
    // The skip is reported only after the window has closed. Time is not resumed on this path;
    // TalkEventModel::Release does that when the story is torn down.
    CloseWarningSkipWindow(Bind(this, &TalkEventView::OnClickSkip));
}

void TalkEventView::OnClickWarningSkipWindowNo() {
    PlaySound(UISound::Cancel);
    CloseWarningSkipWindow(Bind(this, [this] {
        // Time runs again only once the window is gone, so the story does not move on behind it.
        TalkEventModel::Resume();
        m_TopCanvasGroup->SetBlocksRaycasts(true);
    }));
}

void TalkEventView::CloseWarningSkipWindow(Callback<> onClosed) {
    // Taps on the top group are off from the start of closing, so an answer cannot be given twice
    // there.
    m_TopCanvasGroup->SetBlocksRaycasts(false);
    Fwk::BackKeyRegister::instance().SetIsInvalid(true);
    m_WarningSkipWindow->Close(std::move(onClosed));
}

}  // namespace App::TalkEvent
