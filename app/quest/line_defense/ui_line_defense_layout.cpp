/*
 * Drives the quest's HUD: counters, the emblem's hop, the touch guide and the start banner. The
 * controller passes its calls on to the view, and the view keeps the counters and the hop in its
 * PlayStats. A hop is only armed by the call that asks for it; the view's update then moves it on
 * frame by frame until both curves have run out. Widgets are checked before use, so a call whose
 * widget is absent skips that part.
 */
#include "app/quest/line_defense/ui_line_defense_layout.h"

#include "app/ui/quest/ui_quest_widgets.h"
#include "app/ui/sports/parts/input_guide.h"
#include "engine/core/promised.h"
#include "framework/core/time_manager.h"

namespace App::UI::QuestLineDefense {

REGISTER(UIQuestLineDefenseLayoutModel);
REGISTER(UIQuestLineDefenseLayoutView);
REGISTER(UIQuestLineDefenseLayoutController);

void UIQuestLineDefenseLayoutView::PlayStats::SetRemainingEnemies(int value) {
    if (value == m_RemainingEnemies) return;
    m_RemainingEnemies = value;
    if (Promised(m_TextRemainingEnemies)) m_TextRemainingEnemies->SetText(std::to_string(value));
}

void UIQuestLineDefenseLayoutView::PlayStats::SetRemainingPlayers(int value) {
    if (value == m_RemainingPlayers) return;
    m_RemainingPlayers = value;
    if (Promised(m_TextRemainingPlayers)) m_TextRemainingPlayers->SetText(std::to_string(value));
}

void UIQuestLineDefenseLayoutView::PlayStats::PlayLifeAnimation() {
    // A call in the middle of a hop restarts it from the beginning; hops do not queue.
    m_LifeAnimationElapsedTime = 0;
    m_LifeAnimationPlaying = true;
}

void UIQuestLineDefenseLayoutView::PlayStats::Update(float unscaledDelta) {
    // Both curves are needed: without either one, the clock stands still and the emblem keeps its
    // pose.
    if (!m_LifeAnimationPlaying || !m_AnimationCurveDataLifePositionY || !m_AnimationCurveDataLifeScale) return;
    m_LifeAnimationElapsedTime += unscaledDelta;
    const float y = m_AnimationCurveDataLifePositionY->Evaluate(m_LifeAnimationElapsedTime);
    const float s = m_AnimationCurveDataLifeScale->Evaluate(m_LifeAnimationElapsedTime);
    if (Promised(m_TransformLife)) {
        m_TransformLife->SetLocalPosition({0, y, 0});
        m_TransformLife->SetLocalScale({s, s, s});
    }
    // The longer curve decides the end: with 0.3 and 0.5 seconds the hop stops on the first frame
    // at or past 0.5. The pose is written before this test, so that last frame is still applied.
    const float end =
        std::max(m_AnimationCurveDataLifePositionY->duration(), m_AnimationCurveDataLifeScale->duration());
    if (m_LifeAnimationElapsedTime >= end) m_LifeAnimationPlaying = false;
}

void UIQuestLineDefenseLayoutView::OnCreate() {
    // Both nodes start hidden; ShowAnnounce and SetNodeInputNaviTouch bring them up.
    if (Promised(m_NodeAnnounces, this)) m_NodeAnnounces->SetActive(false);
    if (Promised(m_NodeInputNaviTouch, this)) m_NodeInputNaviTouch->SetActive(false);
}

void UIQuestLineDefenseLayoutView::OnUpdate() {
    m_PlayStats.Update(Fwk::TimeManager::unscaledDelta());
}

void UIQuestLineDefenseLayoutView::SetNodeInputNaviTouch(bool value) {
    if (Promised(m_NodeInputNaviTouch, this)) m_NodeInputNaviTouch->SetActive(value);
    // The node is activated first and the guide opened after it. Hiding goes through the node
    // alone.
    if (Promised(m_InputNaviTouch, this)) {
        if (value) m_InputNaviTouch->Open();
        m_InputNaviTouch->SetUseSpecial(false);
    }
}

void UIQuestLineDefenseLayoutView::ShowAnnounce(AnnouceType type, Callback<> onFinish) {
    if (Promised(m_NodeAnnounces, this)) m_NodeAnnounces->SetActive(true);
    // Only Start has a banner. Another type reports its end at once, so a caller waiting on
    // onFinish still goes on.
    if (type != AnnouceType::Start) return onFinish();
    Quest::UIQuestAnnounceController::Play(ToInt(AnnounceIndex::Start), m_Announces, std::move(onFinish));
}

Fwk::ResourceHandlePtr UIQuestLineDefenseLayoutController::Load(
    Callback<Ref<UIQuestLineDefenseLayoutController>> onCreated) {
    return UIOrganizer::CreateUI<UIQuestLineDefenseLayoutController>(PATH, std::move(onCreated), 0, true);
}

void UIQuestLineDefenseLayoutController::Dispose() {
    if (gameObject()) Destroy(gameObject());
}

void UIQuestLineDefenseLayoutController::SetActive(bool active) {
    gameObject()->SetActive(active);
}

}  // namespace App::UI::QuestLineDefense
