#pragma once

// What the controller, model and view of nearly every element use.

#include "app/data/text.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "framework/ui_system/ui_controller.h"
#include "framework/ui_system/ui_organizer.h"

namespace App {

using Fwk::Observable;
using Fwk::UIBase;
using Fwk::UIController;
using Fwk::UILayerOrganizer;
using Fwk::UIOrganizer;
using Fwk::UIRoot;
using Fwk::UIView;

enum class UISound { None, Decide, Cancel, WindowOpen, WindowClose };

void PlaySound(UISound sound);

/// Asks the click gate and, if it lets the click through, plays the sound.
[[nodiscard]] bool AcceptClick(UISound sound);
/// For a click that opens or closes something or changes the screen, which is what opens the gate again.
void HandleClick(UISound sound, const Callback<>& action);
/// For any other click: the gate is open again afterwards.
void HandleClickAndRelease(UISound sound, const Callback<>& action);

/// A model's callback that keeps a label showing one of the model's texts.
Callback<> ShowTextIn(Ref<Label> label, const Observable<std::string>& text);

/// Shows the node at `index` and hides the others.
void ShowOnly(std::span<const Ref<GameObject>> nodes, int index);

}  // namespace App
