#pragma once

// The marker that pulses over the spot an event wants touched, with its caption.

#include "app/ui/common/ui_element.h"

namespace App::UI::Sports::Parts {

/// Plays the part of a touch guide, apart from the guides' hub: its two tween groups run while it is open. It stands
/// where the template put it until it is given a point of the world to stand over.
class UISportsInputNaviTargetBase : public UIBase {
    REFLECT(UISportsInputNaviTargetBase, UIBase, FIELDS(m_TweenGroupInput, m_TweenGroupText))

public:
    void Open(Callback<> onOpened = {}) override;
    void Close(Callback<> onClosed = {}) override;
    /// Stands with the middle of its target over `point`, as the main camera shows it, from this frame on. A marker
    /// drawn as a drag, whose target the template draws pulling straight down, turns it to pull from there towards
    /// where the camera shows `pullTowards`.
    void StandOver(Vec3 point, std::optional<Vec3> pullTowards = std::nullopt);

private:
    /// After the cameras of the frame.
    void OnLateUpdate() override;
    void Follow();

    Ref<Fwk::TweenGroup> m_TweenGroupInput, m_TweenGroupText;
    std::optional<Vec3> m_Point, m_PullTowards;
};

/// Declares the three classes of a marker.
#define UI_INPUT_NAVI_TARGET(Name)                                                                                     \
    UI_PLAIN_PARTS(Name);                                                                                              \
    class Name##Controller                                                                                             \
        : public ::Fwk::UIController<Name##Model, Name##View, ::App::UI::Sports::Parts::UISportsInputNaviTargetBase> { \
        REFLECT(Name##Controller, UISportsInputNaviTargetBase)                                                         \
    }

/// Over the diving board.
UI_INPUT_NAVI_TARGET(UISportsAqudvnInputNaviTarget);
/// On the climbing wall.
UI_INPUT_NAVI_TARGET(UISportsSpoclnInputNaviTarget);

}  // namespace App::UI::Sports::Parts
