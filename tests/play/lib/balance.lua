-- Who wins a sport's stages at each skill, played as the map boots them; see docs/testing.md.
local matches = require "matches"

local balance = {}

balance.SKILLS = { "idle", "average", "expert" }

--- The sport's row of `sport()`, found by module name ("ath10n", which also serves "Ath20n"), by sport name or by id.
local function sports_of(name)
  local found = {}
  for _, row in ipairs(master_rows "sports") do
    local each = sport(row.id)
    if each and (each.name == name or each.module == name or each.id == tonumber(name)) then
      found[#found + 1] = each
    end
  end
  return found
end

--- The stages that the map offers for `which` (a module, a sport, or a list of stage ids), in the order of play.
--- Each is `{id, sport, module, variation, extra, difficulty, boss, rival, kind, opponents, ai, area, number}`:
--- `opponents` are the stage's three values, AI levels where the sport has AI and records where it has not.
function balance.stages(which)
  local wanted = {}
  if type(which) == "table" then
    for _, id in ipairs(which) do wanted[tonumber(id)] = true end
  else
    local sports = sports_of(which)
    assert(#sports > 0, ("no sport or module is called %q"):format(tostring(which)))
    for _, each in ipairs(sports) do wanted[each.id] = true end
  end
  local rows = {}
  for _, row in ipairs(master_rows "stage") do rows[row.id] = row end
  local stages = {}
  for _, slot in ipairs(master_rows "stageAndQuest") do
    local row = slot.isStage ~= 0 and rows[slot.id]
    if row and (type(which) == "table" and wanted[row.id] or type(which) ~= "table" and wanted[row.sportsId]) then
      local each = sport(row.sportsId)
      -- The game gives the player a closed sport's stages unplayed.
      assert(each.open, ("stage %d: %s is not open, and a stage boot would win it unplayed"):format(row.id, each.name))
      stages[#stages + 1] = {
        id = row.id, sport = each.name, module = each.module, variation = row.variation, extra = row.rule == 2,
        difficulty = row.difficulty, boss = row.isBoss ~= 0, rival = row.isRival ~= 0, kind = row.type,
        opponents = { row.comTypeNum1, row.comTypeNum2, row.comTypeNum3 }, ai = each.ai,
        area = slot.areaId, number = slot.areaNumber,
      }
    end
  end
  if type(which) == "table" then
    assert(#stages == #which, "some of these ids name no stage: " .. table.concat(which, ", "))
  end
  return stages
end

--- Every special action, for `special = "all"`.
local function all_special_actions()
  local ids = {}
  for _, row in ipairs(master_rows "spAction") do ids[#ids + 1] = row.id end
  return ids
end

--- Boots a stage as the map does and plays it at `skill`, from `seed`, and returns the entrants' results and the
--- outcome (`matches.finish`). The game and the bot start from the seed, whatever was played before, and the player
--- has mastered `special_actions` (a list of ids) and nothing else.
function balance.play(stage, skill, seed, special_actions)
  store_special_actions(special_actions or {})
  reseed(seed * 100000 + stage)
  return matches.play { stage = stage, skill = skill }
end

--- Plays every stage at every skill once for each seed. `options` are `stages` (from `balance.stages`), `skills`
--- (`balance.SKILLS`), `seeds` (a list), `special` ("none" or "all") and `each`, called with the stage, skill, seed,
--- results and outcome of every play. Returns the tallies for `balance.report`.
function balance.sweep(options)
  local skills, special = options.skills or balance.SKILLS, options.special == "all" and all_special_actions() or {}
  local tallies = {}
  for _, stage in ipairs(options.stages) do
    tallies[stage.id] = {}
    for _, skill in ipairs(skills) do
      local tally = { plays = 0, places = {}, wins = 0, clears = 0, records = {}, best_others = {} }
      tallies[stage.id][skill] = tally
      for _, seed in ipairs(options.seeds) do
        local result, outcome = balance.play(stage.id, skill, seed, special)
        if options.each then options.each(stage, skill, seed, result, outcome) end
        balance.count(tally, result, outcome)
      end
    end
  end
  return tallies
end

--- Adds one play to a tally.
function balance.count(tally, result, outcome)
  local user = result[1]
  tally.plays = tally.plays + 1
  tally.places[user.rank + 1] = (tally.places[user.rank + 1] or 0) + 1
  tally.entrants = #result
  if user.rank == 0 then tally.wins = tally.wins + 1 end
  if outcome.clear then tally.clears = tally.clears + 1 end
  tally.records[#tally.records + 1] = user
  -- The best of the others is the one who ranked highest among them.
  local best
  for i = 2, #result do
    if not best or result[i].rank < best.rank then best = result[i] end
  end
  if best then tally.best_others[#tally.best_others + 1] = best end
end

--- The median entry of results, by record, leaving out plays without one; and the lowest and highest.
local function spread(results)
  local valid = {}
  for _, each in ipairs(results) do
    if each.record >= 0 then valid[#valid + 1] = each end
  end
  if #valid == 0 then return "-", "-", "-" end
  table.sort(valid, function(a, b) return a.record < b.record end)
  return valid[1].text, valid[(#valid + 1) // 2].text, valid[#valid].text
end

--- The kinds of stage that are not plain ones, by `type` in the stage table. A chain's battles are played one by one.
local KINDS = { [2] = "challenge", [3] = "daily", [4] = "chain battle", [5] = "guardian" }

local function percent(count, of) return ("%3d%%"):format(math.floor(count * 100 / of + 0.5)) end

--- The lines of a table of results: for each stage its row, then each skill's places, win and clear rates, and the
--- user's records beside the median record of the best opponent.
function balance.report(stages, tallies, skills)
  skills = skills or balance.SKILLS
  local lines = {}
  for _, stage in ipairs(stages) do
    local opponents = {}
    for _, value in ipairs(stage.opponents) do
      if value ~= 0 then opponents[#opponents + 1] = tostring(value) end
    end
    local marks = (stage.extra and " Extra" or "") .. (stage.boss and " boss" or "") .. (stage.rival and " rival" or "")
      .. (KINDS[stage.kind] and " " .. KINDS[stage.kind] or "")
    lines[#lines + 1] = ("stage %d (area %d-%d) %s variation %d%s, difficulty %d, opponents' %s %s"):format(stage.id,
      stage.area, stage.number, stage.sport, stage.variation, marks, stage.difficulty,
      stage.ai and "levels" or "records", #opponents > 0 and table.concat(opponents, " ") or "-")
    lines[#lines + 1] = ("  %-8s %-15s %5s %5s  %-27s %s"):format("skill", "places 1st...", "win", "clear",
      "record: low / median / high", "best other")
    for _, skill in ipairs(skills) do
      local tally = tallies[stage.id][skill]
      local places = {}
      for place = 1, tally.entrants do places[place] = ("%2d"):format(tally.places[place] or 0) end
      local low, median, high = spread(tally.records)
      lines[#lines + 1] = ("  %-8s %-15s %5s %5s  %-27s %s"):format(skill, table.concat(places, " "),
        percent(tally.wins, tally.plays), percent(tally.clears, tally.plays),
        ("%s / %s / %s"):format(low, median, high), select(2, spread(tally.best_others)))
    end
  end
  return lines
end

--- What each skill wins, in the order of play: a line per skill naming the stages that it wins at least half the time.
function balance.summary(stages, tallies, skills)
  local lines = {}
  for _, skill in ipairs(skills or balance.SKILLS) do
    local won = {}
    for _, stage in ipairs(stages) do
      local tally = tallies[stage.id][skill]
      if tally.wins * 2 >= tally.plays then won[#won + 1] = tostring(stage.id) end
    end
    local names = #won > 0 and table.concat(won, " ") or "-"
    lines[#lines + 1] = ("%-8s wins %d of %d: %s"):format(skill, #won, #stages, names)
  end
  return lines
end

return balance
