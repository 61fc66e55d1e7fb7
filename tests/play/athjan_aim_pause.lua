-- A throw whose release the thrower does not see: the finger that aims is let go behind the pause window, taken away by
-- the background, or lifted over the pause button. Once play runs again the javelin goes at once, as if let go then,
-- instead of the thrower running on into the line for a foul with no finger down.
local flows = require "flows"
local matches = require "matches"
local touches = require "touches"

--- Values of `AthjanPlayer::State`.
local START_INPUT, RUN_UP, AIM, THROW = 2, 3, 4, 5
local X, Y = 375, 260

local function state() return inspect("AthjanPlayer").m_StateIndex end

local function until_(condition, what)
  return wait_for(function()
    if match() and match().tutorial then matches.close_tutorial() end
    return condition()
  end, 20, what)
end

flows.to_title()
for _, way in ipairs(flows.LOST_RELEASES) do
  matches.boot { sport = "Athjan", variation = 0 }
  matches.wait_for_play()
  until_(function() return inspect("AthjanPlayer") and state() == START_INPUT end, "the start")
  touches.press(X, Y)
  until_(function() return state() ~= START_INPUT end, "the signal")
  touches.lift()
  until_(function()
    for _, entry in ipairs(ui()) do
      if entry.path:find("UISportsAthjanInputNaviLongTouch/Hold$") and entry.clickable then return true end
    end
  end, "the aim switch")
  touches.press(X, Y)
  until_(function() return state() == AIM end, "the aim")
  touches.move(X, Y + 40, 0.2)
  way[2](function() assert(state() == AIM, way[1] .. ": the thrower moved on behind the pause window") end)
  until_(function() return state() ~= AIM end, way[1] .. ": the throw")
  assert(state() == THROW, ("%s: the thrower went to state %d, not to the throw"):format(way[1], state()))
  wait_for(function() return inspect("AthjanJavelin").IsThrow end, 2, way[1] .. ": the javelin to fly")
  for _, fault in ipairs(faults()) do error(fault) end
end
