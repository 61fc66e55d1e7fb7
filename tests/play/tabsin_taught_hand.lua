-- The first table-tennis game (2-3) is won by a hand that does only what its cards say, and reacts to what they tell
-- it to watch as a new player does, 0.25 to 0.4 s after it shows: it tosses, presses again as soon as the ring shows
-- round the tossed ball, and presses (and lifts) as the rival's ball bounces on its side of the net. It never foresees.
local matches, hand = require "matches", require "taught_hand"

local STAGE, SEEDS = 203, { 5, 6, 7 }
local SERVE_WAIT, SERVE_TOSS, FRONT_FORM_WAIT, MOVE = 2, 3, 1, 10
local TOSS_ORBIT, SIMULATE = 1, 1
--- Where the toss's first timing window opens, as a share of its flight: the ring grows round the ball there.
local RING_SHOWS = 0.3

local function players() return matches.players "TabsinPlayer" end
local function ball() return inspect "TabsinBall" end
local function position(of) return node(of.path).position end

local function pad()
  local side = math.random() < 0.5 and "Direction/Left" or "Direction/Right"
  for _, entry in ipairs(ui()) do
    if entry.path:sub(-#side) == side and entry.clickable then return entry end
  end
end

local tick, react = hand.tick, hand.react

--- Presses a button of the pad, either side.
local function press()
  local at = pad()
  if at then hand.press(at.x, at.y) end
end

--- Steps while `waiting()`, and reports whether `seen()` turned true first.
local function watch_for(seen, waiting)
  while waiting() do
    if seen() then return true end
    tick()
  end
  return false
end

local function serve()
  react()
  press()
  local function tossing()
    local user = players()
    return user and user.m_StateNumber == SERVE_TOSS
  end
  if watch_for(function()
    local b = ball()
    return b and b.m_OrbitNumber == TOSS_ORBIT and b.m_LandingRatio > RING_SHOWS
  end, tossing) then
    react()
    press()
  end
end

--- The rival's ball, from its strike: the hand presses as it bounces on the hand's side of the net.
local function receive()
  local user, rival = players()
  local net = (position(user).z + position(rival).z) / 2
  local side = position(user).z > net and 1 or -1
  local last_y, falling = nil, false
  local function coming()
    local b = ball()
    return b and b.m_ShooterIndex == 1 and b.m_OrbitNumber ~= TOSS_ORBIT and b.m_ModeNumber == SIMULATE
  end
  if watch_for(function()
    local at = position(ball())
    local bounced = (at.z - net) * side > 0 and falling and last_y and at.y > last_y
    falling = last_y and at.y < last_y
    last_y = at.y
    return bounced
  end, coming) then
    react()
    press()
  end
  while coming() do tick() end
end

require("flows").to_title()
for _, game in ipairs(hand.games(STAGE, SEEDS, function()
  local user, b = players(), ball()
  if user and user.m_StateNumber == SERVE_WAIT then
    serve()
  elseif user and b and b.m_ShooterIndex == 1 and b.m_OrbitNumber ~= TOSS_ORBIT and b.m_ModeNumber == SIMULATE
    and (user.m_StateNumber == MOVE or user.m_StateNumber == FRONT_FORM_WAIT) then
    receive()
  else
    tick()
  end
end)) do
  print(("seed %d: %s"):format(game.seed, game.score))
  assert(game.won, ("the taught hand lost 2-3, seed %d: %s"):format(game.seed, game.score))
end
for _, fault in ipairs(faults()) do error(fault) end
