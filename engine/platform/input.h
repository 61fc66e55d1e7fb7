#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in this tick, in logical pixels from the bottom-left corner.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    /// Since the last tick.
    Vec2 delta{0};
    /// How many logical pixels one step of the device that moves it spans: above 1 for a mouse in a window smaller than
    /// the logical screen, which moves in the window's coarser pixels; 1 for a finger, whose travel is a share of the
    /// screen whatever its size.
    float pixelSize = 1.0f;

    bool isLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// One thing typed. Pasting arrives as `Text`.
struct TextEdit {
    enum class Kind { Text, Backspace, Delete, Left, Right, Home, End, Submit };
    Kind kind = Kind::Text;
    /// UTF-8.
    std::string text = {};
};

/// The keys that a development tool may read while they are held; the game itself plays by touch. Letters are by
/// their place on the keyboard, whatever its layout.
enum class Key { Left, Right, Up, Down, LeftShift, W, A, S, D, Max };

/// This tick's input. A finger changes phase at most once a tick; a quicker click is spread over two.
namespace Input {

/// In the order in which they went down.
const std::vector<Touch>& touches();
/// True for one tick for each press of the back key (Escape).
bool backPressed();

/// While off, a finger that goes down beside another is ignored.
bool multiTouchEnabled();
void SetMultiTouchEnabled(bool enabled);

/// Shows the keyboard or input method beside `field`, in logical pixels. Text is reported only until `StopTextInput`.
void StartTextInput(Rect field);
void StopTextInput();
bool isTextInputActive();
const std::vector<TextEdit>& textEdits();
/// What the input method is composing: shown at the caret, and not yet part of the text.
const std::string& composition();
/// Whether the key is down in this tick. A key pressed and let go within one tick is held for that tick.
bool IsKeyHeld(Key key);

}  // namespace Input

/// Where input comes from: the window, or a test. What is fed here is seen from the next tick on.
namespace InputFeed {

/// Puts a finger down, or moves it if it is down. `pixelSize` is that of `Touch`.
void Press(int fingerId, Vec2 position, float pixelSize = 1.0f);
void Release(int fingerId);
/// Lifts a finger so that it clicks nothing.
void Cancel(int fingerId);
void CancelAll();
void PressBack();
void Type(TextEdit edit);
void Compose(std::string text);
void PressKey(Key key);
void ReleaseKey(Key key);

/// Turns what was fed into this tick's input.
void Advance();
void Reset();

}  // namespace InputFeed

}  // namespace Engine
