/*
 * Connects a story's logic to the UI that shows its entries. Load creates the UI, and Setup must
 * follow, since it gives the model its setting and wires the view's buttons. AddDialog lets the
 * view show an entry and plays the entry's sounds around that, and BeginWaitingEnd closes the
 * story. The model holds whether play is automatic, and SetAuto keeps the view in step.
 */
#include "app/story/talk_event_controller.h"

#include "app/sound/character_voice.h"
#include "app/sound/cri_sound_manager.h"
#include "app/story/talk_event_model.h"
#include "app/story/talk_event_view.h"
#include "app/ui/common/ui_element.h"
#include "engine/core/asset_requests.h"
#include "engine/scene/template.h"

namespace App::TalkEvent {
namespace {

const AssetAddress UI_TALK_EVENT_PATH = AssetAddress::Of<Template>("Prefabs/UI/TalkEvent/UITalkEvent");

void PlayDialogSe(const BaseDialogData& data) {
    const auto* line = data.As<CharacterDialogData>();
    // Entries other than character lines give null and make no sound here, and one character's
    // lines are left silent too.
    if (line && line->characterId != ToInt(CharacterAlias::Id::Ostrel)) PlaySe(SeAlias::Id::SE_STORY_CONVERSATION);
}

void TryPlaySE(const BaseDialogData& data, SETiming timing) {
    if (data.se != 0 && data.seTiming == timing) PlaySe(data.se);
}

void TryPlayVoice(const BaseDialogData& data) {
    const auto* spoken = data.As<SpokenDialogData>();
    if (!spoken || !spoken->hasVoice()) return;
    Sports::CharacterUtility::PlayCharacterVoice(VoiceAlias::Id(spoken->voice),
                                                 CharacterAlias::Id(spoken->characterId));
}

}  // namespace

REGISTER(TalkEventController);

void TalkEventController::Load(Callback<Ref<TalkEventController>> onFinish) {
    // CreateUI returns the handle, yet the callback that needs it is made earlier, so both share
    // this holder. It is weak, so the callback does not keep the resource alive by itself.
    const auto handle = std::make_shared<std::weak_ptr<Fwk::ResourceHandle>>();
    const auto onCreated = [handle, onFinish](Ref<TalkEventController> controller) {
        controller->m_ResourceHandle = handle->lock();
        UIOrganizer::GetLayer(UILayerOrganizer::Story)->SetActive(true);
        onFinish(controller);
    };
    *handle =
        UIOrganizer::CreateUI<TalkEventController>(UI_TALK_EVENT_PATH, Unowned(onCreated), UILayerOrganizer::Story);
}

void TalkEventController::OnCreate() {
    m_Model = GetComponent<TalkEventModel>();
    m_View = GetComponent<TalkEventView>();
}

void TalkEventController::OnDestroy() {
    // Covers a UI that is destroyed without a call to Release, which clears m_Ready so that the
    // model is not released twice.
    if (m_Ready) m_Model->Release();
}

void TalkEventController::Setup(SettingPtr setting, Options options) {
    m_Model->setting = std::move(setting);
    m_View->Setup(m_Model);
    m_View->onClickAuto = Bind(this, &TalkEventController::OnClickAuto);
    m_View->onClickSkip = Bind(this, &TalkEventController::OnClickSkip);
    m_View->onClickEnd = Bind(this, &TalkEventController::OnClickEnd);
    SetAuto(options.isAuto);
    m_View->SetActiveBackground(options.background);
    m_Ready = true;
}

void TalkEventController::PreLoadResources(const Dialogs& dialogs, Callback<> onFinish) {
    m_Model->LoadResources(dialogs, std::move(onFinish));
}

void TalkEventController::AddDialog(DialogDataPtr dialogData, Callback<> onFinish) {
    const auto onShowBegin = [dialogData] {
        PlayDialogSe(*dialogData);
        TryPlaySE(*dialogData, SETiming::Start);
        TryPlayVoice(*dialogData);
    };
    // The closing sound comes before onFinish, because that callback may already move the story
    // on.
    const auto onShowEnd = [dialogData, onFinish] {
        TryPlaySE(*dialogData, SETiming::End);
        onFinish();
    };
    m_View->AddDialog(dialogData, Bind(this, onShowBegin), Bind(this, onShowEnd));
}

void TalkEventController::BeginWaitingEnd(OnFinish onFinish) {
    // Read before SetAuto(false), or the result would always report manual play.
    const Result result{isAuto()};
    SetAuto(false);
    m_View->NotifyEnd();
    if (m_IsSkipped) return onFinish(result);
    m_View->SetActiveEndButton(true);
    StartTask(WaitForEndButton(result, std::move(onFinish)));
}

Task TalkEventController::WaitForEndButton(Result result, OnFinish onFinish) {
    co_await Until([this] { return m_IsEnd; });
    onFinish(result);
}

void TalkEventController::SetAuto(bool isAuto) {
    m_Model->isAuto = isAuto;
    m_View->SetAuto(isAuto);
}

bool TalkEventController::isAuto() const {
    return m_Model->isAuto;
}

void TalkEventController::Release() {
    // Fetched before the steps below take the UI apart.
    const Ref<GameObject> object = gameObject();
    m_Ready = false;
    m_Model->Release();
    UIOrganizer::ReleaseUI(m_ResourceHandle);
    Destroy(object);
}

void TalkEventController::OnClickAuto() {
    SetAuto(!isAuto());
    PlaySe(Se::SYSTEM_OK);
}

void TalkEventController::OnClickSkip() {
    // The flag is set before the callback, so further clicks report nothing and a later
    // BeginWaitingEnd finishes without the end button.
    if (!std::exchange(m_IsSkipped, true)) onSkip({isAuto()});
}

void TalkEventController::OnClickEnd() {
    // Only sets the flag that WaitForEndButton polls.
    if (!std::exchange(m_IsEnd, true)) PlaySe(Se::SYSTEM_OK);
}

}  // namespace App::TalkEvent
