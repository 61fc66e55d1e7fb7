/*
 * Carries out the display commands of the crane game's HUD. The controller forwards its calls to
 * the view, which switches nodes on and off, writes labels and reads the touch state of the two
 * move buttons. The view starts with its panels hidden. A production runs in steps: ShowProduction
 * sets the picture and turns on the surrounding node, PlayProduction fills in the texts and opens
 * the window, and HideProduction undoes both. References are tested before use, so a part that is
 * not wired is skipped.
 */
#include "app/ui/quest/crane_game/ui_quest_crane_game_layout.h"

#include "app/ui/quest/ui_quest_widgets.h"
#include "app/ui/sports/parts/launch_line.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/core/promised.h"
#include "framework/ui_system/graphics/text_utilities.h"

namespace App::UI::QuestCraneGame {

REGISTER(UIProduceCharacter);
REGISTER(UIQuestCraneGameLayoutModel);
REGISTER(UIQuestCraneGameLayoutView);
REGISTER(UIQuestCraneGameLayoutController);

using Fwk::Graphics::UI::TextUtilities::SetText;

// The production window -------------------------------------------------------------------------------------------

void UIProduceCharacter::SetText(const std::string& name, const std::string& message) {
    if (Promised(m_TextName, this)) m_TextName->SetText(name);
    if (Promised(m_TextMessage, this)) m_TextMessage->SetText(message);
}

void UIProduceCharacter::SetTexture(std::shared_ptr<Texture> texture) {
    if (!Promised(m_RawImage, this)) return;
    m_RawImage->SetEnabled(bool(texture));
    if (texture) m_RawImage->rectTransform().SetSizeDelta({float(texture->width()), float(texture->height())});
    // Moved last, since the lines above still read the texture. A null texture is passed on as
    // well, so the image does not keep the old picture.
    m_RawImage->SetTexture(std::move(texture));
}

// The view -----------------------------------------------------------------------------------------------------------

void UIQuestCraneGameLayoutView::MessageSetting::SetMessage(const std::string& message) const {
    if (Promised(m_TextMessage)) m_TextMessage->SetText(message);
}

// Shows what remains, not what was used: 3 of 10 gives 7.
void UIQuestCraneGameLayoutView::PlayStatsSetting::SetPlayableCount(int numerator, int denominator) {
    if (Promised(m_TextPlayableCountLeft))
        SetText(m_TextPlayableCountLeft, m_PlayableCountLeft, denominator - numerator);
}

void UIQuestCraneGameLayoutView::PlayStatsSetting::SetSuccessfulCount(int numerator, int denominator) {
    // D2 is the .NET-style format for at least two digits, so 5 is written as 05.
    if (Promised(m_TextSuccessfulCountNumerator))
        SetText(m_TextSuccessfulCountNumerator, m_SuccessfulCountNumerator, numerator, "D2");
    if (Promised(m_TextSuccessfulCountDenominator))
        SetText(m_TextSuccessfulCountDenominator, m_SuccessfulCountDenominator, denominator, "D2");
}

void UIQuestCraneGameLayoutView::OnCreate() {
    for (const Ref<GameObject>& node : {m_NodeAnnounces, m_NodeArrows, m_NodeInformations, m_NodeProductions})
        if (node) node->SetActive(false);
    // Hidden separately from its surrounding node, because ShowProduction turns on that node while
    // this window waits for PlayProduction.
    if (Promised(m_ProduceCharacter, this)) m_ProduceCharacter->gameObject()->SetActive(false);
}

void UIQuestCraneGameLayoutView::OnSetup() {
    if (Promised(m_SimulateLine, this)) m_SimulateLine->Initialize();
}

// A type other than the two buttons, or a button without a notifier, counts as not being in any
// state, so the caller reads it as untouched.
bool UIQuestCraneGameLayoutView::StateIs(ButtonType type, TouchStateNotifier::State state) const {
    const Ref<TouchStateNotifier>* notifier = type == ButtonType::Forward ? &m_ForwardNotifier
                                              : type == ButtonType::Right ? &m_RightNotifier
                                                                          : nullptr;
    return notifier && *notifier && (*notifier)->state() == state;
}

void UIQuestCraneGameLayoutView::SetForwardButtonInteractable(bool value) {
    // Writes only on a real change, so callers may repeat the same value freely.
    if (m_ForwardButton && m_ForwardButton->interactable() != value) m_ForwardButton->SetInteractable(value);
}

void UIQuestCraneGameLayoutView::SetRightButtonInteractable(bool value) {
    if (m_RightButton && m_RightButton->interactable() != value) m_RightButton->SetInteractable(value);
}

void UIQuestCraneGameLayoutView::SetActiveCharactersNode(int value) {
    ShowOnly(m_NodeCharacters, value);
}

void UIQuestCraneGameLayoutView::SetActiveSpeechBubblesNode(int value) {
    ShowOnly(m_NodeSpeechBubbles, value);
}

void UIQuestCraneGameLayoutView::SetSpeechBubbles(const std::string& message) {
    for (const MessageSetting& bubble : m_SpeechBubbles) bubble.SetMessage(message);
}

void UIQuestCraneGameLayoutView::ShowAnnounce(AnnouceType type, Callback<> onFinish) {
    if (Promised(m_NodeAnnounces, this)) m_NodeAnnounces->SetActive(true);
    // Types other than Start have no banner to play, so onFinish is called at once and a caller
    // waiting for it still moves on. For Start, the callback is handed to the announcement
    // instead.
    if (type != AnnouceType::Start) return onFinish();
    Quest::UIQuestAnnounceController::Play(int(AnnounceIndex::Start), m_Announces, std::move(onFinish));
}

void UIQuestCraneGameLayoutView::ShowInformations(const std::string& message) {
    // The message is written before the node is shown, so the old text does not appear.
    m_Informations.SetMessage(message);
    if (Promised(m_NodeInformations, this)) m_NodeInformations->SetActive(true);
}

void UIQuestCraneGameLayoutView::HideInformations() {
    if (Promised(m_NodeInformations, this)) m_NodeInformations->SetActive(false);
}

void UIQuestCraneGameLayoutView::ShowProduction(std::shared_ptr<Texture> texture) {
    // Sets the picture before the node becomes active. The window itself is not opened here.
    if (Promised(m_ProduceCharacter, this)) m_ProduceCharacter->SetTexture(std::move(texture));
    if (Promised(m_NodeProductions, this)) m_NodeProductions->SetActive(true);
}

void UIQuestCraneGameLayoutView::HideProduction() {
    if (Promised(m_NodeProductions, this)) m_NodeProductions->SetActive(false);
    if (!Promised(m_ProduceCharacter, this)) return;
    // Turns the image off and takes the texture away from it, so the next production must supply
    // its own through ShowProduction.
    m_ProduceCharacter->SetTexture(nullptr);
    // The name and message wait, hidden, for the next reveal.
    m_ProduceCharacter->gameObject()->SetActive(false);
}

void UIQuestCraneGameLayoutView::PlayProduction(const std::string& name, const std::string& message) {
    if (!Promised(m_ProduceCharacter, this)) return;
    // Texts go in before the window opens, so it does not open with those of the previous prize.
    m_ProduceCharacter->SetText(name, message);
    m_ProduceCharacter->Open();
}

// May be called repeatedly: a line that is already running is not restarted. The arrows are
// activated first, then the tween begins.
void UIQuestCraneGameLayoutView::PlaySimulateLine() {
    if (m_NodeArrows && !m_NodeArrows->activeSelf()) m_NodeArrows->SetActive(true);
    if (m_SimulateLine && m_SimulateLine->isIdle()) m_SimulateLine->BeginTween();
}

// Reverses PlaySimulateLine in the opposite order, ending the tween before the arrows are hidden.
// Calling it when nothing is running changes nothing.
void UIQuestCraneGameLayoutView::StopSimulateLine() {
    if (m_SimulateLine && !m_SimulateLine->isIdle()) m_SimulateLine->EndTween();
    if (m_NodeArrows && m_NodeArrows->activeSelf()) m_NodeArrows->SetActive(false);
}

// The controller --------------------------------------------------------------------------------------------------

Fwk::ResourceHandlePtr UIQuestCraneGameLayoutController::Load(
    Callback<Ref<UIQuestCraneGameLayoutController>> onCreated) {
    return UIOrganizer::CreateUI<UIQuestCraneGameLayoutController>(PATH, std::move(onCreated), 0, true);
}

void UIQuestCraneGameLayoutController::Dispose() {
    Destroy(gameObject());
}

}  // namespace App::UI::QuestCraneGame
