#include "app/ui/sports/parts/input_guide.h"

#include "app/ui/common/tutorial_organizer.h"
#include "framework/core/time_manager.h"

namespace App::UI::Sports::Parts {

REGISTER(UISportsInputNaviBase);
REGISTER(InputNaviLookView);
REGISTER_UI(UISportsInputNaviTouch);
REGISTER_UI(UISportsInputNaviLongTouch);
REGISTER_UI(UISportsInputNaviRelease);
REGISTER_UI(UISportsInputNaviSwipe);
REGISTER_UI(UISportsInputNaviSlide);
REGISTER_UI(UISportsInputNaviFlick);
REGISTER_UI(UISportsInputNaviPull);
REGISTER_UI(UISportsInputNaviRepeatedTap);
REGISTER_UI(UISportsInputNaviTouch2);
REGISTER_UI(UISportsInputNaviNext);
REGISTER_UI(UISportsInputNaviAgain);
REGISTER_UI(UISportsInputNaviSelect);
REGISTER_UI(UISportsInput);

void InputNaviLookView::OnSetup() {
    m_Model->onChangeNode = Bind(this, &InputNaviLookView::OnUpdateNode);
    OnUpdateNode();
}

void InputNaviLookView::OnUpdateNode() {
    m_NodeNormal->SetAlpha(m_Model->isSpecial() ? 0 : 1);
    m_NodeSpecial->SetAlpha(m_Model->isSpecial() ? 1 : 0);
}

void UISportsInputController::Play(InputNaviType type, bool isSpecial) {
    const Ref<UISportsInputNaviBase> chosen = Find(type);
    // An event may ask for the guide on every frame of its input: the one already shown keeps its opening running.
    const bool shown = chosen && chosen->isActive() && gameObject()->activeInHierarchy();
    for (const Ref<UISportsInputNaviBase>& guide : m_Navigations) guide->SetActive(guide == chosen);
    if (!chosen) return;

    SetActive(true);
    chosen->SetUseSpecial(isSpecial);
    if (!shown) chosen->Open();
}

bool UISportsInputController::IsPlaying(InputNaviType type) const {
    const Ref<UISportsInputNaviBase> guide = Find(type);
    return guide && guide->enabled() && guide->gameObject()->activeInHierarchy();
}

void UISportsInputController::OnLateUpdate() {
    const bool lesson = TutorialOrganizer::isAnyShowing();
    const bool still = lesson || Fwk::TimeManager::instance().IsPause();
    if (lesson) {
        ShowThroughLesson(false);
    } else if (m_UnderLesson && !still && !m_StoodStill) {
        // The tick in which a lesson closes began with the play standing still: what the guide showed then is what
        // the play asked for before it, which a finger lifted to tap the lesson may have made untrue.
        ShowThroughLesson(true);
    }
    m_StoodStill = still;
}

void UISportsInputController::ShowThroughLesson(bool shown) {
    if (m_UnderLesson == !shown) return;
    m_UnderLesson = !shown;
    gameObject()->GetOrAddComponent<CanvasGroup>()->SetAlpha(shown ? 1 : 0);
    if (!shown) return;
    // What the play asked for under the lesson, or in the tick since, stands as it would have once its tweens had run:
    // a guide closed is gone, and one opened shows whole.
    if (isPlaying()) Skip();
    for (const Ref<UISportsInputNaviBase>& guide : m_Navigations) {
        if (guide && guide->isActive() && guide->isPlaying()) guide->Skip();
    }
}

Ref<UISportsInputNaviBase> UISportsInputController::Find(InputNaviType type) const {
    return type >= InputNaviType::Touch && type < InputNaviType::Max ? m_Navigations[ToInt(type)] : nullptr;
}

}  // namespace App::UI::Sports::Parts
