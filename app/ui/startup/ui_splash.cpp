/*
 * Connects the splash views to their models, so that a changed flag redraws the notice in the
 * right language or swaps the logo sprite.
 */
#include "app/ui/startup/ui_splash.h"

#include "app/data/master_data_manager.h"

namespace App::UI::Startup {

REGISTER_UI(UIZorNotation);
REGISTER_UI(UIDravikLogo);
REGISTER_UI(UICautionForMinors);

void UIZorNotationView::OnSetup() {
    m_Model->OnChangeIsFrench = Bind(this, &UIZorNotationView::UpdateText);
    // The callback serves later changes; this call puts in the first text.
    UpdateText();
}

void UIZorNotationView::UpdateText() {
    const auto& texts = MasterDataManager::instance().text();
    const auto language = m_Model->isFrench() ? LanguageCodeAlias::Id::FRA : LanguageCodeAlias::Id::ENG;
    m_Text->SetText(texts.GetText(Data::MasterPbf::Text::NOTATION_ID, language));
}

void UIDravikLogoView::OnSetup() {
    m_Model->onChangeLogoImage =
        Bind(this, [this] { m_LogoImage->SetSprite(m_Model->isDark() ? m_DarkLogoSprite : m_LightLogoSprite); });
}

}  // namespace App::UI::Startup
