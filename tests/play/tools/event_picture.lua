-- Takes one picture of an event in play for the README: boots `stage` as the map boots it, lets the expert bot play
-- `ticks` ticks at Mid and saves the screen as `out`:
--     build/bin/playtest --seed 3 tests/play/tools/event_picture.lua 609 1800 /tmp/karate.png
local flows, matches = require "flows", require "matches"

local stage, ticks, out = tonumber(arg[1]), tonumber(arg[2]), arg[3]
assert(stage and ticks and out, "usage: event_picture.lua STAGE TICKS OUT.png")
flows.to_title()
quality("Mid")
matches.boot { stage = stage }
local played = 0
matches.run_bot("expert", function()
  played = played + 1
  return played >= ticks
end)
screenshot(out)
