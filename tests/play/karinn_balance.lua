-- Who wins karate's stages, by touches alone. Arguments: how many bouts of each case (5), the first seed (1), and
-- the levels of the sweep ("10,40,70,99").
-- Who does nothing loses the first stage; an average fighter wins it and loses the boss's bout, which only an
-- expert wins. Between them the computer's levels rise evenly: at each level of the sweep the average fighter wins no
-- more bouts and takes no larger share of the points (within three in a hundred), from most at level 10 to few at 99. A bout is close enough that a case holds to its outcome in most
-- of its bouts, not in each; each bout starts the game's random sources from a seed of its own, so that the count
-- is the same on every run.
local event_checks = require "event_checks"
local flows = require "flows"

local BOUTS, FIRST_SEED = tonumber(arg[1] or 5), tonumber(arg[2] or 1)
local FIRST, BOSS = 402, 714
local LEVELS = {}
for level in (arg[3] or "10,40,70,99"):gmatch "%d+" do LEVELS[#LEVELS + 1] = tonumber(level) end
--- Seconds that a bout may last: one without a blow would last for ever.
local LONGEST = 240
--- A fighter caught by a grab is held still until the throw; a grab that never throws must let it go.
local WAS_CAPTURED, BREAK_DAMAGE, HELD_LONGEST = 1 << 11, 6, 2

--- Plays a bout and returns the user's and the rival's results and a line that tells them.
local function bout(options, seed, label)
  reseed(seed)
  local ticks, held = 0, {}
  options.watch = function()
    ticks = ticks + 1
    if ticks % 10 ~= 0 then return end
    for _, fighter in ipairs(inspect_all "KarinnPlayer" or {}) do
      local index = fighter.m_PlayerIndex
      local frozen = (fighter.m_StatusBits & WAS_CAPTURED) ~= 0 and fighter.m_StateNumber ~= BREAK_DAMAGE
      held[index] = frozen and (held[index] or 0) + 10 or 0
      assert(held[index] < HELD_LONGEST * 60, ("%s: fighter %d held by a grab that never throws"):format(label, index))
    end
  end
  local result = flows.play_match(options)
  local user, rival = result[1], result[2]
  local outcome = ("%s: %s %d-%d after %.0f s"):format(label, user.rank == 0 and "won" or "lost", user.record,
    rival.record, ticks / 60)
  print(outcome)
  assert(ticks / 60 < LONGEST, outcome)
  assert(math.max(user.record, rival.record) == 100, "a bout ends at 100 points: " .. outcome)
  return user.rank == 0, user.record, rival.record
end

flows.to_title()
for _, case in ipairs(event_checks.balance_cases(FIRST, BOSS)) do
  local held = 0
  for round = 1, BOUTS do
    local won = bout({ stage = case.stage, skill = case.skill }, FIRST_SEED * 1000 + round,
      ("stage %d, %s"):format(case.stage, case.skill))
    if won == case.wins then held = held + 1 end
  end
  assert(held * 2 > BOUTS, ("stage %d, %s: %s only %d of %d bouts"):format(case.stage, case.skill,
    case.wins and "won" or "lost", held, BOUTS))
end

-- The average fighter's share of the points falls at each level of the sweep, and so, more steeply, do its wins.
local wins, shares = {}, {}
for step, level in ipairs(LEVELS) do
  local mine, theirs = 0, 0
  wins[step] = 0
  for round = 1, BOUTS do
    local won, user, rival = bout({ sport = "Karinn", com_level = level, skill = "average" },
      FIRST_SEED * 2000 + level * 10 + round, ("level %d, average"):format(level))
    if won then wins[step] = wins[step] + 1 end
    mine, theirs = mine + user, theirs + rival
  end
  shares[step] = mine / (mine + theirs)
  print(("the average fighter against level %d: won %d of %d, with %.0f%% of the points"):format(level, wins[step],
    BOUTS, shares[step] * 100))
  if step > 1 and (wins[step] > wins[step - 1] or shares[step] > shares[step - 1] + 0.03) then
    error(("level %d is no harder than level %d"):format(level, LEVELS[step - 1]))
  end
end
assert(wins[1] * 2 > BOUTS and wins[#wins] * 2 < BOUTS, "the average fighter wins at level 10 and loses at 99")
