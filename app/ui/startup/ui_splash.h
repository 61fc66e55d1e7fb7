/*
 * Declares display pages that hold at most one flag each. A controller's setter writes the flag to
 * the model, whose observable is tied to a callback; the view sets that callback in OnSetup and
 * redraws the text or the logo from it.
 */
#pragma once

// The pages that are only looked at, on the way to the title.

#include "app/ui/common/ui_element.h"

namespace App::UI::Startup {

class UIZorNotationModel : public Component {
    REFLECT(UIZorNotationModel, Component)

public:
    // Must stay above m_IsFrench, whose initializer names it: members are constructed in the order
    // of their declaration.
    Callback<> OnChangeIsFrench;

    bool isFrench() const { return m_IsFrench(); }
    void SetIsFrech(bool isFrench) { m_IsFrench.Set(isFrench); }

private:
    Observable<bool> m_IsFrench{OnChangeIsFrench};
};

class UIZorNotationView : public UIView<UIZorNotationModel> {
    REFLECT(UIZorNotationView, Component, FIELDS(m_Text))

    void OnSetup() override;
    void UpdateText();

    Ref<Label> m_Text;
};

/// The games' notice, in English or French.
class UIZorNotationController : public UIController<UIZorNotationModel, UIZorNotationView> {
    REFLECT(UIZorNotationController, UIBase)

public:
    void SetIsFrench(bool isFrench) { m_Model->SetIsFrech(isFrench); }
};

class UIDravikLogoModel : public Component {
    REFLECT(UIDravikLogoModel, Component)

public:
    // Stands before m_IsDark for the same reason as in the notice's model.
    Callback<> onChangeLogoImage;

    bool isDark() const { return m_IsDark(); }
    void SetIsDarkLogo(bool isDark) { m_IsDark.Set(isDark); }

private:
    Observable<bool> m_IsDark{onChangeLogoImage};
};

class UIDravikLogoView : public UIView<UIDravikLogoModel> {
    REFLECT(UIDravikLogoView, Component, FIELDS(m_LogoImage, m_LightLogoSprite, m_DarkLogoSprite))

    void OnSetup() override;

    Ref<Image> m_LogoImage;
    // Both sprites are held throughout, so a change of the flag only has to pick one for
    // m_LogoImage.
    std::shared_ptr<Sprite> m_LightLogoSprite, m_DarkLogoSprite;
};

/// The maker's logo.
class UIDravikLogoController : public UIController<UIDravikLogoModel, UIDravikLogoView> {
    REFLECT(UIDravikLogoController, UIBase)

public:
    void SetIsDarkLogo(bool isDark) { m_Model->SetIsDarkLogo(isDark); }
};

UI_PLAIN_ELEMENT(UICautionForMinors);

}  // namespace App::UI::Startup
