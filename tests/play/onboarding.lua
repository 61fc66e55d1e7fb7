-- The screens between the logo and the opening story, on a device that names no country.
-- playtest: --locale sv
local flows = require "flows"

local function heard(cue)
  local count = 0
  for _, name in ipairs(sounds()) do
    if name:lower():find(cue, 1, true) then count = count + 1 end
  end
  return count
end

local function expect_text(text) return assert(flows.find_text(text), "no label reads " .. text) end

local function press_back()
  back()
  wait(0.4)
end

local function expect_page(heading)
  wait_for(function() return flows.find_text(heading) end, 2, "the page with " .. heading)
end

-- The back key, pressed on every tick of the start-up, changes nothing and fails nothing until the regions show.
for _ = 1, 30 * 60 do
  if sequence() == "CountrySelect" then break end
  back()
end
flows.wait_for_screen "CountrySelect"

-- The region list wraps round, and cannot be left undecided but backwards, to the languages. Its arrows stand clear
-- of its rows wherever it is dragged.
flows.wait_for_screen "CountrySelect"
wait(0.5)
flows.arrows_clear_scrolling("Rows/List", "regions")
tap "Decide"
flows.press "Previous"
expect_text "Oceania"
flows.press "Next"
expect_text "Algeria"
flows.press "BackButton"
flows.wait_for_screen "OptionLanguage"
assert(not flows.find "BackButton")
flows.arrows_clear "Rows/List"
local english = expect_text "English"
local french = expect_text "Français"
tap(french.x, french.y)
step(2)
assert(math.abs(flows.find("Current/Label").y - english.y) < english.h / 2, "the mark moved before the decision")
flows.press "Decide"
flows.wait_for_screen "CountrySelect"
expect_text "Algérie"
flows.press "BackButton"
flows.wait_for_screen "OptionLanguage"
tap(english.x, english.y)
flows.press "Decide"
flows.wait_for_screen "CountrySelect"
swipe(375, 300, 375, 900, 0.3)
wait(1)
assert(not flows.find_text "Algeria" and not flows.find("Decide").clickable, "a drag scrolls and chooses nothing")
flows.press "Next"
flows.choose_first_country()

flows.wait_for_screen "DravikLogo"
flows.wait_for_screen "Title"
assert(heard "logo" == 1)

-- The help opens by itself. Neither a drag nor a refused offer to quit starts the game.
wait(0.4)
expect_text "Welcome!"
flows.to_title()
swipe(375, 700, 375, 720, 0.1)
press_back()
expect_text "Quit the game?"
press_back()
assert(sequence() == "Title" and not flows.find_text "Quit the game?")
sounds()
tap(375, 700)
tap(375, 700)
flows.wait_for_screen "PrivacyPolicyAndTermsOfService"
assert(heard "ring" == 1)

flows.press "Terms"
expect_page "No guarantee"
press_back()
flows.press "Privacy"
expect_page "In short"
press_back()
for _ = 1, 2 do
  flows.press "Disagree"
  expect_text "One moment"
  press_back()
end

-- The two screens that only a request by name leads to. Both end at the title.
open "GdprCoppa"
flows.wait_for_screen "GdprCoppa"
expect_page "Your data stays with you"
tap "Top/Ok"
flows.press "Terms"
expect_page "No guarantee"
flows.press "TermsPage/Back"
flows.press "Top/Ok"
flows.wait_for_screen "Title"
wait(0.4)
assert(not flows.find_text "Welcome!", "the help opens only once")
open "CautionForMinors"
flows.wait_for_screen "Title"

-- A touch made while the title is still loading starts nothing, however late it is let go; the first tap on the
-- title once it shows is never lost.
local function ask_for_title_again()
  open "Title"
  wait_for(function() return select(2, sequence()) end, 5, "the title to be asked for again")
  step(3)
end
ask_for_title_again()
touch(0, 375, 700)
flows.wait_for_screen "Title"
step(10)
release(0)
wait(1)
assert(sequence() == "Title", "a touch from the loading starts the game")
ask_for_title_again()
flows.wait_for_screen "Title"
tap(375, 700)
wait_for(function() return sequence() ~= "Title" end, 5, "the first tap to start the game")

flows.first_run { to = "UserNameInput" }

local function name() return inspect("TextField").m_Text end

local function enter_name(text)
  tap "Field"
  type_text(("\b"):rep(40) .. text .. "\n")
  step()
  return name()
end

assert(name() ~= "" and not name():find "▽", "a name is suggested")
assert(enter_name "<<b>b></b>" == "")
flows.press "Decide"
assert(sequence() == "UserNameInput")
flows.press "Random"
assert(name() ~= "")
assert(enter_name "<b>Zoë</b>😀" == "Zoë")
assert(enter_name(("あ"):rep(20)) == ("あ"):rep(15))

-- Deciding straight from the keyboard keeps what was typed.
tap "Field"
type_text(("\b"):rep(15) .. "Wren")
flows.press "Decide"
flows.wait_for_screen "ZorCountrySelect"
assert(not flows.find "BackButton" and not flows.find("Decide").clickable)
open "UserNameInput"
flows.wait_for_screen "UserNameInput"
assert(name() == "Wren")
