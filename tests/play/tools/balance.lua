-- Plays a sport's stages at each skill over seeds, as the map boots them, and prints who wins. By hand only:
--
--   build/bin/playtest tests/play/tools/balance.lua SPORT [seeds=1-5] [skills=idle,average,expert] [stages=101,103]
--                                                          [special=none|all] [plays=FILE]
--
-- SPORT is a module ("ath10n", "athhun"), which takes in every sport that it serves, or a sport ("Ath20n"); with
-- `stages`, it may be left out. `special=all` lets the player use every special action. `plays` writes a line for
-- each play to FILE. See docs/testing.md.
local balance = require "balance"
local flows = require "flows"

local function list(text)
  local items = {}
  for item in text:gmatch "[^,]+" do
    local from, to = item:match "^(%d+)-(%d+)$"
    if from then
      for n = tonumber(from), tonumber(to) do items[#items + 1] = n end
    else
      items[#items + 1] = tonumber(item) or item
    end
  end
  return items
end

local options = { seeds = "1-5", skills = table.concat(balance.SKILLS, ","), special = "none" }
for _, argument in ipairs(arg) do
  local key, value = argument:match "^(%w+)=(.*)$"
  if key then
    assert(options[key] or key == "stages" or key == "plays", "unknown option " .. key)
    options[key] = value
  else
    options.sport = argument
  end
end
assert(options.sport or options.stages, "name a sport or module, or give stages=...")
assert(options.special == "none" or options.special == "all", "special is none or all")

flows.to_title()
local stages = balance.stages(options.stages and list(options.stages) or options.sport)
local skills, seeds = list(options.skills), list(options.seeds)
local log = options.plays and assert(io.open(options.plays, "w"))
local started = os.clock()
local tallies = balance.sweep {
  stages = stages, skills = skills, seeds = seeds, special = options.special,
  each = function(stage, skill, seed, result, outcome)
    if not log then return end
    local records = {}
    for _, entrant in ipairs(result) do records[#records + 1] = ("%d:%s"):format(entrant.rank + 1, entrant.text) end
    log:write(("%d %s %d %s %s\n"):format(stage.id, skill, seed, outcome.clear and "clear" or "fail",
      table.concat(records, " ")))
  end,
}
if log then log:close() end

print(("%d stages x %d skills x %d seeds (%s), special actions: %s; %.0f s"):format(#stages, #skills, #seeds,
  options.seeds, options.special, os.clock() - started))
for _, line in ipairs(balance.report(stages, tallies, skills)) do print(line) end
print()
for _, line in ipairs(balance.summary(stages, tallies, skills)) do print(line) end
