-- Plays table tennis by touches on the pad's two buttons. The idle player tosses its serves and strikes nothing. The
-- average player serves near the middle of the sign's window and presses as the ball comes into its timing areas,
-- late or early by a human's error, pressing again after a whiff; it mostly drives, to a side by the button it
-- uses, and smashes some of the weak balls it is given. The expert serves and strikes at the perfect moment, smashes
-- every weak ball, wrong-foots the computer with spins and cuts, and fires its special when the gauge is full.
local touches = require "touches"

local STATE = { FrontFormWait = 1, ServeWait = 2, ServeToss = 3, RecieveWaitShotMethodInput = 5, Move = 10 }
local MISS_SHOT, TOSS_ORBIT = 5, 1
--- The timing areas stand this far ahead of the player, toward the table (-z for the user).
local AREA_AHEAD = 0.1

local PLAY = {
  average = { toss = 0.5, aim = -0.015, spin = 0.12, cut = 0.08, smash = 0.5, special = false, read = false },
  expert = { toss = 0.62, aim = 0.0, spin = 0.3, cut = 0.1, smash = 1, special = true, read = true },
}

local function find(class, field, value)
  for _, each in ipairs(inspect_all(class) or {}) do
    if each[field] == value then return each end
  end
end

local function me() return find("TabsinPlayer", "m_PlayerIndex", 0) end
local function rival() return find("TabsinPlayer", "m_PlayerIndex", 1) end
local function ball() return inspect "TabsinBall" end

local function button(name)
  for _, entry in ipairs(ui()) do
    if entry.path:sub(-#name) == name and entry.clickable then return entry end
  end
end

local function side_button()
  return button(math.random() < 0.5 and "Direction/Left" or "Direction/Right") or button "Direction/Left"
end

--- The side that the computer stands on, where a drive or a spin catches it on the wrong foot; a left shot lands
--- toward -x. Either side when it stands in the middle.
local function wrong_foot_button()
  local c = rival()
  local x = c and node(c.path).position.x or 0
  if x < -0.03 then return button "Direction/Left" end
  if x > 0.03 then return button "Direction/Right" end
  return side_button()
end

--- How far the ball still has to come before it reaches the middle of the timing areas, in world units; negative once
--- it has passed.
local function to_meet()
  local p, b = me(), ball()
  if not p or not b then return nil end
  local at, position = node(p.path).position, node(b.path).position
  return (at.z - AREA_AHEAD) - position.z
end

local function serve(skill, play)
  wait(touches.reaction(skill))
  local pad = side_button()
  if not pad then return end
  tap(pad)
  if not play then return end
  -- The second press strikes the tossed ball; the sign shrinks toward the perfect end of its window.
  local moment = touches.wait_until(function()
    local b = ball()
    return b and b.m_OrbitNumber == TOSS_ORBIT and b.m_LandingRatio or 0
  end, { play.toss, 1 }, { skill = skill, give_up = function()
    local p = me()
    return not p or p.m_StateNumber ~= STATE.ServeToss
  end })
  if moment then tap(side_button()) end
end

--- The stroke after the press: a drive by lifting the finger, or a flick from the button for a spin or a cut.
local function stroke(pad, play)
  local roll = math.random()
  if roll < play.spin then
    touches.swipe { x = pad.x, y = pad.y, direction = math.random() < 0.5 and "left" or "right", length = 160, speed = 1800 }
  elseif roll < play.spin + play.cut then
    touches.swipe { x = pad.x, y = pad.y, direction = "up", length = 160, speed = 1800 }
  else
    tap(pad)
  end
end

local function receive(skill, play)
  local b = ball()
  local smash = b and b.m_ShotNumber == MISS_SHOT and math.random() < play.smash
  local function gone()
    local p, now = me(), ball()
    return not p or not now or now.m_ShooterIndex ~= 1 or now.m_ModeNumber ~= 1
      or (p.m_StateNumber ~= STATE.Move and p.m_StateNumber ~= STATE.FrontFormWait)
  end
  -- The press comes as the ball reaches the areas' middle; a smash is pressed deeper in, where its area is.
  local moment = touches.wait_until(function()
    local left = to_meet()
    return left and -left or -1
  end, { play.aim + (smash and 0.01 or 0), 1 }, { skill = skill, give_up = gone,
    ready = function() local p = me() return p and p.m_ReachGrade < 4 end })
  if moment == nil then return end
  local pad = play.read and wrong_foot_button() or side_button()
  if not pad then return end
  stroke(pad, play)
end

local function special()
  local sp = button "Sp/Sp"
  if sp then tap(sp) end
end

return function(skill, match)
  local play = PLAY[skill]
  while true do
    local p, b = me(), ball()
    if p and p.m_StateNumber == STATE.ServeWait then
      serve(skill, play)
    elseif play and p and b and b.m_ShooterIndex == 1 and b.m_OrbitNumber ~= TOSS_ORBIT and b.m_ModeNumber == 1
      and (p.m_StateNumber == STATE.Move or p.m_StateNumber == STATE.FrontFormWait) then
      if play.special and button "Sp/Sp" then special() end
      receive(skill, play)
    end
    step()
  end
end
