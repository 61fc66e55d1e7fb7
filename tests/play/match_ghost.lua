-- A recorded run, sent back as a challenge letter, is run again by its ghost.
local flows = require "flows"

--- A `watch` that notes where a player is in each tick in which it moves.
local function follow(player_index, trace)
  local path
  return function()
    path = path or inspect_all("Ath10nPlayer")[player_index + 1].path
    local player = node(path)
    if player and player.position.x ~= trace[#trace] then
      trace[#trace + 1] = player.position.x
    end
  end
end

flows.to_title()
local run, replay = {}, {}
local first = flows.play_match{ sport = "Ath10n", skill = "average", watch = follow(0, run) }
local second = flows.play_match{ sport = "Ath10n", skill = "idle", letter = "last", watch = follow(1, replay) }

assert(#second == 2 and second[2].rank == 0, "the ghost does not beat an idle runner")
assert(math.abs(second[2].record - first[1].record) <= 20, ("the ghost ran %d, not %d"):format(second[2].record, first[1].record))

local offset = 0
while math.abs(replay[100 + offset] - run[100]) > 1e-3 do offset = offset > 0 and -offset or 1 - offset end
for tick = 100, 400 do assert(math.abs(replay[tick + offset] - run[tick]) < 1e-3, "the ghost strays in tick " .. tick) end

-- The two players' cards show during the opening.
local matches = require "matches"
matches.boot { sport = "Ath10n", letter = "shipped" }
wait(0.6)
assert(flows.find "Enemy/Card/Name".text ~= "")
flows.look "letter_opening"
wait(2)
assert(not flows.find "Enemy/Card/Name")
assert(matches.finish("idle")[2].record == 11000)
