#pragma once

// The crane game's HUD: the two move buttons, the plays left and the prizes won, the hosts and their speech bubbles,
// the opening information, the start banner, the looping guide arrow and the production window. The quest's
// controller drives it; it decides nothing.

#include "app/ui/common/ui_element.h"
#include "framework/resource/resource_handle.h"
#include "framework/ui_system/graphics/touchable.h"

namespace Engine {
class Button;
class RawImage;
}  // namespace Engine

namespace App::UI::Quest {
class UIQuestAnnounceController;
}

namespace App::UI::Sports::Parts {
class UISportsShotrnSimulateLineNodeController;
}

namespace App::UI::QuestCraneGame {

enum class ButtonType { Forward = 0, Right = 1 };
enum class AnnouceType { Start = 0 };
enum class AnnounceIndex { Start = 0 };

/// The production window's contents: the picture of the production camera, the prize's name and message.
class UIProduceCharacter : public UIBase {
    REFLECT(UIProduceCharacter, UIBase, FIELDS(m_RawImage, m_TextName, m_TextMessage))

public:
    void SetText(const std::string& name, const std::string& message);
    /// Shows the picture at the texture's size; without a texture the image is off.
    void SetTexture(std::shared_ptr<Texture> texture);

private:
    Ref<RawImage> m_RawImage;
    Ref<Label> m_TextName;
    Ref<Label> m_TextMessage;
};

UI_PLAIN_MODEL(UIQuestCraneGameLayout);

class UIQuestCraneGameLayoutView : public UIView<UIQuestCraneGameLayoutModel> {
    REFLECT(UIQuestCraneGameLayoutView, Component,
            FIELDS(m_NodeAnnounces, m_NodeArrows, m_NodeInformations, m_NodeProductions, m_NodeCharacters,
                   m_NodeSpeechBubbles, m_ForwardButton, m_RightButton, m_ForwardNotifier, m_RightNotifier, m_Announces,
                   m_ProduceCharacter, m_SimulateLine, m_Informations, m_SpeechBubbles, m_PlayStatsSetting))

public:
    using TouchStateNotifier = Fwk::Graphics::UI::TouchStateNotifier;

    struct MessageSetting {
        REFLECT_RECORD(FIELDS(m_TextMessage))
        void SetMessage(const std::string& message) const;
        Ref<Label> m_TextMessage;
    };

    /// The counters. Each label is written only when its number changes, so a 0 leaves the template's text.
    struct PlayStatsSetting {
        REFLECT_RECORD(FIELDS(m_TextPlayableCountLeft, m_TextSuccessfulCountNumerator,
                              m_TextSuccessfulCountDenominator))
        void SetPlayableCount(int numerator, int denominator);
        void SetSuccessfulCount(int numerator, int denominator);

        Ref<Label> m_TextPlayableCountLeft;
        Ref<Label> m_TextSuccessfulCountNumerator;
        Ref<Label> m_TextSuccessfulCountDenominator;
        int m_PlayableCountLeft = 0;
        int m_SuccessfulCountNumerator = 0;
        int m_SuccessfulCountDenominator = 0;
    };

    bool GetButtonDown(ButtonType type) const { return StateIs(type, TouchStateNotifier::State::Down); }
    bool GetButtonPressed(ButtonType type) const { return StateIs(type, TouchStateNotifier::State::Pressed); }
    void SetForwardButtonInteractable(bool value);
    void SetRightButtonInteractable(bool value);
    void SetPlayableCount(int numerator, int denominator) {
        m_PlayStatsSetting.SetPlayableCount(numerator, denominator);
    }
    void SetSuccessfulCount(int numerator, int denominator) {
        m_PlayStatsSetting.SetSuccessfulCount(numerator, denominator);
    }
    void SetActiveCharactersNode(int value);
    void SetActiveSpeechBubblesNode(int value);
    void SetSpeechBubbles(const std::string& message);
    void ShowAnnounce(AnnouceType type, Callback<> onFinish);
    void ShowInformations(const std::string& message);
    void HideInformations();
    void ShowProduction(std::shared_ptr<Texture> texture);
    void HideProduction();
    void PlayProduction(const std::string& name, const std::string& message);
    void PlaySimulateLine();
    void StopSimulateLine();
    Ref<UIProduceCharacter> produceCharacter() const { return m_ProduceCharacter; }

private:
    void OnCreate() override;
    void OnSetup() override;
    bool StateIs(ButtonType type, TouchStateNotifier::State state) const;

