-- A stage is paused, sent to the background, restarted and given up, which stores nothing; finishing it stores all.
local flows = require "flows"
local matches = require "matches"

local STAGE = 102

local function shot(name)
  if os.getenv "SHOTS" then screenshot("match_" .. name .. ".png") end
end

local function runner() return node(inspect("Ath10nPlayer").path).position.x end

local function run_a_little()
  local start = runner()
  matches.run_bot("expert", function() return math.abs(runner() - start) > 1 and not match().paused end)
end

local function assert_frozen(why)
  local before = runner()
  wait(1)
  assert(match().paused and runner() == before, "the race goes on " .. why)
end

local function choose(button)
  flows.press "UISportsButtonPause/Pause"
  flows.press(button)
  shot(button)
  flows.press "Yes"
end

local function assert_nothing_stored(before, why)
  for key, value in pairs(saved_stage(STAGE)) do assert(before[key] == value, why .. " changed the saved " .. key) end
end

flows.to_title()
local fresh = saved_stage(STAGE)
boot_match{ stage = STAGE }
wait(0.5)
shot "tips"
assert(select(2, sequence()) and node("UICommonTips").active, "the match does not load behind the tips")

-- A tutorial holds the race, and the background does not put the pause window over it, even while it opens.
matches.run_bot("idle", function() return match().paused end)
background()
foreground()
assert_frozen "under a tutorial"
shot "tutorial"
assert(match().tutorial and not flows.find "Resume", "the pause window covers a tutorial")
matches.close_tutorial()

run_a_little()
flows.press "UISportsButtonPause/Pause"
shot "pause"
assert_frozen "in the pause"
flows.press "Resume"
assert(not match().paused)

background()
foreground()
assert_frozen "after the background"
flows.press "Resume"

choose "Restart"
matches.wait_for_play()
run_a_little()
assert_nothing_stored(fresh, "a restart")
choose "Retire"
flows.wait_for_screen "HomeSequence"
assert_nothing_stored(fresh, "giving up")
assert(last_result() == nil)

local user = flows.play_match{ stage = STAGE, skill = "expert" }[1]
local saved = saved_stage(STAGE)
assert(user.rank == 0 and user.record > 9000 and user.record < 13000, "an odd result: " .. user.record)
assert(saved.rank == 0 and saved.record == user.record and saved.cleared and saved.tp > fresh.tp, "the win was not stored")

-- A cleared stage explains nothing again, and a worse run leaves its record and medal.
flows.play_match{ stage = STAGE, skill = "idle", watch = function() assert(not match().tutorial) end }
assert(saved_stage(STAGE).record == user.record and saved_stage(STAGE).rank == 0)

-- Once the race is decided, nothing pauses it: the pause window would stay over the result.
boot_match{ stage = STAGE }
matches.wait_for_play()
local button = flows.find "UISportsButtonPause/Pause"
matches.run_bot("expert")
back()
step()
tap(button.x, button.y)
flows.wait_for_screen "SportsSequence"
wait_for(function() return (match() or {}).phase == "ResultPhase" end, 20, "the result")
wait(1)
assert(not flows.find "Resume" and not match().paused, "the pause window opened after the finish")
flows.leave_result()
