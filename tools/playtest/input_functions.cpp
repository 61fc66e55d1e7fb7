/*
 * Stands in for the player's fingers, keys and device. The C++ functions hand events to the input
 * feed or the platform, and the Lua below combines them with step(), so that a tap or swipe spans
 * the ticks it needs. A finger is known by its number: touching again with the same number moves
 * it, and release ends it. The same back and type_text exist in C++ without a step and are then
 * wrapped in Lua.
 */
#include "engine/platform/input.h"
#include "engine/platform/platform.h"
#include "framework/input/input_organizer.h"
#include "tools/playtest/script.h"

namespace Playtest {
namespace {

using namespace Engine;

void TouchAt(const Arguments& arguments) {
    InputFeed::Press(arguments[0].AsInt(), {arguments[1].AsFloat(), arguments[2].AsFloat()});
}

void Release(const Arguments& arguments) {
    InputFeed::Release(arguments[0].AsInt());
}

void PressBack(const Arguments&) {
    InputFeed::PressBack();
}

/// "\b" is the backspace key, and "\n" the return key.
void FeedText(const Arguments& arguments) {
    // Text without a field to receive it is reported to the script at once.
    if (!Input::isTextInputActive()) throw std::runtime_error("no text field is being edited");
    std::string_view text = arguments[0].AsString();
    while (!text.empty()) {
        // The length of plain text before the next special key; with none left, the search gives
        // npos and the minimum makes it the whole rest. "ab\n" is sent as the text "ab" and then,
        // at length 0, as Submit.
        const size_t length = std::min(text.find_first_of("\b\n"), text.size());
        if (length > 0) {
            InputFeed::Type({TextEdit::Kind::Text, std::string(text.substr(0, length))});
        } else {
            InputFeed::Type({text.front() == '\b' ? TextEdit::Kind::Backspace : TextEdit::Kind::Submit});
        }
        // Drops at least one character, so a special key of length 0 is consumed too and the loop
        // ends.
        text.remove_prefix(std::max<size_t>(length, 1));
    }
}

/// `key(name, held)`: holds a key down or lets it go, by its name ("Left", "Right", "Up", "Down", "LeftShift", "W",
/// "A", "S", "D"); seen from the next tick.
void HoldKey(const Arguments& arguments) {
    static const std::map<std::string, Key, std::less<>> KEYS = {
        {"Left", Key::Left}, {"Right", Key::Right}, {"Up", Key::Up}, {"Down", Key::Down}, {"LeftShift", Key::LeftShift},
        {"W", Key::W},       {"A", Key::A},         {"S", Key::S},   {"D", Key::D}};
    const auto key = KEYS.find(arguments[0].AsString());
    if (key == KEYS.end()) throw std::runtime_error(fmt::format("there is no key \"{}\"", arguments[0].AsString()));
    if (arguments[1].AsBool()) {
        InputFeed::PressKey(key->second);
    } else {
        InputFeed::ReleaseKey(key->second);
    }
}

void Background(const Arguments&) {
    Platform::SetInBackground(true);
}

void Foreground(const Arguments&) {
    Platform::SetInBackground(false);
}

/// The direction of this tick's flick or swipe, or null.
Value Direction(bool right, bool left, bool up, bool down) {
    // The first direction set wins in this order, so right and up together give "right".
    if (right) return "right";
    if (left) return "left";
    if (up) return "up";
    if (down) return "down";
    return {};
}

/// What the game makes of the first finger in this tick. `gestures(on)` first switches flicks and swipes on or off, as
/// an event does when it starts.
Value Gestures(const Arguments& arguments) {
    Fwk::InputOrganizer& input = Fwk::InputOrganizer::instance();
    // Without an argument this only reads. Otherwise flicks and swipes are switched together
    // before they are read below.
    if (!arguments[0].IsNull()) {
        input.SetFlickEnable(arguments[0].AsBool());
        input.SetSwipeEnable(arguments[0].AsBool());
    }
    return Table({{"touching", input.Is(Fwk::InputOrganizer::Type::Touch)},
                  {"flick", Direction(input.IsFlickR(), input.IsFlickL(), input.IsFlickU(), input.IsFlickD())},
                  {"swipe", Direction(input.IsSwipeR(), input.IsSwipeL(), input.IsSwipeU(), input.IsSwipeD())}});
}

Value OpenedUrls(const Arguments&) {
    return ToValue(Platform::openedUrls());
}

// Define must run before the Lua, which keeps the plain back and type_text as locals and replaces
// the globals with stepping versions; && fixes that order. A name matches whole trailing parts of
// a path: "OK" finds "Menu/OK" but not "Menu/BOOK", and a clickable entry is preferred. A swipe of
// 0.1 seconds takes floor(6.5) = 6 ticks, hence seven touches including both ends, and then the
// release. At least one tick is used, so the division by ticks is never by zero.
const bool DEFINED = Define({{"touch", TouchAt},
                             {"release", Release},
                             {"back", PressBack},
                             {"key", HoldKey},
                             {"type_text", FeedText},
                             {"background", Background},
                             {"foreground", Foreground},
                             {"opened_urls", OpenedUrls},
                             {"gestures", Gestures}}) &&
                     DefineInLua(R"lua(
local press_back, feed_text = back, type_text
function back() press_back() step() end
function type_text(text) feed_text(text) step() end

local function find_on_screen(name)
  local found
  for _, entry in ipairs(ui()) do
    if ("/" .. entry.path):sub(-#name - 1) == "/" .. name then
      if entry.clickable then return entry end
      found = found or entry
    end
  end
  local object = not found and node(name)
  return found or object and object.active and object.x and object
end

function tap(x, y)
  if type(x) == "string" then x = find_on_screen(x) or error(("tap: nothing visible is called %q"):format(x), 2) end
  if type(x) == "table" then x, y = x.x, x.y end
  touch(0, x, y)
  step()
  release(0)
  step()
end

function swipe(from_x, from_y, to_x, to_y, seconds)
  local ticks = math.max(1, math.floor((seconds or 0.1) * 60 + 0.5))
  for i = 0, ticks do
    touch(0, from_x + (to_x - from_x) * i / ticks, from_y + (to_y - from_y) * i / ticks)
    step()
  end
  release(0)
  step()
end
)lua");

}  // namespace
}  // namespace Playtest
