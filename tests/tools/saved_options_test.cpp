/*
 * Plays the real game twice on one user folder to show that changed options are still there after
 * a restart. One Lua script serves both runs: with an argument it sets the options and switches to
 * French last, without one it puts English back and only reads the rest. The second run must first
 * find its button by the French label "Langue", which proves the language was kept.
 */
#include "tests/tools/saved_game_fixture.h"

namespace {

/// With an argument it changes every option, from the map's menu. Either way it prints the volumes, name and team.
constexpr const char* SCRIPT = R"lua(
local flows, map = require "flows", require "map"
local changes = arg[1]

--- Opens a screen from the map's menu, and sees that it leads back to the map.
local function visit(button, screen, act)
  flows.press "UIHomeForeground/Root/Option"
  flows.press_text(button)
  flows.wait_for_screen(screen)
  act()
  flows.wait_for_screen "HomeSequence"
  map.settle()
end
local function choose_language(button, language)
  visit(button, "OptionLanguage", function()
    flows.press_text(language)
    flows.press "Decide"
  end)
end
local function is_selected(text) return node((flows.find_text(text).path:gsub("Text$", "Selected"))).active end

flows.to_home()
if not changes then choose_language("Langue", "English") end

visit("Settings", "OptionGameSettings", function()
  for index, sound in ipairs { "BGM", "SE", "VOICE" } do
    local slider = flows.find(sound .. "/Items/UIGameSettingsItemSlider/Slider")
    if changes then tap(slider.x + slider.w * (index * 0.2 - 0.6), slider.y) end
    io.write(("%.1f "):format(inspect("Slider", slider.path).m_Value))
  end
  for _, choice in ipairs { "Low", "30 fps" } do
    if changes then flows.press_text(choice) end
    assert(is_selected(choice), choice)
  end
  back()
end)

if changes then
  visit("Team", "ZorCountrySelect", function()
    flows.press "Next"
    flows.choose_first_country()
  end)
end

visit("Profile", "OptionUserInfo", function()
  if changes then
    flows.press "Team"
    flows.wait_for_screen "ZorCountrySelect"
    flows.press "BackButton"
    flows.wait_for_screen "OptionUserInfo"
    flows.press "Field"
    type_text(("\b"):rep(15) .. "Marlo\n")
  end
  io.write(inspect("TextField").m_Text, " ", flows.find "Team/Code".text)
  flows.press "BackButton"
end)

if changes then choose_language("Language", "Français") end
)lua";

using SavedOptions = Testing::SavedGameTest;

// Both runs pass the same user folder and en_US, so French in the second comes from the save. The
// run that changes things has to come first.
TEST_F(SavedOptions, EachSurvivesARestart) {
    // The script writes no line break, so this is the whole output. "Low" and "30 fps" are missing
    // here because the script asserts them itself.
    constexpr const char* CHOSEN = "0.0 0.3 0.5 Marlo ANT";
    EXPECT_EQ(Run(SCRIPT, {"change"}), CHOSEN);
    EXPECT_EQ(Run(SCRIPT), CHOSEN);
}

}  // namespace
