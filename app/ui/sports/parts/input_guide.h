#pragma once

// The hints that show which gesture an event is waiting for.

#include "app/ui/common/ui_element.h"
#include "engine/canvas/canvas.h"

namespace App::UI::Sports::Parts {

enum class InputNaviType {
    Touch,
    LongTouch,
    Release,
    Swipe,
    Slide,
    Flick,
    Pull,
    RepeatedTap,
    Next,
    Touch2,
    Again,
    Max
};

/// The guide to one gesture.
class UISportsInputNaviBase : public UIBase {
    REFLECT(UISportsInputNaviBase, UIBase)

public:
    /// The special look is for a gesture that sets off a special action.
    virtual void SetUseSpecial(bool /*isSpecial*/) {}
};

class InputNaviLookModel : public Component {
public:
    Callback<> onChangeNode;
    Observable<bool> isSpecial{onChangeNode};
};

class InputNaviLookView : public UIView<InputNaviLookModel> {
    REFLECT(InputNaviLookView, Component, FIELDS(m_NodeNormal, m_NodeSpecial))

    void OnSetup() override;
    void OnUpdateNode();

    Ref<CanvasGroup> m_NodeNormal, m_NodeSpecial;
};

/// A guide that has a special look.
class InputNaviLookController : public UIController<InputNaviLookModel, InputNaviLookView, UISportsInputNaviBase> {
public:
    void SetUseSpecial(bool isSpecial) override { m_Model->isSpecial.Set(isSpecial); }
};

/// Declares the three classes of a guide with a special look, and of one without.
#define UI_TWO_LOOK_GUIDE(Name)                                                         \
    class Name##Model : public ::App::UI::Sports::Parts::InputNaviLookModel {           \
        REFLECT(Name##Model, Component)                                                 \
    };                                                                                  \
    class Name##View : public ::App::UI::Sports::Parts::InputNaviLookView {             \
        REFLECT(Name##View, InputNaviLookView)                                          \
    };                                                                                  \
    class Name##Controller : public ::App::UI::Sports::Parts::InputNaviLookController { \
        REFLECT(Name##Controller, UISportsInputNaviBase)                                \
    }
#define UI_PLAIN_GUIDE(Name)                                                                                     \
    UI_PLAIN_PARTS(Name);                                                                                        \
    class Name##Controller                                                                                       \
        : public ::Fwk::UIController<Name##Model, Name##View, ::App::UI::Sports::Parts::UISportsInputNaviBase> { \
        REFLECT(Name##Controller, UISportsInputNaviBase)                                                         \
    }

UI_TWO_LOOK_GUIDE(UISportsInputNaviTouch);
UI_TWO_LOOK_GUIDE(UISportsInputNaviLongTouch);
UI_TWO_LOOK_GUIDE(UISportsInputNaviRelease);
UI_TWO_LOOK_GUIDE(UISportsInputNaviSwipe);
UI_TWO_LOOK_GUIDE(UISportsInputNaviSlide);
UI_TWO_LOOK_GUIDE(UISportsInputNaviFlick);
UI_TWO_LOOK_GUIDE(UISportsInputNaviPull);
UI_TWO_LOOK_GUIDE(UISportsInputNaviRepeatedTap);
UI_TWO_LOOK_GUIDE(UISportsInputNaviTouch2);
UI_PLAIN_GUIDE(UISportsInputNaviNext);
UI_PLAIN_GUIDE(UISportsInputNaviAgain);
UI_PLAIN_GUIDE(UISportsInputNaviSelect);

UI_PLAIN_PARTS(UISportsInput);

/// Holds a guide for each gesture, and shows one at a time until it is hidden or closed. A lesson hides it while it
/// shows, since the play stands still behind it and a finger lifts to tap it: once the play has run a tick after it,
/// the guide shows again whole, as the play asks for it then, with no opening or closing left over from before.
class UISportsInputController : public UIController<UISportsInputModel, UISportsInputView> {
    REFLECT(UISportsInputController, UIBase, FIELDS(m_Navigations))

public:
    /// `Max` hides them all. The guide that is already shown is not opened again.
    void Play(InputNaviType type, bool isSpecial = false);
    bool IsPlaying(InputNaviType type) const;

private:
    /// After the play of the tick has asked for its guide.
    void OnLateUpdate() override;
    Ref<UISportsInputNaviBase> Find(InputNaviType type) const;
    void ShowThroughLesson(bool shown);

    std::array<Ref<UISportsInputNaviBase>, ToInt(InputNaviType::Max)> m_Navigations;
    /// Hidden under a lesson, and until the play has run a whole tick after it.
    bool m_UnderLesson = false;
    /// The play stood still, under a lesson or a pause, in the last tick that this part saw.
    bool m_StoodStill = false;
};

}  // namespace App::UI::Sports::Parts
