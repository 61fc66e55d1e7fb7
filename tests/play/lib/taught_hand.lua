-- A hand that plays a first match by what its cards say, as a new player does: it reads each card and taps it away,
-- and acts a human's reaction after what it watches, with a press held as a mouse click is.
local matches = require "matches"

local taught_hand = {}

--- Seconds from what the hand sees to its press, drawn afresh for each press.
taught_hand.reaction = { 0.25, 0.4 }
--- How long a press is held before it lifts.
taught_hand.held = 0.1

--- Steps one tick; a card that has opened is closed, the finger lifted first.
function taught_hand.tick()
  step()
  if (match() or {}).tutorial then
    release(0)
    matches.close_tutorial()
  end
end

--- Waits a reaction.
function taught_hand.react()
  local low, high = taught_hand.reaction[1], taught_hand.reaction[2]
  for _ = 1, math.ceil((low + math.random() * (high - low)) * 60) do taught_hand.tick() end
end

--- Presses at `x, y` and lifts after `held` seconds.
function taught_hand.press(x, y)
  touch(0, x, y)
  for _ = 1, math.ceil(taught_hand.held * 60) do taught_hand.tick() end
  release(0)
end

--- Plays `stage` once on each of `seeds` from its start to its result, calling `turn()` in every moment of play, which
--- steps at least a tick, and `after(game)` once each result stands; returns the results, each
--- `{ seed =, won =, score = "11-5" }`.
function taught_hand.games(stage, seeds, turn, after)
  local games = {}
  for _, seed in ipairs(seeds) do
    reseed(seed)
    local _, before = last_result()
    matches.boot { stage = stage }
    matches.wait_for_play()
    while (match() or {}).playing do turn() end
    wait_for(function() return select(2, last_result()) > before end, 30, "the result")
    local result = last_result()
    games[#games + 1] = { seed = seed, won = result[1].rank == 0,
      score = ("%d-%d"):format(result[1].record, result[2].record) }
    if after then after(games[#games]) end
  end
  return games
end

return taught_hand
