-- What the balance and rules playtests of an event check alike, by touches through its bot: who wins the easiest and
-- the hardest stage at each skill, and the kinds of match beyond a plain one (Extra, the bosses, a letter, restarts).
local balance, flows, matches = require "balance", require "flows", require "matches"

local event_checks = {}

--- The four cases that every event's balance holds to: who does nothing loses the easiest stage, an average player
--- wins it and loses the hardest, and only an expert wins the hardest.
function event_checks.balance_cases(easiest, hardest)
  return {
    { skill = "idle", stage = easiest, wins = false },
    { skill = "average", stage = easiest, wins = true },
    { skill = "average", stage = hardest, wins = false },
    { skill = "expert", stage = hardest, wins = true },
  }
end

--- Plays each case `rounds` times, as the map boots its stage, and holds it to its outcome and to `longest` seconds.
--- `options`: `cases`, `rounds`, `longest`, `describe(user)` (the user's record as text), and `seed(round)` when
--- each round starts the game's random sources from a seed of its own. A case that names `special_actions` (ids) is
--- played by a player who has mastered those and no others, as one who has come that far on the map would have.
function event_checks.play_balance(options)
  flows.to_title()
  for round = 1, options.rounds do
    if options.seed then reseed(options.seed(round)) end
    for _, case in ipairs(options.cases) do
      if case.special_actions then store_special_actions(case.special_actions) end
      local ticks = 0
      local result = flows.play_match { stage = case.stage, skill = case.skill, watch = function() ticks = ticks + 1 end }
      local user = result[1]
      local outcome = ("stage %d, %s: place %d with %s after %.0f s"):format(case.stage, case.skill, user.rank + 1,
        options.describe(user), ticks / 60)
      print(outcome)
      assert((user.rank == 0) == case.wins, outcome)
      assert(ticks / 60 < options.longest, outcome)
    end
  end
end

--- Plays each case once for each seed of `seeds` ("31-33"), as the map boots its stage (`balance.play`), and holds
--- the user to places `from` to `to` (0 first) and, where a case gives `metres = {low, high}`, to a record in that range
--- (the records of format 9 count hundred-thousandths of a metre).
function event_checks.play_places(cases, seeds)
  local from, to = seeds:match "^(%d+)-(%d+)$"
  assert(from, "seeds are a range such as 31-33, not " .. seeds)
  flows.to_title()
  for seed = tonumber(from), tonumber(to) do
    for _, case in ipairs(cases) do
      local user = balance.play(case.stage, case.skill, seed)[1]
      local outcome = ("stage %d, %s, seed %d: place %d with %s"):format(case.stage, case.skill, seed, user.rank + 1,
        user.text)
      print(outcome)
      assert(user.rank >= case.from and user.rank <= case.to, outcome)
      if case.metres then
        local metres = user.record / 100000
        assert(metres >= case.metres[1] and metres <= case.metres[2], outcome)
      end
    end
  end
end

--- An Extra match, one against each kind of boss, a challenge letter, and three restarts of one match, which must
--- leave as many objects as the first start. `options`: `sport`, `records(user)` (true when the user's record is one
--- that a finished match gives), `boss_skill`, and `bosses(result)` (true when a boss match has its entrants); and if
--- need be `extra` (what the Extra match's boot adds or changes, such as a variation or a `watch`) and `letter(result)`,
--- which checks the letter's result further.
function event_checks.play_variants(options)
  local function play(boot)
    boot.sport = options.sport
    local result = flows.play_match(boot)
    assert(result[1].record and options.records(result[1]), ("%s: the match ends with a record"):format(options.sport))
    return result
  end

  local extra = { extra = true, skill = "expert" }
  for key, value in pairs(options.extra or {}) do extra[key] = value end
  play(extra)
  for _, boss in ipairs { "Boss", "Rival", "Guardian" } do
    local result = play { boss = boss, skill = options.boss_skill }
    assert(options.bosses(result), ("%s: %s has %d entrants"):format(options.sport, boss, #result))
  end
  local result = play { letter = "shipped", skill = "expert" }
  assert(#result >= 2, options.sport .. ": a letter brings its challenger")
  if options.letter then options.letter(result) end

  matches.boot { sport = options.sport }
  local objects
  for restart = 1, 3 do
    matches.wait_for_play()
    wait(3)
    objects = objects or stats().objects
    assert(stats().objects == objects, ("restart %d has %d objects, not %d"):format(restart, stats().objects, objects))
    matches.restart()
  end
end

return event_checks
