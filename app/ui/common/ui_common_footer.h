#pragma once

#include "app/ui/common/ui_element.h"

namespace Engine {
class Button;
}

namespace App::UI::Common {

enum class FooterButtonType { StageList, Collection, Ranking, FriendList, ChallengeLetter, Max };

class UICommonFooterModel : public Component {
    REFLECT(UICommonFooterModel, Component)

public:
    Callback<> onChangeEnableButtonHome, onChangeButtonInteractable, onChangeIsNew;

    /// False shows the area-move button in the home button's place.
    Observable<bool> isEnableButtonHome{onChangeEnableButtonHome, true};
    bool isAreaProgressAttention = false;
    Observable<Flags<FooterButtonType>> isButtonInteractable{onChangeButtonInteractable};
    Observable<Flags<FooterButtonType>> isNew{onChangeIsNew};
};

class UICommonFooterView : public UIView<UICommonFooterModel> {
    REFLECT(UICommonFooterView, Component,
            FIELDS(m_HomeRoot, m_AreaMoveRoot, m_AreaProgressAttention, m_ButtonRoots, m_IsNewRoots, m_GreyedRoots))

public:
    using ButtonType = FooterButtonType;

    void OnUpdateEnableButtonHome();

private:
    void OnSetup() override;
    void OnUpdateButtonInteractable();
    void OnUpdateIsNew();

    Ref<GameObject> m_HomeRoot, m_AreaMoveRoot, m_AreaProgressAttention;
    std::array<Ref<GameObject>, ToInt(ButtonType::Max)> m_ButtonRoots, m_IsNewRoots;
    /// Over each greyed button, so that a touch there says why rather than doing nothing.
    std::array<Ref<GameObject>, ToInt(ButtonType::Max)> m_GreyedRoots;
    std::map<ButtonType, Ref<Button>> m_Buttons;
};

/// The navigation bar of the home map. The three social buttons are always greyed.
class UICommonFooterController : public UIController<UICommonFooterModel, UICommonFooterView> {
    REFLECT(UICommonFooterController, UIBase,
            METHODS(OnClickButtonFuncStageList, OnClickButtonFuncCollection, OnClickButtonFuncRanking,
                    OnClickButtonFuncFriendList, OnClickButtonFuncChallenge, OnClickButtonFuncAreaProgress,
                    OnClickButtonFuncGreyed))

public:
    Callback<> onClickButtonHome, onClickButtonAreaProgress, onClickButtonCollection, onClickButtonChallenge,
        onClickButtonRanking, onClickButtonFriendList, onClickButtonStageList;

    void SetButtonHomeInteractable(bool enable) { m_Model->isEnableButtonHome.Set(enable); }
    void SetActiveAreaProgressAttention(bool enable);
    /// While set, every click is dropped.
    void SetForceDisableButton(bool disable) { m_IsForceDisableButton = disable; }
    bool IsForceDisableButton() const { return m_IsForceDisableButton; }
    /// Works out which buttons can be pressed and which have something new.
    void CheckUpdate();

private:
    void OnEnable() override { CheckUpdate(); }

    void OnClickButtonFuncStageList() { Click(UISound::None, onClickButtonStageList); }
    void OnClickButtonFuncCollection() { Click(UISound::Decide, onClickButtonCollection); }
    void OnClickButtonFuncRanking() { Click(UISound::Decide, onClickButtonRanking); }
    void OnClickButtonFuncFriendList() { Click(UISound::Decide, onClickButtonFriendList); }
    void OnClickButtonFuncChallenge() { Click(UISound::Decide, onClickButtonChallenge); }
    void OnClickButtonFuncAreaProgress() { Click(UISound::Decide, onClickButtonAreaProgress); }
    /// A touch on a greyed button, by its `FooterButtonType`: tells what is missing when this version lacks it.
    void OnClickButtonFuncGreyed(int type);
    void Click(UISound sound, const Callback<>& action) const;
    /// While the button is greyed: which stage opens the collection.
    static void TellHowTheCollectionOpens();

    bool m_IsForceDisableButton = false;
};

}  // namespace App::UI::Common
