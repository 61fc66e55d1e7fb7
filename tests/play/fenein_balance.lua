-- Who wins fencing's stages, by touches alone, over a few seeds each: a bout to five touches has its upsets, so each
-- skill is held to what it does most of the time. Who does nothing never wins the first stage (406), an average fencer
-- mostly wins it and mostly loses the guardian's at the top level (711), which an expert mostly wins. Arguments: the
-- seeds (3).
local balance = require "balance"
local flows = require "flows"

local FIRST, GUARDIAN = 406, 711
local SEEDS = {}
for seed = 1, tonumber(arg[1] or 3) do SEEDS[seed] = 7100 + seed end
--- The share of bouts that each skill wins at least, and at most, on each stage.
local WINS = {
  [FIRST] = { idle = { 0, 0 }, average = { 0.6, 1 }, expert = { 0.6, 1 } },
  [GUARDIAN] = { idle = { 0, 0 }, average = { 0, 0.4 }, expert = { 0.6, 1 } },
}

flows.to_title()
local stages = balance.stages { FIRST, GUARDIAN }
local tallies = balance.sweep { stages = stages, seeds = SEEDS, each = function(stage, skill, seed, result)
  print(("stage %d, %s, seed %d: %d-%d"):format(stage.id, skill, seed, result[1].record, result[2].record))
end }
for _, line in ipairs(balance.report(stages, tallies)) do print(line) end
for stage, skills in pairs(WINS) do
  for skill, range in pairs(skills) do
    local tally = tallies[stage][skill]
    local share = tally.wins / tally.plays
    assert(share >= range[1] and share <= range[2], ("stage %d, %s: won %d of %d"):format(stage, skill, tally.wins, tally.plays))
  end
end
