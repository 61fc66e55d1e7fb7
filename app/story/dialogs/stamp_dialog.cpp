/*
 * Shows a sent picture with an emotion mark, and keeps the dialog inactive from InitializeShowing
 * until one of the two ways of showing it. Marks are handled in two ways: the dialog switches one
 * by number during setup, while the other kind is picked by name and then plays or skips its tween
 * group.
 */
#include "app/story/dialogs/stamp_dialog.h"

#include "framework/ui_system/tween/tween_group.h"

namespace App::TalkEvent {

REGISTER(StampEmotionSetting);
REGISTER(EmotionIcon);
REGISTER(StampDialog);

void StampEmotionSetting::SetStampEmotion(int id) {
    for (const Setting& setting : m_Settings) setting.SetActive(setting.m_Id == id);
}

std::vector<Ref<Fwk::TweenGroup>> EmotionIcon::Select(const std::optional<std::string>& id) {
    std::vector<Ref<Fwk::TweenGroup>> shown;
    // Settings that share a name are all shown and returned, and one without a group is passed
    // over. With nullopt no name compares equal, so each group is hidden, which is how OnCreate
    // starts.
    for (const auto& [name, group] : m_Settings) {
        if (!group) continue;
        group->gameObject()->SetActive(name == id);
        if (name == id) shown.push_back(group);
    }
    return shown;
}

void EmotionIcon::Show(std::string id) {
    for (const auto& group : Select(id)) group->Begin();
}

void EmotionIcon::ShowImmediately(const std::string& id, bool includeLoopTween) {
    for (const auto& group : Select(id)) group->Skip(includeLoopTween);
}

void StampDialog::OnSetup() {
    Initialize();
    const auto& data = dialogData<StampDialogData>();
    m_RawImageIcon->SetTexture(m_Work->GetStampImage(data.stampId));
    // Without a texture it would be a white square.
    m_RawImageIcon->SetEnabled(m_RawImageIcon->texture() != nullptr);
    m_StampEmotionSetting->SetStampEmotion(data.emotionId);
}

void StampDialog::InitializeShowing() {
    TweenedDialog::InitializeShowing();
    gameObject()->SetActive(false);
}

void StampDialog::Show(Callback<> onFinish) {
    gameObject()->SetActive(true);
    TweenedDialog::Show(std::move(onFinish));
}

void StampDialog::ShowImmediately() {
    gameObject()->SetActive(true);
    TweenedDialog::ShowImmediately();
}

}  // namespace App::TalkEvent
