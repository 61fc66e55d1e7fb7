/*
 * Declares the model, view and controller of the settings screen. An owner sets the controller's
 * callbacks and calls Initialize with the current quality and frame rate, which builds the tables.
 * The view's callbacks lead only to the controller, which keeps the model current and passes
 * choices on. Volumes take no part in this: the view handles them alone.
 */
#pragma once

#include "app/general/user_settings.h"
#include "app/ui/option/ui_game_settings_widgets.h"

namespace App::UI::Common {
class UICommonBackButtonController;
}

namespace App::UI::Option {

// The two values are plain fields, not observables. Writing them redraws nothing, so the view has
// to mark the buttons itself afterwards.
class UIGameSettingsModel : public Component {
    REFLECT(UIGameSettingsModel, Component)

public:
    Callback<> onInitializeScrollList;
    /// What the screen shows as chosen.
    GraphicsQualityLevel graphicsQuarity = GraphicsQualityLevel::Low;
    FrameRateType frameRateType = FrameRateType::Low;
};

/// Builds the two tables. A volume is stored and heard at once; a quality is only reported.
class UIGameSettingsView : public UIView<UIGameSettingsModel> {
    REFLECT(UIGameSettingsView, Component,
            FIELDS(m_ScrollView, m_TableTemplate, m_ColumnTemplate, m_ButtonTemplate, m_SoundButtonTemplate,
                   m_SliderTemplate))

public:
    // The values index both the volume table and m_SoundSlider; a new one needs an entry in each.
    enum class SoundType { BGM, SE, VOICE };

    // Raised by a press on a choice button, not by the first fill or a reset.
    Callback<GraphicsQualityLevel> onImageQualityChanged;
    Callback<FrameRateType> onFrameRateTypeChanged;
    /// Expected to put the defaults into the model.
    Callback<> onResetQuality;

private:
    using Choices = std::vector<Ref<UIGameSettingsItemButtonController>>;

    void OnSetup() override;
    Ref<UIGameSettingsTableController> AddTable(int titleTextId, int resetTextId, Callback<> reset);
    void AddSoundColumn(UIGameSettingsTableController& table, SoundType kind);
    Choices AddChoiceColumn(UIGameSettingsTableController& table, int titleTextId, std::initializer_list<int> textIds,
                            Callback<int> choose);
    void AddSoundTable();
    void AddQualityTable();

    void ChangeVolume(SoundType kind);
    void OnClickButtonSound(SoundType kind);
    void PlayVoice();
    void ResetSoundSettings();
    void ChangeImageQuality(GraphicsQualityLevel level);
    void ChangeFrameRate(FrameRateType type);
    void ResetQuality();

    Ref<UIGameSettingsScrollViewController> m_ScrollView;
    std::shared_ptr<Template> m_TableTemplate, m_ColumnTemplate, m_ButtonTemplate, m_SoundButtonTemplate,
        m_SliderTemplate;
    // One slider per SoundType, empty until AddSoundTable has run.
    std::array<Ref<UIGameSettingsItemSliderController>, 3> m_SoundSlider;
    // A button's position equals the value of the level or type it stands for.
    Choices m_ImageQualityButton, m_FrameRateButton;
    int m_LastVoiceIndex = -1;
};

/// The game settings screen: volumes, picture quality and frame rate.
class UIGameSettingsController : public UIController<UIGameSettingsModel, UIGameSettingsView> {
    REFLECT(UIGameSettingsController, UIBase, FIELDS(m_BackButton))

public:
    Callback<GraphicsQualityLevel> onGraphicsQualityChanged;
    Callback<FrameRateType> onFrameRateTypeChanged;
    // Returns the back button's own callback by reference, so assigning to the result sets it
    // there.
    Callback<>& onClickButtonReturn();

    void Initialize(GraphicsQualityLevel graphicsQuality, FrameRateType frameRateType);

private:
    void OnCreate() override;

    Ref<Common::UICommonBackButtonController> m_BackButton;
};

}  // namespace App::UI::Option
