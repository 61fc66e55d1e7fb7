#pragma once

#include "app/story/dialogs/base_dialog.h"
#include "engine/canvas/image.h"

namespace App::TalkEvent {

/// Shows one of its emotion marks by number.
class StampEmotionSetting : public Component {
    REFLECT(StampEmotionSetting, Component, FIELDS(m_Settings))

public:
    struct Setting {
        REFLECT_RECORD(FIELDS(m_Id, m_Node))
        void SetActive(bool active) const { m_Node->SetActive(active); }

        int m_Id = 0;
        Ref<GameObject> m_Node;
    };

    void SetStampEmotion(int id);

private:
    std::vector<Setting> m_Settings;
};

/// Plays one of its emotion marks by name, for animation events.
class EmotionIcon : public Component {
    REFLECT(EmotionIcon, Component, FIELDS(m_Settings), METHODS(Show))

public:
    struct Setting {
        REFLECT_RECORD(FIELDS(m_Id, m_TweenGroup))

        std::string m_Id;
        Ref<Fwk::TweenGroup> m_TweenGroup;
    };

    void Show(std::string id);
    void ShowImmediately(const std::string& id, bool includeLoopTween);

private:
    void OnCreate() override { Select(std::nullopt); }
    /// Shows the groups of that name, and hides the others.
    std::vector<Ref<Fwk::TweenGroup>> Select(const std::optional<std::string>& id);

    std::vector<Setting> m_Settings;
};

/// A picture that a character sends, with an emotion mark. It is hidden until its show begins.
class StampDialog : public TweenedDialog {
    REFLECT(StampDialog, TweenedDialog, FIELDS(m_RawImageIcon, m_StampEmotionSetting))

public:
    void InitializeShowing() override;
    void Show(Callback<> onFinish) override;
    void ShowImmediately() override;

private:
    void OnSetup() override;

    Ref<RawImage> m_RawImageIcon;
    Ref<StampEmotionSetting> m_StampEmotionSetting;
};

}  // namespace App::TalkEvent
