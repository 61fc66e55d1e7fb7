#include "app/ui/sports/parts/input_guide.h"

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

Ref<UISportsInputNaviBase> UISportsInputController::Find(InputNaviType type) const {
    return type >= InputNaviType::Touch && type < InputNaviType::Max ? m_Navigations[ToInt(type)] : nullptr;
}

}  // namespace App::UI::Sports::Parts
