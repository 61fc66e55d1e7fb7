/*
 * Drives the player's figure, the boss silhouettes and the landmark plate on the map. The figure
 * takes its base scale from m_HomeWork and the plate its visibility from the label's text, so
 * Initialize precedes SetScale and SetActive_LandMarkNameTextWindow. A silhouette's id goes from
 * controller to model, whose change callback has the view set the texture.
 */
#include "app/ui/home/ui_home_icons.h"

#include "app/sound/character_voice.h"
#include "app/ui/home/home_parameter.h"
#include "app/ui/home/map_queries.h"

namespace App::UI::Home {

namespace {

constexpr float VOICE_PAUSE_SECONDS = 0.3f;

}  // namespace

REGISTER_UI(UIHomeIconPlayer);
REGISTER_UI(UIHomeIconDummy);
REGISTER_UI(UIHomeIconChrSilhouette);
REGISTER_UI(UIHomeLandMarkNameTextWindow);

void UIHomeIconPlayerController::SetActive(bool active) {
    UIBase::SetActive(active);
    if (active) ShowTavrin();
}

Rect UIHomeIconPlayerController::FigureScreenRect() const {
    const RectTransform* figure = m_IconPlayer ? RectTransform::Of(m_IconPlayer->transform().get()) : nullptr;
    if (!figure || !m_IconPlayer->gameObject()->activeInHierarchy()) return {};
    return figure->screenRect();
}

void UIHomeIconPlayerController::SetScale(float x, float y, float z) {
    transform()->SetLocalScale(Vec3(x, y, z) * m_HomeWork->parameter()->sequence.SymbolBaseScale);
}

void UIHomeIconPlayerController::PlayTavrinVoice() {
    if (!m_Timer.IsTimeOut()) return;
    App::Sports::CharacterUtility::PlayCharacterVoice(VoiceAlias::Id::SUCCESS01, CharacterAlias::Id::Tavrin);
    // Restarting only after a played voice keeps refused taps from lengthening the pause.
    m_Timer.SetStartTime(VOICE_PAUSE_SECONDS);
}

void UIHomeIconChrSilhouetteView::OnSetup() {
    m_Model->onChangeCharacterIcon = Bind(this, [this] {
        const auto [characterId, type] = m_Model->icon();
        // The type is the index here: Normal is 0, while None is -1 and makes at() throw.
        m_IconSetting.at(ToInt(type))->SetTexture(*m_IconImage, characterId);
    });
}

void UIHomeLandMarkNameTextWindowController::Initialize(Ref<App::Home::HomeWork>, int stageAndQuestId) {
    m_LandMarkNameTextWindow->SetActive(true);
    m_LandMarkNameText->SetText(GetLandMarkName(stageAndQuestId));
}

void UIHomeLandMarkNameTextWindowController::SetActive_LandMarkNameTextWindow(bool active) {
    m_LandMarkNameTextWindow->SetActive(active && !m_LandMarkNameText->text().empty());
}

}  // namespace App::UI::Home
