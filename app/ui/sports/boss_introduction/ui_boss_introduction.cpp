/*
 * Binds the title card's model to its labels, so that changed texts are written out.
 */
#include "app/ui/sports/boss_introduction/ui_boss_introduction.h"

namespace App::UI::Sports::BossIntroduction {

REGISTER_UI(UIBossIntroduction);

void UIBossIntroductionView::OnSetup() {
    m_Model->onChangeBossCharacterName = ShowTextIn(m_TextBossCharacter, m_Model->bossCharacterName);
    m_Model->onChangeTextTitle = Bind(this, [this] {
        // The shadow is a separate label and needs the same text.
        m_TextTitle->SetText(m_Model->textTitle());
        m_TextTitleShadow->SetText(m_Model->textTitle());
    });
}

}  // namespace App::UI::Sports::BossIntroduction
