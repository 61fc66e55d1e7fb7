-- Running a bot against the game's own ticks: the part that matches and quests share.
local driving = {}

local OVER = {}

--- Runs `bot(skill, state)` with `step` standing for its ticks: each tick the bot takes runs the game's own step and
--- then `ended()`; once that returns true the bot is stopped where it is. Fails after `limit_seconds` of game time
--- with `what` ("the play") in the message. Both fingers are lifted afterwards.
function driving.run(bot, skill, state, limit_seconds, what, ended)
  local plain_step, ticks = step, 0

  local function bot_step(count)
    for _ = 1, count or 1 do
      step = plain_step
      step()
      ticks = ticks + 1
      assert(ticks < limit_seconds * 60, what .. " does not end")
      if ended() then error(OVER) end
      step = bot_step
    end
  end

  step = bot_step
  local _, problem = xpcall(function()
    bot(skill or "average", state)
    while true do step() end
  end, function(thrown) return thrown == OVER and thrown or debug.traceback(tostring(thrown), 2) end)
  step = plain_step
  if problem ~= OVER then error(problem, 0) end
  for finger = 0, 1 do release(finger) end
end

--- How many lessons `close_tutorial` has tapped away. A card takes the screen from under a finger that is down, so a
--- bot that holds one puts it down again once this has counted up.
driving.lessons_closed = 0

--- Taps the tutorial window away and waits until `is_open()` says it has gone.
function driving.close_tutorial(is_open)
  wait_for(function()
    for _, entry in ipairs(ui()) do
      if entry.clickable and entry.path:find("UIWindowTutorial") then tap(entry) end
    end
    return not is_open()
  end, 30, "the tutorial to close")
  driving.lessons_closed = driving.lessons_closed + 1
end

return driving
