/*
 * Holds the state, the labels and the entry points of the popup for a gained special action, and
 * of the character icon inside it. In both, the controller's setters write the model, the model's
 * observables raise their callbacks, and the view, which assigned those callbacks in OnSetup,
 * updates what is drawn. The popup's controller hands the character id on to the icon's controller
 * and keeps a copy in its own model for the voice.
 */
#pragma once

#include "app/sound/character_voice.h"
#include "app/ui/common/icons/icon_settings.h"
#include "app/ui/common/ui_element.h"

namespace App::UI::Collection {

class UIMasterSpActionIconChrModel : public Component {
    REFLECT(UIMasterSpActionIconChrModel, Component)

public:
    Callback<> onChangeCharacterId;
    // Stays at -1 until the controller's SetCharacterId is called.
    Observable<int> characterId{onChangeCharacterId, -1};
};

class UIMasterSpActionIconChrView : public UIView<UIMasterSpActionIconChrModel> {
    REFLECT(UIMasterSpActionIconChrView, Component, FIELDS(m_Image, m_IconChrSetting))

    void OnSetup() override;

    Ref<RawImage> m_Image;
    // Applies the texture for a character id to m_Image.
    std::shared_ptr<Settings::IconChrSetting> m_IconChrSetting;
};

/// A character who cheers over a new special action.
class UIMasterSpActionIconChrController
    : public UIController<UIMasterSpActionIconChrModel, UIMasterSpActionIconChrView> {
    REFLECT(UIMasterSpActionIconChrController, UIBase)

public:
    void SetCharacterId(int id) { m_Model->characterId.Set(id); }
};

class UIWindowGetSpActionPopupModel : public Component {
    REFLECT(UIWindowGetSpActionPopupModel, Component)

public:
    Callback<> onChangeTextTitle, onChangeTextMain, onChangeTextSports;
    Observable<std::string> textTitle{onChangeTextTitle};
    Observable<std::string> textMain{onChangeTextMain};
    Observable<std::string> textSports{onChangeTextSports};
    // A plain value with no callback: the popup's view doesn't react to it, and PlayVoiceDelay
    // reads it when it starts. SetCharacterId must therefore come before the voice.
    int characterId = -1;

    // Counts line breaks, not wrapped lines: "a\nb" gives 2, a text without a break gives 1, and a
    // break at the very end adds one more line.
    int textSportsLineCount() const { return 1 + int(std::ranges::count(textSports(), '\n')); }
};

class UIWindowGetSpActionPopupView : public UIView<UIWindowGetSpActionPopupModel> {
    REFLECT(UIWindowGetSpActionPopupView, Component,
            FIELDS(m_TextTitle, m_TextMain, m_TextSports, m_RectTransformWindow, m_RectTransformBottom, m_BottomHeight))

    void OnCreate() override;
    void OnSetup() override;
    // Sets the label and then fits the bottom panel and the window to the line count.
    void OnChangeTextSports();

    Ref<Label> m_TextTitle, m_TextMain, m_TextSports;
    Ref<RectTransform> m_RectTransformWindow, m_RectTransformBottom;
    // Measured once in OnCreate and kept as the base of each resize.
    Vec2 m_WindowOriginalSize{0}, m_BottomOriginalSize{0};
    /// By the number of lines; the last serves for any more.
    std::vector<int> m_BottomHeight;
};

/// Announces a special action that has been mastered. It grows with the lines of its sport text.
class UIWindowGetSpActionPopupController
    : public UIController<UIWindowGetSpActionPopupModel, UIWindowGetSpActionPopupView> {
    REFLECT(UIWindowGetSpActionPopupController, UIBase, FIELDS(m_IconChr, m_VoiceSetting), METHODS(OnClickButtonClose))

public:
    Callback<> onClickButtonClose;

    void Open(Callback<> onOpened = {}) override;
    // Updates both the id used for the voice and the icon.
    void SetCharacterId(int characterId);
    void SetTextTitle(const std::string& text) { m_Model->textTitle.Set(text); }
    void SetTextMain(const std::string& text) { m_Model->textMain.Set(text); }
    // The one text setter whose change also alters the size of the window.
    void SetTextSports(const std::string& text) { m_Model->textSports.Set(text); }
    void OnClickButtonClose() { HandleClick(UISound::Decide, onClickButtonClose); }
    /// The character's cheer, after its delay.
    Task PlayVoiceDelay();

private:
    Ref<UIMasterSpActionIconChrController> m_IconChr;
    // Gives both the delay and the voice id for a character id.
    std::shared_ptr<App::Sports::CharacterVoiceDelaySetting> m_VoiceSetting;
};

}  // namespace App::UI::Collection
