-- The track's lessons open between the player's inputs: never inside a start, a jump or the last spurt.
local flows, matches, track = require "flows", require "matches", require "bots.track"

local INPUTS = { StartInput = true, LastSpurt = true, Jump = true, JumpSpActionDash = true, JumpSpringCommon = true }
--- The lesson types of each sport, with a hurdle course that has all that they teach.
local CASES = {
  { sport = "Athhun", tutorial = 1 }, { sport = "Athhun", tutorial = 3 }, { sport = "Athhun", tutorial = 5, variation = 1 },
  { sport = "Ath10n", tutorial = 2 }, { sport = "Ath20n", tutorial = 2 }, { sport = "Ath40n", tutorial = 2 },
}

flows.to_title()
for _, case in ipairs(CASES) do
  local what, cards, spurt_card, was_shown = ("%s, lessons %d"):format(case.sport, case.tutorial), 0, nil, false
  matches.play { sport = case.sport, tutorial = case.tutorial, variation = case.variation, skill = "average", watch = function()
    local runner, shown = track.runner(), match().tutorial
    if shown and not was_shown then
      cards = cards + 1
      assert(not INPUTS[runner.state], ("%s: a lesson opens in %s"):format(what, runner.state))
      spurt_card = runner.m_RunDistance
    end
    if runner.state == "LastSpurt" and spurt_card then
      -- The spurt's lesson is the last, and comes before the spurt with room to spare.
      assert(runner.m_RunDistance - spurt_card >= 0.08, what .. ": the spurt begins as its lesson closes")
      spurt_card = nil
    end
    was_shown = shown
  end }
  assert(cards > 0, what .. " shows its lessons")
end
