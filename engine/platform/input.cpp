#include "engine/platform/input.h"

#include <bitset>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <utility>

#include "engine/platform/backend.h"

namespace Engine {
namespace {

struct Change {
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    float pixelSize = 1.0f;
};

/// A finger held down by the feed: where it is, and the size of its device's steps.
struct Held {
    Vec2 position{0};
    float pixelSize = 1.0f;
};

struct InputState {
    std::vector<Touch> touches;
    bool backPressed = false;
    std::vector<TextEdit> textEdits;
    std::string composition;
    bool multiTouch = true;
    bool textInput = false;

    /// Where each finger is that the feed holds down, whatever the game has seen of it so far.
    std::map<int, Held> held;
    std::set<int> ignored;
    std::map<int, std::deque<Change>> waitingChanges;
    int waitingBacks = 0;
    std::bitset<size_t(Key::Max)> keys;

    /// Keys that the feed holds down, and those pressed since the last tick, which the tick sees even if let go.
    std::bitset<size_t(Key::Max)> heldKeys;
    std::bitset<size_t(Key::Max)> pressedKeys;
    std::vector<TextEdit> waitingEdits;
};

InputState s_State;

/// A move that the game has not seen yet is taken up into whatever follows it.
void Queue(int fingerId, Change change) {
    std::deque<Change>& changes = s_State.waitingChanges[fingerId];
    if (!changes.empty() && changes.back().phase == TouchPhase::Moved) changes.pop_back();
    changes.push_back(change);
}

void Lift(int fingerId, TouchPhase phase) {
    s_State.ignored.erase(fingerId);
    if (const auto finger = s_State.held.extract(fingerId)) {
        Queue(fingerId, {phase, finger.mapped().position, finger.mapped().pixelSize});
    }
}

void Apply(int fingerId, Change change) {
    const auto touch = std::ranges::find(s_State.touches, fingerId, &Touch::fingerId);
    if (touch == s_State.touches.end()) {
        s_State.touches.push_back({fingerId, change.phase, change.position, Vec2(0), change.pixelSize});
        return;
    }
    touch->delta = change.position - touch->position;
    touch->position = change.position;
    touch->pixelSize = change.pixelSize;
    if (change.phase != TouchPhase::Moved || touch->delta != Vec2(0)) touch->phase = change.phase;
}

}  // namespace

const std::vector<Touch>& Input::touches() {
    return s_State.touches;
}

bool Input::backPressed() {
    return s_State.backPressed;
}

bool Input::multiTouchEnabled() {
    return s_State.multiTouch;
}

void Input::SetMultiTouchEnabled(bool enabled) {
    s_State.multiTouch = enabled;
}

void Input::StartTextInput(Rect field) {
    s_State.textInput = true;
    Backend::current().StartTextInput(field);
}

void Input::StopTextInput() {
    s_State.textInput = false;
    s_State.composition.clear();
    s_State.waitingEdits.clear();
    Backend::current().StopTextInput();
}

bool Input::isTextInputActive() {
    return s_State.textInput;
}

const std::vector<TextEdit>& Input::textEdits() {
    return s_State.textEdits;
}

const std::string& Input::composition() {
    return s_State.composition;
}

bool Input::IsKeyHeld(Key key) {
    return key < Key::Max && s_State.keys.test(size_t(key));
}

void InputFeed::Press(int fingerId, Vec2 position, float pixelSize) {
    if (s_State.ignored.contains(fingerId)) return;
    const bool isNew = !s_State.held.contains(fingerId);
    if (isNew && !s_State.multiTouch && !s_State.held.empty()) {
        s_State.ignored.insert(fingerId);
        return;
    }
    s_State.held[fingerId] = {position, pixelSize};
    Queue(fingerId, {isNew ? TouchPhase::Began : TouchPhase::Moved, position, pixelSize});
}

void InputFeed::Release(int fingerId) {
    Lift(fingerId, TouchPhase::Ended);
}

void InputFeed::Cancel(int fingerId) {
    Lift(fingerId, TouchPhase::Canceled);
}

void InputFeed::CancelAll() {
    while (!s_State.held.empty()) Cancel(s_State.held.begin()->first);
    s_State.ignored.clear();
    s_State.heldKeys.reset();
    s_State.pressedKeys.reset();
}

void InputFeed::PressKey(Key key) {
    if (key >= Key::Max) return;
    s_State.heldKeys.set(size_t(key));
    s_State.pressedKeys.set(size_t(key));
}

void InputFeed::ReleaseKey(Key key) {
    if (key < Key::Max) s_State.heldKeys.reset(size_t(key));
}

void InputFeed::PressBack() {
    ++s_State.waitingBacks;
}

void InputFeed::Type(TextEdit edit) {
    if (!s_State.textInput) return;
    s_State.composition.clear();
    s_State.waitingEdits.push_back(std::move(edit));
}

void InputFeed::Compose(std::string text) {
    if (s_State.textInput) s_State.composition = std::move(text);
}

void InputFeed::Advance() {
    std::erase_if(s_State.touches, std::mem_fn(&Touch::isLifted));
    for (Touch& touch : s_State.touches) {
        touch = {touch.fingerId, TouchPhase::Stationary, touch.position, Vec2(0), touch.pixelSize};
    }
    for (auto& [fingerId, changes] : s_State.waitingChanges) {
        if (changes.empty()) continue;
        Apply(fingerId, changes.front());
        changes.pop_front();
    }

    s_State.backPressed = s_State.waitingBacks > 0;
    if (s_State.backPressed) --s_State.waitingBacks;
    s_State.textEdits = std::exchange(s_State.waitingEdits, {});
    s_State.keys = s_State.heldKeys | std::exchange(s_State.pressedKeys, {});
}

void InputFeed::Reset() {
    s_State = {};
}

}  // namespace Engine
