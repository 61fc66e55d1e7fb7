#pragma once

// The trampoline's list of gestures to enter: icons in up to two rows, the bonus row, the guide and the level pips.

#include "app/ui/common/ui_element.h"

namespace Fwk {
class TweenGroup;
}

namespace App::UI::Sports::Layout {

/// The gesture of an icon; the values index an icon's settings. The same values as the event's input types.
enum class GymtrnInputType {
    None = -1,
    FlickR,
    FlickL,
    FlickU,
    FlickD,
    Tap,
    LongTap,
    FlickUR,
    FlickUL,
    FlickDR,
    FlickDL
};

/// One pip: lit or dark.
UI_PLAIN_MODEL(UISportsGymtrnExpIcon);

class UISportsGymtrnExpIconView : public UIView<UISportsGymtrnExpIconModel> {
    REFLECT(UISportsGymtrnExpIconView, Component, FIELDS(m_NodeValid, m_TweenValid, m_NodeInvalid))

public:
    void SetValid(bool value, bool tween);

private:
    Ref<GameObject> m_NodeValid;
    Ref<Fwk::TweenGroup> m_TweenValid;
    Ref<GameObject> m_NodeInvalid;
};

class UISportsGymtrnExpIconController : public UIController<UISportsGymtrnExpIconModel, UISportsGymtrnExpIconView> {
    REFLECT(UISportsGymtrnExpIconController, UIBase)

public:
    /// A pip that lights up plays its tween when `tween` is set; one that was lit does not.
    void SetValid(bool value, bool tween) { m_View->SetValid(value, tween); }
};

/// The graphics of one gesture in each state of an icon.
class UISportsGymtrnInputIconSetting : public Component {
    REFLECT(UISportsGymtrnInputIconSetting, Component,
            FIELDS(m_Node, m_Valid, m_Accepting, m_AcceptingSuccessTween, m_Invalid, m_BonusValid, m_BonusAccepting,
                   m_BonusAcceptingSuccessTween))

public:
    enum class InputState { Valid, Accepting, Invalid, BonusValid, BonusAccepting, None };

    void SetActive(bool active) { m_Node->SetActive(active); }
    void SetInputState(InputState state);
    void SetInputSuccess();

private:
    Ref<GameObject> m_Node, m_Valid, m_Accepting;
    Ref<Fwk::TweenGroup> m_AcceptingSuccessTween;
    Ref<GameObject> m_Invalid, m_BonusValid, m_BonusAccepting;
    Ref<Fwk::TweenGroup> m_BonusAcceptingSuccessTween;
};

using GymtrnInputState = UISportsGymtrnInputIconSetting::InputState;

class UISportsGymtrnInputIconModel : public Component {
    REFLECT(UISportsGymtrnInputIconModel, Component)

public:
    void SetInputType(GymtrnInputType type);
    /// A bonus icon's `Valid` and `Accepting` become their bonus states.
    void SetInputState(GymtrnInputState state);

    GymtrnInputType inputType = GymtrnInputType::None;
    GymtrnInputState inputState = GymtrnInputState::None;
    bool isBonus = false;
    Callback<GymtrnInputType> onSetInputType;
    Callback<GymtrnInputState> onSetInputState;
    Callback<> onSetInputSuccess;
};

class UISportsGymtrnInputIconView : public UIView<UISportsGymtrnInputIconModel> {
    REFLECT(UISportsGymtrnInputIconView, Component, FIELDS(m_TweenInputEnd, m_InputIconSettings))

private:
    void OnSetup() override;
    void OnEnable() override;
    void OnInputType(GymtrnInputType type);
    void OnInputState(GymtrnInputState state);
    void OnInputEnd();
    /// The settings of the shown gesture, or all of them for none.
    std::vector<Ref<UISportsGymtrnInputIconSetting>> Shown() const;

    Ref<Fwk::TweenGroup> m_TweenInputEnd;
    std::vector<Ref<UISportsGymtrnInputIconSetting>> m_InputIconSettings;
};

class UISportsGymtrnInputIconController
    : public UIController<UISportsGymtrnInputIconModel, UISportsGymtrnInputIconView> {
    REFLECT(UISportsGymtrnInputIconController, UIBase)

public:
    /// The state becomes none, and nothing is redrawn.
    void Initialize() { m_Model->inputState = GymtrnInputState::None; }
    void SetInputType(GymtrnInputType type) { m_Model->SetInputType(type); }
    void SetInputState(GymtrnInputState state) { m_Model->SetInputState(state); }
    void SetIsBonus(bool bonus) { m_Model->isBonus = bonus; }
    void SetSuccess() { m_Model->onSetInputSuccess(); }
};

/// A row of icons.
struct GymtrnInputRow {
    REFLECT_RECORD(FIELDS(m_Node, m_Icons))

    void SetInputTypes(std::span<const GymtrnInputType> types, const std::set<GymtrnInputType>* bonusTypes);
    void SetCurrentInput(int index);
    void SetSuccessInput(int index);
    void SetInputAll();
    int iconCount() const { return static_cast<int>(m_Icons.size()); }

