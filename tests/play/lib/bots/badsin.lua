-- Plays badminton by touches. Every skill serves with a tap. The average player taps once the shuttle comes into
-- reach, after a human reaction, and now and then too late, when it has sunk into the mishit zone; it flicks now and
-- then to aim, and smashes some chance balls. The expert waits for the perfect zone, aims away with flicks, smashes
-- every chance ball, dashes when the shuttle would come down before it could run there, and charges its special shot
-- whenever the gauge is full, returning a chance ball then rather than smashing it, which would spend no special.
local matches, touches = require "matches", require "touches"

local X, Y = touches.X, touches.Y
local FLICK = 150

--- The heights of the shuttle between which it is struck, and how far into them the player aims, in seconds. `dash`
--- is when the player boost-dashes: the least distance from where the shuttle comes down, and the pace, in units a
--- second, above which it would not get there in time on its own.
local PLAY = {
  average = { window = { 0.105, 0.145 }, aim = 0.025, flick = 0.3, smash = 0.4, special = false },
  expert = { window = { 0.105, 0.145 }, aim = 0.025, flick = 0.4, smash = 1, dash = { far = 0.15, pace = 0.5 },
    special = true },
}

local function me() return (matches.players "BadsinPlayer") end

local function button(name)
  for _, entry in ipairs(ui()) do
    if entry.path:sub(-#name) == name then return entry end
  end
end

local FLICK_SECONDS = 0.06

--- A tap, or a flick that aims a side and a length. The stroke counts when the finger lifts.
local function strike(flick)
  if flick then
    local side = ({ -1, 1, 0 })[math.random(3)]
    local long = math.random() < 0.6 and 1.3 or 0.6
    swipe(X, Y, X + side * FLICK * 0.8, Y + FLICK * long, FLICK_SECONDS)
    step()
  else
    tap(X, Y)
  end
end

local function serve(skill)
  wait(touches.reaction(skill))
  local p = me()
  if p and p.m_CanServe then tap(X, Y) end
end

local function shuttle()
  local s = inspect "BadsinShuttle"
  return s, s and node(s.path)
end

--- Waits for the falling shuttle to sink into the height of a clean hit, and strikes it then, early or late by the
--- skill's error; a chance ball that can be smashed now is smashed at once, unless `charged`: a jump smash is never
--- the special one, so a player who holds the special returns the chance ball as it drops. `release`, when given,
--- strikes instead of a tap: the lift of a held button is the stroke.
local function receive(skill, play, release, charged)
  local smash = false
  local wants_smash = not charged and math.random() < play.smash
  local function gone()
    local p, s = me(), shuttle()
    if p and p.m_SmashChance and wants_smash then smash = true end
    return smash or not p or not p.m_IsReceiver or not s or s.m_ElapsedTimeFromImpact >= s.m_CalculateResult.landingTime
  end
  local function falling()
    local p, s = me(), shuttle()
    return p and p.m_ReceiveZone ~= -1 and s and s.m_ElapsedTimeFromImpact >= s.m_CalculateResult.maxHeightTime
  end
  -- A flick lifts later than a tap, so it begins earlier.
  local flick = not release and math.random() < play.flick
  local height = touches.wait_until(function()
    local _, n = shuttle()
    return n and n.position.y or 1
  end, play.window, { skill = skill, aim = play.aim - (flick and FLICK_SECONDS or 1 / 60), ready = falling, give_up = gone })
  if release then
    release()
  elseif smash then
    tap(X, Y)
  elseif height then
    strike(flick)
  end
end

--- Whether the shuttle will come down outside the singles court of the user's half, whose corners the hall marks:
--- a player who sees it fly out lets it drop.
local function lands_out()
  local s, a, b = shuttle(), node "PointArea01", node "PointArea02"
  if not s or not a or not b then return false end
  local at = s.m_CalculateResult.landingPosition
  local x0, x1 = math.min(a.position.x, b.position.x), math.max(a.position.x, b.position.x)
  local z0, z1 = math.min(a.position.z, b.position.z), math.max(a.position.z, b.position.z)
  return at.x < x0 or at.x > x1 or at.z < z0 or at.z > z1
end

--- How far the player stands, level, from where the shuttle will come down.
local function distance_to_landing()
  local p, s = me(), shuttle()
  if not p or not s then return 0 end
  local at, landing = node(p.path).position, s.m_CalculateResult.landingPosition
  return math.sqrt((at.x - landing.x) ^ 2 + (at.z - landing.z) ^ 2)
end

--- Whether the shuttle will come down farther away than the player can run in the time that is left.
local function out_of_reach(dash)
  local s = shuttle()
  if not dash or not s then return false end
  local left = s.m_CalculateResult.landingTime - s.m_ElapsedTimeFromImpact
  local far = distance_to_landing()
  return left > 0.15 and far > dash.far and far / left > dash.pace
end

--- Holds the boost-dash button, in whose slowed world the player runs on, and lets go of it to strike: the lift is
--- the stroke, as a tap would be.
local function dash(skill, play)
  local b = button "BoostDash/Sp"
  if not b then return end
  touches.press(b.x, b.y, 1)
  local held = true
  receive(skill, play, function()
    touches.lift(1)
    held = false
    step()
  end)
  if held then touches.lift(1) end
end

--- Holds the SP button through the charge while it strikes the coming shuttle, which then flies as the special shot.
local function special(skill, play)
  local b = button "Sp/Sp"
  if not b then return receive(skill, play) end
  touches.press(b.x, b.y, 1)
  receive(skill, play, nil, true)
  touches.lift(1)
end

return function(skill, match)
  local play = PLAY[skill]
  while true do
    local p = me()
    if p and p.m_CanServe then
      serve(skill)
    elseif play and p and p.m_IsReceiver and not lands_out() then
      if play.special and p.m_SpReady then
        special(skill, play)
      elseif p.boostGaugeRate > 0.15 and p.m_ReceiveZone == -1 and out_of_reach(play.dash) then
        dash(skill, play)
      else
        receive(skill, play)
      end
    end
    step()
  end
end
