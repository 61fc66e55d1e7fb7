-- Leaves in the user folder a save that has come through the first run and cleared every slot before a stage in the
-- campaign's order, so that the game started on that folder opens its map on the stage (by default BMX's 2-6). Run
-- with `--user-dir`, for a game started by hand or by `tools/scripts/window_road.py`.
local flows = require "flows"
local map = require "map"

local stage = tonumber(arg[1]) or 206
flows.first_run()
map.settle()
map.open_up_to(stage)
map.reload()
map.settle()
-- The save writer has what it was given by then.
wait(2)
assert(slot(stage).open and not slot(stage).clear, ("stage %d is not the next to play"):format(stage))