    int inputLength = 0;
    std::vector<GymtrnInputType> inputTypes;
    Ref<GameObject> m_Node;
    std::vector<Ref<UISportsGymtrnInputIconController>> m_Icons;
};

UI_PLAIN_MODEL(UISportsGymtrnInput);

class UISportsGymtrnInputView : public UIView<UISportsGymtrnInputModel> {
    REFLECT(UISportsGymtrnInputView, Component,
            FIELDS(m_InputSetting0, m_InputSetting1, m_ExpSetting, m_SpSetting, m_BGNormal, m_BGSpecial))

public:
    struct ExpSetting {
        REFLECT_RECORD(FIELDS(m_RootNode, m_ExpIcons))
        Ref<GameObject> m_RootNode;
        std::vector<Ref<UISportsGymtrnExpIconController>> m_ExpIcons;
    };
    struct SpSetting {
        REFLECT_RECORD(FIELDS(m_RootNode))
        Ref<GameObject> m_RootNode;
    };

    void SetupInputTypes(std::span<const GymtrnInputType> types, std::set<GymtrnInputType> bonusTypes, bool isSp,
                         int exp);
    void SetCurrentInput(int index);
    void SetSuccessInput(int index);
    Ref<GameObject> GetInputObject(int index) const;
    void SetInputAll();

private:
    int FirstRowIndex(int index) const { return index % std::max(1, m_InputSetting0.iconCount()); }
    /// Cuts the plates to the rows shown: a list that fits in the first row leaves the second row's strip to the
    /// view of the bed below. The plates are authored for two rows.
    void FitPlates();

    int m_InputLength = 0;
    /// The plates' authored size and place, read on the first fit.
    std::optional<std::pair<Vec2, Vec2>> m_PlateRect;
    std::set<GymtrnInputType> m_BonusTypes;
    GymtrnInputRow m_InputSetting0, m_InputSetting1;
    ExpSetting m_ExpSetting;
    SpSetting m_SpSetting;
    std::vector<Ref<GameObject>> m_BGNormal, m_BGSpecial;
};

/// The gestures of a plan; the current one is always in the first row, and the second previews the rest.
class UISportsGymtrnInputController : public UIController<UISportsGymtrnInputModel, UISportsGymtrnInputView> {
    REFLECT(UISportsGymtrnInputController, UIBase)

public:
    /// `exp` is the number of lit difficulty pips of a normal plan.
    void SetupInputTypes(std::span<const GymtrnInputType> types, std::set<GymtrnInputType> bonusTypes, bool isSp,
                         int exp) {
        m_View->SetupInputTypes(types, std::move(bonusTypes), isSp, exp);
    }
    /// An index at or past the end marks every gesture done.
    void SetCurrentInput(int index) { m_View->SetCurrentInput(index); }
    void SetSuccessInput(int index) { m_View->SetSuccessInput(index); }
    Ref<GameObject> GetInputObject(int index) const { return m_View->GetInputObject(index); }
    void SetInputAll() { m_View->SetInputAll(); }
};

UI_PLAIN_MODEL(UISportsGymtrnInputBonus);

class UISportsGymtrnInputBonusView : public UIView<UISportsGymtrnInputBonusModel> {
    REFLECT(UISportsGymtrnInputBonusView, Component, FIELDS(m_InputSetting, m_BonusSetting))

public:
    struct BonusSetting {
        REFLECT_RECORD(FIELDS(m_RootNode))
        Ref<GameObject> m_RootNode;
    };

    void SetupInputTypes(std::span<const GymtrnInputType> types);
    void SetCurrentInput(int index);
    void SetSuccessInput(int index) { m_InputSetting.SetSuccessInput(RowIndex(index)); }
    Ref<GameObject> GetInputObject(int index) const;
    void SetInputAll() { m_InputSetting.SetInputAll(); }

private:
    int RowIndex(int index) const { return index % std::max(1, m_InputSetting.iconCount()); }

    int m_InputLength = 0;
    GymtrnInputRow m_InputSetting;
    BonusSetting m_BonusSetting;
};

/// The gesture offered after a perfect landing.
class UISportsGymtrnInputBonusController
    : public UIController<UISportsGymtrnInputBonusModel, UISportsGymtrnInputBonusView> {
    REFLECT(UISportsGymtrnInputBonusController, UIBase)

public:
    void SetupInputTypes(std::span<const GymtrnInputType> types) { m_View->SetupInputTypes(types); }
    void SetCurrentInput(int index) { m_View->SetCurrentInput(index); }
    void SetSuccessInput(int index) { m_View->SetSuccessInput(index); }
    Ref<GameObject> GetInputObject(int index) const { return m_View->GetInputObject(index); }
    void SetInputAll() { m_View->SetInputAll(); }
};

UI_PLAIN_PARTS(UISportsGymtrnInputInfo);

/// The hint of the kind of gesture to make now.
class UISportsGymtrnInputInfoController
    : public UIController<UISportsGymtrnInputInfoModel, UISportsGymtrnInputInfoView> {
    REFLECT(UISportsGymtrnInputInfoController, UIBase, FIELDS(m_Infos))

public:
    enum class InfoType { Flick, LongTap, Touch };

    void SetInfoType(InfoType infoType) { ShowOnly(m_Infos, static_cast<int>(infoType)); }

private:
    std::vector<Ref<GameObject>> m_Infos;
};

}  // namespace App::UI::Sports::Layout
