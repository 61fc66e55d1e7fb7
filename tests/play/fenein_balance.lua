-- Who wins fencing's stages, by touches alone, over a few seeds: who does nothing never wins the first stage (406),
-- an average fencer wins it and loses every bout to the guardian at the top level (711), whom an expert beats every
-- time. Arguments: the seeds (3).
local balance = require "balance"
local flows = require "flows"

local FIRST, GUARDIAN = 406, 711
local SEEDS = {}
for seed = 1, tonumber(arg[1] or 3) do SEEDS[seed] = 7100 + seed end
--- Whether each skill wins every bout of a stage (true) or none (false).
local WINS = {
  [FIRST] = { idle = false, average = true, expert = true },
  [GUARDIAN] = { idle = false, average = false, expert = true },
}

flows.to_title()
local stages = balance.stages { FIRST, GUARDIAN }
local tallies = balance.sweep { stages = stages, seeds = SEEDS, each = function(stage, skill, seed, result)
  print(("stage %d, %s, seed %d: %d-%d"):format(stage.id, skill, seed, result[1].record, result[2].record))
end }
for _, line in ipairs(balance.report(stages, tallies)) do print(line) end
for stage, skills in pairs(WINS) do
  for skill, wins in pairs(skills) do
    local tally = tallies[stage][skill]
    assert(tally.wins == (wins and tally.plays or 0), ("stage %d, %s: won %d of %d"):format(stage, skill, tally.wins,
      tally.plays))
  end
end
