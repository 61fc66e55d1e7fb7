-- Badminton paused in the very tick in which the shuttle lands: the point, scored later in that tick, restores normal
-- time, and that must not set the paused game running, or the players' reactions end unseen behind the pause window
-- and the next serve never comes. A tap's release, which pauses, comes a tick after its press.
local flows, matches = require "flows", require "matches"

local X, Y = 375, 400

local function user() return (matches.players "BadsinPlayer") end
local function shuttle() return inspect "BadsinShuttle" end
local function left()
  local s = shuttle()
  return s.m_CalculateResult.landingTime - s.m_ElapsedTimeFromImpact
end

flows.to_title()
matches.boot { sport = "Badsin", com_level = 50 }
matches.wait_for_play()

local TICK = 1 / 60

for rally = 1, 3 do
  -- The user serves when it is his turn and lets every shuttle drop.
  wait_for(function()
    if user().m_CanServe then tap(X, Y) end
    return shuttle().m_RallyCount >= 1 and left() > 0 and left() <= 4 * TICK
  end, 30, "a shuttle about to land")
  while left() > 2 * TICK + 1e-6 do step() end
  tap(flows.find "UISportsButtonPause/Pause")
  -- Longer than the reactions, which would otherwise have ended unseen.
  wait(3)
  flows.press "Resume"
  wait_for(function() return left() <= 0 end, 5, "the landing")
  wait_for(function() return user().m_CanServe or (shuttle().m_RallyCount == 1 and left() > 0) end, 15,
    "the next serve after a pause in the landing's tick")
end
