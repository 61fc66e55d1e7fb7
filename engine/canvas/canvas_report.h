#pragma once

#include "engine/prelude.h"

namespace Engine {

/// A label or a control that a player can see.
struct UIEntry {
    Ref<GameObject> object;
    /// Without tags. A control has the text of its first label.
    std::string text;
    /// In logical screen pixels.
    Rect box;
    /// A touch at its centre would work it, or for a label the control that it is on.
    bool clickable = false;
    /// Its text does not fit its rectangle.
    bool overflow = false;
    /// Its text has a character that its font cannot draw.
    bool missingGlyph = false;
    /// The font size of a label's text after any shrinking to fit, in canvas units; 0 for a control.
    float fontSize = 0;
};

/// What is on the screen, back to front: for tests that play the game.
std::vector<UIEntry> ListVisibleUI();

}  // namespace Engine
