/*
 * Declares a card with a name and a title, whose controller stores each text in an observable of
 * the model, from where a callback brings it to the view's labels.
 */
#pragma once

#include "app/ui/common/ui_element.h"

namespace App::UI::Sports::BossIntroduction {

class UIBossIntroductionModel : public Component {
    REFLECT(UIBossIntroductionModel, Component)

public:
    Callback<> onChangeBossCharacterName, onChangeTextTitle;
    // Both observables take a callback when they are built, so the callbacks must stay declared
    // above them.
    Observable<std::string> bossCharacterName{onChangeBossCharacterName};
    Observable<std::string> textTitle{onChangeTextTitle};
};

class UIBossIntroductionView : public UIView<UIBossIntroductionModel> {
    REFLECT(UIBossIntroductionView, Component, FIELDS(m_TextBossCharacter, m_TextTitle, m_TextTitleShadow))

    void OnSetup() override;

    Ref<Label> m_TextBossCharacter, m_TextTitle, m_TextTitleShadow;
};

/// The title card of a boss, a guardian or a rival.
class UIBossIntroductionController : public UIController<UIBossIntroductionModel, UIBossIntroductionView> {
    REFLECT(UIBossIntroductionController, UIBase)

public:
    // Taken by value and moved on, so a caller can hand over its string.
    void SetBossCharacterName(std::string name) { m_Model->bossCharacterName.Set(std::move(name)); }
    void SetTextTitle(std::string text) { m_Model->textTitle.Set(std::move(text)); }
};

}  // namespace App::UI::Sports::BossIntroduction