    Ref<GameObject> m_NodeAnnounces;
    Ref<GameObject> m_NodeArrows;
    Ref<GameObject> m_NodeInformations;
    Ref<GameObject> m_NodeProductions;
    std::vector<Ref<GameObject>> m_NodeCharacters;
    std::vector<Ref<GameObject>> m_NodeSpeechBubbles;
    Ref<Button> m_ForwardButton;
    Ref<Button> m_RightButton;
    Ref<TouchStateNotifier> m_ForwardNotifier;
    Ref<TouchStateNotifier> m_RightNotifier;
    std::vector<Ref<Quest::UIQuestAnnounceController>> m_Announces;
    Ref<UIProduceCharacter> m_ProduceCharacter;
    Ref<Sports::Parts::UISportsShotrnSimulateLineNodeController> m_SimulateLine;
    MessageSetting m_Informations;
    std::vector<MessageSetting> m_SpeechBubbles;
    PlayStatsSetting m_PlayStatsSetting;
};

class UIQuestCraneGameLayoutController : public UIController<UIQuestCraneGameLayoutModel, UIQuestCraneGameLayoutView> {
    REFLECT(UIQuestCraneGameLayoutController, UIBase)

public:
    static constexpr const char* PATH = "Prefabs/UI/QuestCraneGame/UIQuestCraneGameLayout";

    /// Creates the HUD on layer 0 as a panel of the screen's lifetime.
    static Fwk::ResourceHandlePtr Load(Callback<Ref<UIQuestCraneGameLayoutController>> onCreated);
    /// Destroys the HUD's object while it exists.
    void Dispose();

    bool GetButtonDown(ButtonType type) const { return m_View && m_View->GetButtonDown(type); }
    bool GetButtonPressed(ButtonType type) const { return m_View && m_View->GetButtonPressed(type); }
    /// Whether a button is down in this frame or still pressed. A release that came while the quest stood still
    /// behind the pause window shows as a button no longer held, where its one frame of release was missed.
    bool IsButtonHeld(ButtonType type) const { return GetButtonDown(type) || GetButtonPressed(type); }
    void SetForwardButtonInteractable(bool value) { m_View->SetForwardButtonInteractable(value); }
    void SetRightButtonInteractable(bool value) { m_View->SetRightButtonInteractable(value); }
    void SetPlayableCount(int numerator, int denominator) { m_View->SetPlayableCount(numerator, denominator); }
    void SetSuccessfulCount(int numerator, int denominator) { m_View->SetSuccessfulCount(numerator, denominator); }
    void SetActiveCharactersNode(int value) { m_View->SetActiveCharactersNode(value); }
    void SetActiveSpeechBubblesNode(int value) { m_View->SetActiveSpeechBubblesNode(value); }
    void SetSpeechBubbles(const std::string& message) { m_View->SetSpeechBubbles(message); }
    void ShowAnnounce(AnnouceType type, Callback<> onFinish) { m_View->ShowAnnounce(type, std::move(onFinish)); }
    void ShowInformations(const std::string& message) { m_View->ShowInformations(message); }
    void HideInformations() { m_View->HideInformations(); }
    void ShowProduction(std::shared_ptr<Texture> texture) { m_View->ShowProduction(std::move(texture)); }
    void HideProduction() { m_View->HideProduction(); }
    void PlayProduction(const std::string& name, const std::string& message) { m_View->PlayProduction(name, message); }
    void PlaySimulateLine() { m_View->PlaySimulateLine(); }
    void StopSimulateLine() { m_View->StopSimulateLine(); }
};

}  // namespace App::UI::QuestCraneGame
