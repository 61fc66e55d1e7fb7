/*
 * Builds the settings screen at run time and connects its controls. Initialize fills the model and
 * fires a callback, on which the view creates a sound table and a quality table from templates.
 * Slider moves go straight to the save data and the sound manager. Quality choices go from the
 * view to the controller, which updates the model and then tells its own listener. Enum values
 * double as indices into the volume table, the sliders and the choice buttons, so their orders
 * must agree.
 */
#include "app/ui/option/ui_game_settings.h"

#include "app/data/save_data/app_save_data_utility.h"
#include "app/sound/character_voice.h"
#include "app/sound/cri_sound_manager.h"
#include "app/ui/common/ui_common_widgets.h"

namespace App::UI::Option {
namespace {

namespace Save = AppSaveDataUtility;

constexpr int TEXT_SOUND = 2161;
constexpr int TEXT_QUALITY = 2162;
constexpr int TEXT_RESET_SOUND = 2163;
constexpr int TEXT_RESET_QUALITY = 2164;
constexpr int TEXT_IMAGE_QUALITY = 2620;
constexpr int TEXT_QUALITY_LOW = 2920;
constexpr int TEXT_QUALITY_MID = 2880;
constexpr int TEXT_QUALITY_HIGH = 2750;
constexpr int TEXT_FRAME_RATE = 2430;
constexpr int TEXT_FRAME_RATE_LOW = 1240;
constexpr int TEXT_FRAME_RATE_HIGH = 1250;
constexpr float DEFAULT_VOLUME = 0.7f;

// Ties one sound type to its title, its sound manager category and its pair of save data
// functions. Plain function pointers let the whole table be constexpr.
struct Volume {
    int titleTextId = 0;
    Sound::VolumeCategory category = Sound::VolumeCategory::SE;
    float (*get)() = nullptr;
    void (*set)(float) = nullptr;
};

/// By SoundType.
constexpr Volume VOLUMES[] = {
    {.titleTextId = 1270, .category = Sound::VolumeCategory::BGM, .get = Save::GetBgmVolume, .set = Save::SetBgmVolume},
    {.titleTextId = 1630, .category = Sound::VolumeCategory::SE, .get = Save::GetSeVolume, .set = Save::SetSeVolume},
    {.titleTextId = 2450,
     .category = Sound::VolumeCategory::VOICE,
     .get = Save::GetVoiceVolume,
     .set = Save::SetVoiceVolume},
};

using Voice = VoiceAlias::Id;
// Needs at least two entries: PlayVoice draws until the index differs from the last one, and with
// a single entry the second press would loop forever.
constexpr std::array voiceTable{Voice::STORY01,  Voice::STORY02,  Voice::STORY05, Voice::STORY12,
                                Voice::RESULT01, Voice::RESULT02, Voice::RESULT03};

// Exactly one button ends up selected when the index is in range; an index outside it clears them
// all.
void SelectOnly(const std::vector<Ref<UIGameSettingsItemButtonController>>& buttons, int chosen) {
    for (int i = 0; i < std::ssize(buttons); ++i) buttons[i]->SetSelected(i == chosen);
}

}  // namespace

REGISTER_UI(UIGameSettings);

void UIGameSettingsView::OnSetup() {
    // Only bound here. It has to run after the model holds its two levels, because AddQualityTable
    // reads them. Run it once: each run adds two more tables and points the slider and button
    // lists at the new ones.
    m_Model->onInitializeScrollList = Bind(this, [this] {
        AddSoundTable();
        AddQualityTable();
    });
}

Ref<UIGameSettingsTableController> UIGameSettingsView::AddTable(int titleTextId, int resetTextId, Callback<> reset) {
    const Ref<UIGameSettingsTableController> table = m_ScrollView->AddTable(*m_TableTemplate);
    table->SetTextTitle(GetText(titleTextId));
    table->SetTextButtonReset(GetText(resetTextId));
    table->onClickButtonReset = std::move(reset);
    return table;
}

void UIGameSettingsView::AddSoundTable() {
    const auto table = AddTable(TEXT_SOUND, TEXT_RESET_SOUND, Bind(this, &UIGameSettingsView::ResetSoundSettings));
    // This is the order in which the columns are added. Each kind is also an index: BGM 0, SE 1,
    // VOICE 2.
    for (const SoundType kind : {SoundType::BGM, SoundType::SE, SoundType::VOICE}) AddSoundColumn(*table, kind);
}

void UIGameSettingsView::AddSoundColumn(UIGameSettingsTableController& table, SoundType kind) {
    const Volume& volume = VOLUMES[ToInt(kind)];
    const auto column = table.AddColumn(*m_ColumnTemplate);
    column->gameObject()->SetName(std::string(EnumName(kind)));
    column->SetTextTitle(GetText(volume.titleTextId));
    // Kept by kind, because ChangeVolume and ResetSoundSettings reach the slider through this
    // array.
    const auto slider = m_SoundSlider[ToInt(kind)] =
        column->AddItem<UIGameSettingsItemSliderController>(*m_SliderTemplate);
    // Set before the callback is attached, so that filling in the saved volume does not go through
    // ChangeVolume and get saved again.
    slider->SetSliderValue(volume.get());
    slider->onValueChanged = Bind(this, [this, kind] { ChangeVolume(kind); });
    // Sound effects and voices get a button that plays a sample; the BGM column holds the slider
    // alone.
    if (kind != SoundType::BGM) {
        column->AddItem<UIGameSettingsItemSoundButtonController>(*m_SoundButtonTemplate)->onClickButton =
            Bind(this, [this, kind] { OnClickButtonSound(kind); });
    }
    column->SetCenterRight();
}

void UIGameSettingsView::ChangeVolume(SoundType kind) {
    const Volume& volume = VOLUMES[ToInt(kind)];
    volume.set(m_SoundSlider[ToInt(kind)]->value());
    // Reads the volume back from the save data, so the sound manager is given what was stored
    // rather than the raw slider value.
    CRISoundManager::instance().SetVolume(volume.category, volume.get());
}

void UIGameSettingsView::OnClickButtonSound(SoundType kind) {
    kind == SoundType::VOICE ? PlayVoice() : PlaySound(UISound::Decide);
}

void UIGameSettingsView::PlayVoice() {
    // Starts at -1, which equals no index, so the first draw is always accepted. Later a repeat is
    // drawn again: after 3, a draw of 3 is thrown away and a following 5 plays RESULT02.
    const int last = m_LastVoiceIndex;
    while (m_LastVoiceIndex == last) m_LastVoiceIndex = Random::looks().Range(0, static_cast<int>(voiceTable.size()));
    Sports::CharacterUtility::PlayCharacterVoice(voiceTable[m_LastVoiceIndex], CharacterAlias::Id::Tavrin);
}

void UIGameSettingsView::ResetSoundSettings() {
    // Moving a slider also raises its onValueChanged, so ChangeVolume stores and applies the
    // default without further work here.
    for (const auto& slider : m_SoundSlider) slider->SetSliderValue(DEFAULT_VOLUME);
}

// Adds a column with one button per text and returns the buttons in the same order. A press passes
// the button's position to the callback, so the texts must be listed in the order of the enum that
// the caller casts to.
UIGameSettingsView::Choices UIGameSettingsView::AddChoiceColumn(UIGameSettingsTableController& table, int titleTextId,
                                                                std::initializer_list<int> textIds,
                                                                Callback<int> choose) {
    const auto column = table.AddColumn(*m_ColumnTemplate);
    column->SetTextTitle(GetText(titleTextId));
    Choices buttons;
    for (const int textId : textIds) {
        const auto button = column->AddItem<UIGameSettingsItemButtonController>(*m_ButtonTemplate);
        button->SetTextButton(GetText(textId));
        // The size is taken before the push_back below, so it is this button's own position: 0 for
        // the first, 1 for the second.
        button->onClickButton = Bind(this, [choose, index = static_cast<int>(buttons.size())] {
            PlaySound(UISound::Decide);
            choose(index);
        });
        buttons.push_back(button);
    }
    column->SetCentered();
    return buttons;
}

void UIGameSettingsView::AddQualityTable() {
    const auto table = AddTable(TEXT_QUALITY, TEXT_RESET_QUALITY, Bind(this, &UIGameSettingsView::ResetQuality));
    // Marks the pressed button first, then reports the level. The view leaves the model alone; the
    // controller writes it.
    const auto chooseQuality = [this](int level) {
        ChangeImageQuality(GraphicsQualityLevel{level});
        onImageQualityChanged(GraphicsQualityLevel{level});
    };
    const auto chooseFrameRate = [this](int type) {
        ChangeFrameRate(FrameRateType{type});
        onFrameRateTypeChanged(FrameRateType{type});
    };
    m_ImageQualityButton = AddChoiceColumn(
        *table, TEXT_IMAGE_QUALITY, {TEXT_QUALITY_LOW, TEXT_QUALITY_MID, TEXT_QUALITY_HIGH}, Bind(this, chooseQuality));
    m_FrameRateButton = AddChoiceColumn(*table, TEXT_FRAME_RATE, {TEXT_FRAME_RATE_LOW, TEXT_FRAME_RATE_HIGH},
                                        Bind(this, chooseFrameRate));
    // Needs the buttons created just above. On a device whose default is low, Mid and High are
    // disabled and Low stays available.
    for (const auto level : {GraphicsQualityLevel::Mid, GraphicsQualityLevel::High}) {
        m_ImageQualityButton[ToInt(level)]->SetEnableButton(!UserSettings::SharedInstance().isDefaultLow());
    }
    // Shows the model's values without reporting them, as nobody has made a choice yet.
    ChangeImageQuality(m_Model->graphicsQuarity);
    ChangeFrameRate(m_Model->frameRateType);
}

void UIGameSettingsView::ChangeImageQuality(GraphicsQualityLevel level) {
    SelectOnly(m_ImageQualityButton, ToInt(level));
}
void UIGameSettingsView::ChangeFrameRate(FrameRateType type) {
    SelectOnly(m_FrameRateButton, ToInt(type));
}

void UIGameSettingsView::ResetQuality() {
    // Has to come first: the handler writes the defaults into the model, and the two calls below
    // redraw from it. The other way round the old choice would stay marked.
    onResetQuality();
    ChangeImageQuality(m_Model->graphicsQuarity);
    ChangeFrameRate(m_Model->frameRateType);
}

void UIGameSettingsController::OnCreate() {
    UIController::OnCreate();
    m_View->onImageQualityChanged =
        Bind(this, [this](GraphicsQualityLevel level) { onGraphicsQualityChanged(m_Model->graphicsQuarity = level); });
    m_View->onFrameRateTypeChanged =
        Bind(this, [this](FrameRateType type) { onFrameRateTypeChanged(m_Model->frameRateType = type); });
    m_View->onResetQuality = Bind(this, [this] {
        // Unpacks the returned pair into the model, quality first. A reset raises neither of the
        // controller's own change callbacks.
        std::tie(m_Model->graphicsQuarity, m_Model->frameRateType) = UserSettings::SharedInstance().ResetSettings();
    });
}

Callback<>& UIGameSettingsController::onClickButtonReturn() {
    return m_BackButton->onClickButton;
}

void UIGameSettingsController::Initialize(GraphicsQualityLevel graphicsQuality, FrameRateType frameRateType) {
    m_Model->graphicsQuarity = graphicsQuality;
    m_Model->frameRateType = frameRateType;
    // Comes last, since the tables mark their buttons from the two values set above.
    m_Model->onInitializeScrollList();
}

}  // namespace App::UI::Option
