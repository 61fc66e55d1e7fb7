-- Holds whose release the runner does not see: the finger is let go behind the pause window, taken away by the
-- background, or lifted over the pause button. The release still counts: a hold in the blocks let go before the signal
-- is a false start, and a hurdle jump stops rising as it would have, instead of going on as if the finger were down.
local flows, matches, track = require "flows", require "matches", require "bots.track"

local function runner() return track.runner() end
local function height() return node(runner().path).position.y end
local function wait_for_state(state, seconds)
  wait_for(function() return runner().state == state end, seconds or 20, state)
end

local function begin(options)
  matches.boot(options)
  matches.wait_for_play()
  tap(track.X, track.Y)
  step()
  wait_for_state "StartInput"
end

flows.to_title()
for _, way in ipairs(flows.LOST_RELEASES) do
  begin { sport = "Ath10n" }
  touch(0, track.X, track.Y)
  step(6)
  way[2](function() assert(runner().state == "StartInput", way[1] .. ": the runner moved on behind the pause window") end)
  wait_for(function() return runner().state ~= "StartInput" end, 1, way[1] .. ": the runner to leave the blocks")
  assert(runner().state == "StartMiss", ("%s: a release before the signal is a false start, not %s"):format(way[1],
    runner().state))
end

-- A jump whose finger goes in its first ticks rises no higher than a tap's; held, it would rise above 0.29.
for _, way in ipairs(flows.LOST_RELEASES) do
  begin { sport = "Athhun", variation = 2 }
  wait_for_state "Move"
  touch(0, track.X, track.Y)
  step(3)
  local top = 0
  way[2]()
  repeat
    step()
    top = math.max(top, height())
  until height() == 0
  assert(top < 0.22, ("%s: the jump rose to %.2f as if the finger were still down"):format(way[1], top))
  for _, fault in ipairs(faults()) do error(fault) end
end
