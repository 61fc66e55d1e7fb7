#include "app/ui/sports/parts/input_navi_target.h"

namespace App::UI::Sports::Parts {

REGISTER(UISportsInputNaviTargetBase);
REGISTER_UI(UISportsAqudvnInputNaviTarget);
REGISTER_UI(UISportsSpoclnInputNaviTarget);

void UISportsInputNaviTargetBase::Open(Callback<> onOpened) {
    for (const Ref<Fwk::TweenGroup>& group : {m_TweenGroupInput, m_TweenGroupText}) {
        if (group) group->Begin();
    }
    UIBase::Open(std::move(onOpened));
}

void UISportsInputNaviTargetBase::Close(Callback<> onClosed) {
    for (const Ref<Fwk::TweenGroup>& group : {m_TweenGroupInput, m_TweenGroupText}) {
        if (group) group->Stop();
    }
    UIBase::Close(std::move(onClosed));
}

}  // namespace App::UI::Sports::Parts
