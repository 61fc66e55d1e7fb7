-- The first badminton game (3-3) is won by a hand that does only what its cards say, and reacts to what they tell it
-- to watch as a new player does, 0.25 to 0.4 s after it shows: it taps to serve, and taps once a ring, orange or red,
-- shows round a shuttle falling to it, in the picture and out from under the scoreboard. It never foresees. For each
-- flight it prints the seconds of fall that were left when the ring was first seen.
--   playtest tests/play/badsin_taught_hand.lua [seeds=5,6,7] [reaction=0.25,0.4]
local hand = require "taught_hand"

local STAGE, SEEDS = 303, { 5, 6, 7 }
for _, argument in ipairs(arg) do
  local key, value = argument:match "^(%a+)=(.*)$"
  local list = {}
  for number in (value or ""):gmatch "[%d.]+" do list[#list + 1] = tonumber(number) end
  if key == "seeds" then SEEDS = list elseif key == "reaction" then hand.reaction = list end
end
--- Where the hand taps, clear of the buttons.
local X, Y = 375, 700
local SIGN = "o_badsin_shuttlecock/ef_field_cmn_timingshot00"

local function user()
  for _, player in ipairs(inspect_all "BadsinPlayer" or {}) do
    if player.m_PlayerIndex == 0 then return player end
  end
end
local function shuttle() return inspect "BadsinShuttle" end

local tick, react = hand.tick, hand.react
local function press() hand.press(X, Y) end

local RING = SIGN .. "/Emitters/mesh2"
local BOARD = "Top/ScoreboardGroup/Scoreboard"

local function inside(point, box)
  return math.abs(point.x - box.x) <= box.w / 2 and math.abs(point.y - box.y) <= box.h / 2
end

--- Whether the ring can be seen: the camera shows the shuttle, and the ring, cut to the picture, reaches out from under
--- the scoreboard at the top, which hides what lies behind it until the shuttle itself passes behind it and it fades.
local function in_view(s)
  local at = screen_point(node(s.path).position)
  if not (at and at.depth > 0 and at.x >= 0 and at.x <= 750 and at.y >= 0 and at.y <= 1334) then return false end
  local ring, board = screen_box(RING), node(BOARD)
  if not (ring and board and board.active) or inside(at, board) then return true end
  local left, right = math.max(0, ring.x - ring.w / 2), math.min(750, ring.x + ring.w / 2)
  local low, high = math.max(0, ring.y - ring.h / 2), math.min(1334, ring.y + ring.h / 2)
  return left < board.x - board.w / 2 or right > board.x + board.w / 2 or low < board.y - board.h / 2
    or high > board.y + board.h / 2
end

--- Whether the ring shows round a shuttle that falls to the user, where the player can see it.
local function ring_shown()
  local sign, s, p = node(SIGN), shuttle(), user()
  return sign and sign.active and (sign.particles or 0) > 0 and s and p and p.m_IsReceiver
    and s.m_ElapsedTimeFromImpact >= s.m_CalculateResult.maxHeightTime and in_view(s)
end

require("flows").to_title()
local flights, wins = {}, 0
hand.games(STAGE, SEEDS, function()
  local p, s = user(), shuttle()
  if p and p.m_CanServe then
    react()
    press()
    while user() and user().m_CanServe and (match() or {}).playing do tick() end
  elseif ring_shown() then
    local left = s.m_CalculateResult.landingTime - s.m_ElapsedTimeFromImpact
    local rally = s.m_RallyCount
    react()
    press()
    while shuttle() and shuttle().m_RallyCount == rally and (match() or {}).playing do tick() end
    flights[#flights + 1] = ("%.2f"):format(left)
  else
    tick()
  end
end, function(game)
  print(("seed %d: %s  seconds of fall left as each ring showed: %s"):format(game.seed, game.score,
    table.concat(flights, " ")))
  flights = {}
  if game.won then wins = wins + 1 end
end)
assert(wins == #SEEDS, ("the taught hand won %d of %d first games"):format(wins, #SEEDS))
for _, fault in ipairs(faults()) do error(fault) end
