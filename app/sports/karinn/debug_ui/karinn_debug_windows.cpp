/*
 * Shows what each fighter does, as panel texts and as two logs of short notices. A queued message
 * waits for its interval, then takes a kept or newly cloned line, which fades in, counts its time
 * and fades out. The line's finish callback returns it to its log, which hides it and keeps it for
 * reuse. The static calls reach a window only while its instance exists, and the log window drives
 * both logs each frame.
 */
#include "app/sports/karinn/debug_ui/karinn_debug_windows.h"

#include "engine/canvas/label.h"
#include "framework/core/time_manager.h"

namespace App::Sports::Karinn::DebugUI {
namespace {

bool IsPlaying(const Ref<Fwk::TweenAnimation>& tween) {
    return tween && tween->isPlay();
}

void SetText(const std::vector<Ref<Label>>& labels, int playerIndex, const std::string& text) {
    // The negative test must come before the cast, which would turn -1 into a huge index. A bad
    // index or an unset label leaves the texts as they are.
    if (playerIndex < 0 || size_t(playerIndex) >= labels.size() || !labels[size_t(playerIndex)]) return;
    labels[size_t(playerIndex)]->SetText(text);
}

}  // namespace

REGISTER(NoticeLogItem);
REGISTER(PlayerInfoManager);
REGISTER(PlayerLogManager);

void NoticeLogItem::OnStart() {
    if (m_FadeoutAnimation) m_FadeoutAnimation->SetFinishEvent(Bind(this, &NoticeLogItem::OnFinish));
}

void NoticeLogItem::SetupMessage(std::string message, float displayTime, Callback<Ref<NoticeLogItem>> onFinish) {
    m_Message = std::move(message);
    if (m_TextMessage) m_TextMessage->SetText(m_Message);
    m_DisplayTime = displayTime;
    m_OnFinish = std::move(onFinish);
    // A reused line still holds its last run's time and fade flag; without this reset it would
    // stay in its faded state and never count again.
    m_ElapsedTime = 0;
    m_IsFadeout = false;
    if (m_FadeoutAnimation) m_FadeoutAnimation->Stop();
    if (m_AddedAnimation) m_AddedAnimation->Stop();
    if (m_FadeinAnimation) m_FadeinAnimation->Begin();
}

void NoticeLogItem::Advance(float deltaTime) {
    // Once the fade-out has begun the time no longer counts, so later frames cannot start it
    // again.
    if (m_IsFadeout) return;
    m_ElapsedTime += deltaTime;
    if (m_ElapsedTime < m_DisplayTime) return;
    m_IsFadeout = true;
    if (IsPlaying(m_AddedAnimation)) m_AddedAnimation->Stop();
    if (m_FadeoutAnimation) {
        // Bound here as well as in OnStart, so handing the line back does not depend on OnStart
        // having run.
        m_FadeoutAnimation->SetFinishEvent(Bind(this, &NoticeLogItem::OnFinish));
        m_FadeoutAnimation->Begin();
    } else {
        // With no fade-out to wait for, the line goes back to its log within this very call.
        OnFinish();
    }
}

void NoticeLogItem::OnAdded() {
    // A line on its way out is not pushed, so its fade-out runs on undisturbed.
    if (IsPlaying(m_FadeoutAnimation) || m_IsFadeout) return;
    if (IsPlaying(m_FadeinAnimation)) m_FadeinAnimation->Skip();
    if (m_AddedAnimation) m_AddedAnimation->Begin();
}

void NoticeLogItem::OnFinish() {
    if (m_OnFinish) m_OnFinish(Ref<NoticeLogItem>(this));
}

void NoticeLogManager::RequestMessage::Setup(NoticeLogItem& item, float displayTime,
                                             Callback<Ref<NoticeLogItem>> onFinish) {
    item.SetupMessage(m_Message, displayTime, std::move(onFinish));
}

void NoticeLogManager::Configure(Ref<Transform> parent, Ref<GameObject> lineTemplate, Trackable& owner) {
    m_Transform = std::move(parent);
    m_Template = std::move(lineTemplate);
    m_Owner = &owner;
}

void NoticeLogManager::EnqueueMessage(std::string message) {
    m_RequestQueue.push_back(std::make_unique<RequestMessage>(std::move(message)));
}

void NoticeLogManager::Update(float deltaTime) {
    if (m_RequestQueue.empty()) {
        // The wait starts anew with each filled queue: with an interval of 0.5 and frames of 0.25,
        // a message queued after a pause comes out on the second update.
        m_ElapsedTime = 0;
    } else if ((m_ElapsedTime += deltaTime) >= m_IntervalTime) {
        // Time beyond the interval is dropped, so one update brings out one message at most, even
        // after a long frame.
        m_ElapsedTime = 0;
        std::unique_ptr<IRequest> request = std::move(m_RequestQueue.front());
        m_RequestQueue.pop_front();
        AddLogItem(std::move(request));
    }
    // A line that finishes hands itself back during the loop.
    const std::vector<Ref<NoticeLogItem>> shown = m_ActiveList;
    // The copy is taken after the new line joined, so that line already counts this frame's time.
    for (const Ref<NoticeLogItem>& item : shown) {
        if (item) item->Advance(deltaTime);
    }
}

void NoticeLogManager::AddLogItem(std::unique_ptr<IRequest> request) {
    // The older lines are pushed before the new one joins the list, so it is not pushed by its own
    // arrival.
    for (const Ref<NoticeLogItem>& item : m_ActiveList) {
        if (item) item->OnAdded();
    }
    const Ref<NoticeLogItem> item = CreateLogItem();
    if (!item) return;
    item->gameObject()->SetActive(true);
    item->transform()->SetAsFirstSibling();
    // The callback holds this log's address, so the log must stay where it is; its deleted copy
    // operations help to keep that.
    request->Setup(*item, m_DisplayTime, Bind(m_Owner, [this](Ref<NoticeLogItem> done) { OnFinish(done); }));
    m_ActiveList.push_back(item);
}

Ref<NoticeLogItem> NoticeLogManager::CreateLogItem() {
    // Takes the line that has waited longest and discards empty references on the way; a clone is
    // made only when none is left.
    while (!m_DeactiveList.empty()) {
        Ref<NoticeLogItem> pooled = m_DeactiveList.front();
        m_DeactiveList.erase(m_DeactiveList.begin());
        if (pooled) return pooled;
    }
    if (!m_Template || !m_Owner) return nullptr;
    const Ref<GameObject> line = m_Template->Clone(m_Transform);
    Ref<NoticeLogItem> item = line->GetComponent<NoticeLogItem>();
    // A template without the component still works, but the added one has no label or animations
    // set by the template.
    if (!item) item = line->AddComponent<NoticeLogItem>();
    return item;
}

void NoticeLogManager::OnFinish(Ref<NoticeLogItem> item) {
    const auto shown = std::ranges::find(m_ActiveList, item);
    // A line that is no longer active is ignored, so a repeated finish cannot put it in the pool
    // twice.
    if (shown == m_ActiveList.end()) return;
    m_ActiveList.erase(shown);
    m_DeactiveList.push_back(item);
    item->gameObject()->SetActive(false);
}

void PlayerInfoManager::SetAction(int playerIndex, const std::string& action) {
    if (isExistInstance()) instance()._SetAction(playerIndex, action);
}

void PlayerInfoManager::SetMessage(int playerIndex, const std::string& title, const std::string& message) {
    if (isExistInstance()) instance()._SetMessage(playerIndex, title, message);
}

void PlayerInfoManager::_SetAction(int playerIndex, const std::string& action) {
    SetText(m_TextActionArray, playerIndex, action);
}

void PlayerInfoManager::_SetMessage(int playerIndex, const std::string& title, const std::string& message) {
    SetText(m_TextTitleArray, playerIndex, title);
    SetText(m_TextMessageArray, playerIndex, message);
}

void PlayerLogManager::OnCreateSingleton() {
    // The template itself stays hidden; each line taken from it is switched on when its message
    // comes out.
    if (m_LineTemplate) m_LineTemplate->SetActive(false);
    for (NoticeLogManager* log : {&m_NoticeLogManager1, &m_NoticeLogManager2}) {
        // The times are copied once, at creation, so later changes to the window's own fields do
        // not reach the logs.
        log->m_DisplayTime = m_DisplayTime;
        log->m_IntervalTime = m_IntervalTime;
    }
    m_NoticeLogManager1.Configure(m_Log1Transform, m_LineTemplate, *this);
    m_NoticeLogManager2.Configure(m_Log2Transform, m_LineTemplate, *this);
}

void PlayerLogManager::OnUpdate() {
    const float delta = Fwk::TimeManager::delta();
    m_NoticeLogManager1.Update(delta);
    m_NoticeLogManager2.Update(delta);
}

void PlayerLogManager::EnqueueMessage(int playerIndex, const std::string& message) {
    if (isExistInstance()) instance().EnqueueMessageInternal(playerIndex, message);
}

void PlayerLogManager::EnqueueMessageInternal(int playerIndex, const std::string& message) {
    // Index 0 goes to the first log and any other index to the second, unlike the panel, which
    // ignores an index outside its labels.
    log(playerIndex).EnqueueMessage(message);
}

}  // namespace App::Sports::Karinn::DebugUI
