/*
 * Implements the small helpers that elements share: click handling with sounds, labels that follow
 * a text, and switching between nodes. Both click handlers go through AcceptClick, so a refused
 * click neither sounds nor acts.
 */
#include "app/ui/common/ui_element.h"

#include "app/data/alias/se_alias.h"
#include "app/sound/cri_sound_manager.h"
#include "app/ui/text/text_setting.h"

namespace App {

void PlaySound(UISound sound) {
    using Id = SeAlias::Id;
    // Indexed by UISound, so the order must match: Cancel is 2 and picks SE_SYSTEM_CANCEL.
    constexpr std::array SOUNDS{Id::None, Id::SE_SYSTEM_OK, Id::SE_SYSTEM_CANCEL, Id::SE_SYSTEM_WINDOW_OPEN,
                                Id::SE_SYSTEM_WINDOW_CLOSE};
    if (sound != UISound::None) PlaySe(SOUNDS.at(ToInt(sound)));
}

bool AcceptClick(UISound sound) {
    if (!UIOrganizer::instance().IsEnableClick()) return false;
    PlaySound(sound);
    return true;
}

void HandleClick(UISound sound, const Callback<>& action) {
    if (AcceptClick(sound)) action();
}

void HandleClickAndRelease(UISound sound, const Callback<>& action) {
    // A refused click must not reach the reset below, or it would open a gate that another click
    // has shut.
    if (!AcceptClick(sound)) return;
    action();
    UIOrganizer::instance().ResetButtonEnable();
}

Callback<> ShowTextIn(Ref<Label> label, const Observable<std::string>& text) {
    // The text is captured by reference and must outlive the callback.
    return Bind(label, [label, &text] {
        // A label of the template's own text would take that back when it is next shown.
        if (const Ref<TextSetting> setting = label->GetComponent<TextSetting>()) setting->SetId(0);
        label->SetText(text());
    });
}

void ShowOnly(std::span<const Ref<GameObject>> nodes, int index) {
    // An index outside the span hides every node.
    for (int i = 0; i < std::ssize(nodes); ++i) nodes[i]->SetActive(i == index);
}

}  // namespace App
