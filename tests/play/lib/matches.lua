-- Playing matches with the events' bots; see docs/sports.md.
local driving, flows = require "driving", require "flows"
local matches = {}

--- Seconds of play after which a match is taken to be stuck. A table-tennis game can go on through a deuce to 30
--- points, 59 rallies, some twenty minutes against a boss.
local LIMIT_SECONDS = { default = 600, tabsin = 1800 }

--- Waits until a play phase has started and can be seen, tapping through any introduction, and returns `match()`.
function matches.wait_for_play()
  return wait_for(function()
    local state = match()
    if not state or select(2, sequence()) then return false end
    if state.phase == "BossIntroductionPhase" then tap(375, 700) end
    return state.playing and state
  end, 60, "the play to begin")
end

--- Taps a tutorial window away.
function matches.close_tutorial()
  driving.close_tutorial(function() return match().tutorial end)
end

--- Lets the event's bot play until the play is over, or until `watch`, which is called after each tick, returns true.
--- The bot does not see the ticks that tutorials take.
function matches.run_bot(skill, watch)
  local state = matches.wait_for_play()
  local limit = LIMIT_SECONDS[state.module] or LIMIT_SECONDS.default
  driving.run(require("bots." .. state.module), skill, state, limit, "the play", function()
    if watch and watch() then return true end
    local now = match()
    if now and now.tutorial then matches.close_tutorial() end
    return not (now and now.playing)
  end)
end

--- Plays the match that is loading or running to its end, and returns the entrants' results and the outcome, as
--- `last_result()` has them.
function matches.finish(skill, watch)
  local _, before = last_result()
  matches.run_bot(skill, watch)
  wait_for(function() return select(2, last_result()) > before end, 10, "the result")
  local result, _, outcome = last_result()
  return result, outcome
end

--- `boot_match`, and waits until that match has taken the place of the present screen.
function matches.boot(options)
  wait_for(function() return not select(2, sequence()) end, 60, "the screen to open")
  boot_match(options)
  wait_for(function() return sequence() == "SportsSequence" and not select(2, sequence()) end, 60, "the match to load")
end

--- The user's player (index 0) and the other one, as `inspect_all(class)` reads them; nil where there is none.
function matches.players(class)
  local user, other
  for _, player in ipairs(inspect_all(class) or {}) do
    if player.m_PlayerIndex == 0 then user = player else other = player end
  end
  return user, other
end

--- Pauses the running match and restarts it from the pause window.
function matches.restart()
  flows.press "UISportsButtonPause/Pause"
  flows.press "Restart"
  flows.press "Yes"
end

--- Gives up the running match from the pause window. A match may hold its pause back while its opening plays, so the
--- button is pressed until the window opens.
function matches.retire()
  wait_for(function()
    if flows.find "Retire" then return true end
    if (flows.find "UISportsButtonPause/Pause" or {}).clickable then tap "UISportsButtonPause/Pause" end
    wait(0.5)
    return false
  end, 120, "the pause window")
  flows.press "Retire"
  flows.press "Yes"
end

--- Restarts the running match `count` times, and checks that each new start, `settle` seconds into its play, holds as
--- many objects as the first of them.
function matches.check_restarts(count, settle)
  local objects
  for restart = 1, count do
    matches.restart()
    matches.wait_for_play()
    wait(settle)
    objects = objects or stats().objects
    assert(stats().objects == objects, ("restart %d has %d objects, not %d"):format(restart, stats().objects, objects))
  end
end

--- Takes the options of `boot_match`, and `skill` and `watch`.
function matches.play(options)
  local boot = {}
  for key, value in pairs(options) do boot[key] = key ~= "watch" and value or nil end
  matches.boot(boot)
  return matches.finish(options.skill, options.watch)
end

return matches
