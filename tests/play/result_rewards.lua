-- Winning: the first clear, Again, a personal best, a skipped roll and the one-time guides. Give a folder for pictures.
local flows, matches, results = require "flows", require "matches", require "results"
local look, text = flows.look, results.text
local STAGE, MUSIC_GUIDE_STAGE, SKIPPED = 101, 108, 103

local function balance() return tonumber(((text "Balance/Count" or ""):gsub(",", ""))) end

flows.to_title()
assert(results.enter(STAGE) == nil)
assert(text "Best/Record" == "--.---" and not flows.find("Help/Ranking").clickable)
look "before_match"
flows.press "Rules"
look "rules"
back()
wait(0.3)

local tp = saved_stage(STAGE).tp
results.start_match()
assert(matches.finish("average")[1].rank == 0)
local counted = false
wait_for(function() return text "Words/Clear/Label" end, 10, "the clear banner")
wait_for(function()
  counted = counted or (balance() or tp) > tp and balance() < saved_stage(STAGE).tp
  return balance() == saved_stage(STAGE).tp
end, 10, "the count to end")
assert(counted, "the TP are counted up")
assert(table.concat(results.wait_for_buttons()) == "Materials")
assert(saved_stage(STAGE).cleared and text "Gain" == "+" .. balance() - tp)
assert(not text "PersonalBest/Label", "a first record is no personal best")
look "first_win"

local first = saved_stage(STAGE).record
results.leave "Again"
assert(matches.finish("expert")[1].record < first)
wait_for(function() return text "PersonalBest/Label" end, 10, "the personal best")
wait_for(function() return text "Gain" end, 5, "the roll")
step(3)
assert(balance() < saved_stage(STAGE).tp)
-- Where Next is about to be: the touch that skips must not press it.
tap(550, 80)
assert(balance() == saved_stage(STAGE).tp and flows.find("NextSlot/Next").clickable, "a touch ends the roll")
assert(#results.wait_for_buttons() == 0 and match().phase == "ResultPhase")
assert(text "New/Label" and not text "Words/Clear/Label")
look "personal_best"
results.leave()
flows.wait_for_screen "HomeSequence"

assert(results.enter(STAGE) == "Choose your athlete" and results.enter(STAGE) == nil)
assert(text "Best/Record" == ("%.3f"):format(saved_stage(STAGE).record / 1000))
flows.press "Choices/Athlete"
flows.press "Slot3/Button"
assert(text "Athlete/Name" == "Dastro" and not flows.find "Slot5/Button")
look "athletes"
back()
wait(0.3)
flows.press "Choices/Athlete"
assert(text "Athlete/Name" == "Tavrin", "closing the window decides nothing")

assert(results.enter(MUSIC_GUIDE_STAGE) == "Choose the music", "the music guide shows once its screen is there")
back()
flows.wait_for_screen "HomeSequence"

assert(not saved_stage(SKIPPED).cleared)
open_stage(SKIPPED, "skip")
wait_for(function() return saved_stage(SKIPPED).rank == 0 end, 5, "the stage to be cleared unplayed")
flows.wait_for_screen "HomeSequence"
