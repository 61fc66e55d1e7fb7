-- Fights a karate bout by touches. The buttons strike as they are let go and charge while held; a swipe sideways
-- and held walks, a swipe down and held guards, and letting go of the guard just after a blow lands parries it. The
-- average fighter walks in, throws a chain of two or three blows, charges now and then, guards now and then and
-- lets go of it late; the expert chains to the third blow, throws a guarding opponent, lets the special go when its
-- gauge is full, guards nearly every blow it sees coming, letting go within the parry's window, breaks a grab, which
-- no guard stops, with a quick punch, and keeps watching while it makes ready to strike, so that a blow begun
-- meanwhile is guarded and not run into. It never stands charging, which a strong opponent walks in and strikes.
-- Who does nothing only stands.
local matches, touches = require "matches", require "touches"

local X, Y = touches.X, touches.Y
local STROKE = 70

--- The fighter's states (KarinnPlayer::State) and status bits (KarinnPlayerStatusBit).
local ATTACK, BREAK_GRAB, BLOCK, DAMAGE, STANDING, BLOCK_STANDING, CHARGING = 3, 4, 7, 8, 9, 10, 11
local STEP_FORWARD = 13
local PLAYABLE, COMBO_PERIOD, RECOVERY = 1 << 0, 1 << 15, 1 << 18
--- How far a blow reaches, in world units from the root to the other's body.
local PUNCH_REACH, KICK_REACH, GRAB_REACH = 0.074, 0.086, 0.076

local PLAY = {
  average = { wait = 0, guard = 0.3, release = { 0.22, 0.5 }, chain = { 1, 2 }, grab = 0.1, charge = 0.1, kick = 0.5,
    pause = { 0.35, 0.9 } },
  expert = { wait = 0.6, guard = 0.95, release = { 0.04, 0.12 }, chain = { 3, 3 }, grab = 0.25, charge = 0, kick = 0.55,
    pause = { 0.05, 0.2 } },
}

local function fighters() return matches.players "KarinnPlayer" end

local function button(name)
  for _, entry in ipairs(ui()) do
    if entry.path:sub(-#name) == name then return entry end
  end
end

local function press_button(name, seconds)
  local entry = button(name)
  if not entry then return step() end
  touches.hold(entry.x, entry.y, seconds or 0.05)
  step()
end

local function stroke(dx, dy)
  touches.press(X, Y)
  touches.move(X + dx, Y + dy, 0.05)
end

--- Walks in, holding a swipe to the right, until in reach or the other begins a blow.
local function walk_in(reach)
  stroke(STROKE, 0)
  for _ = 1, 90 do
    step()
    local me, other = fighters()
    if not me or me.m_HurtBoxCharacterSpace <= reach or other.m_StateNumber == ATTACK then break end
  end
  touches.lift()
  step()
end

--- Guards from a blow coming, and lets go a while after it lands on the guard: within the parry's window for a
--- skilled hand.
local function guard(play)
  stroke(0, -STROKE)
  local blocked, release
  for _ = 1, 90 do
    step()
    local me, other = fighters()
    if not me then break end
    if not blocked and me.m_StateNumber == BLOCK then
      blocked = 0
      release = touches.between(play.release)
    end
    if blocked then
      blocked = blocked + 1 / 60
      if blocked >= release then break end
    elseif other.m_StateNumber ~= ATTACK and me.m_StateNumber == BLOCK_STANDING then
      break
    end
  end
  touches.lift()
  step()
end

--- A chain: each further blow is pressed while the last one's window is open.
local function chain(play, length, far, skill)
  local limb = (far or math.random() < play.kick) and "Pad/Kick" or "Pad/Punch"
  press_button(limb)
  for _ = 2, length do
    local me, other = fighters()
    if skill == "expert" and other and (other.m_StateNumber == BLOCK or other.m_StateNumber == BLOCK_STANDING) then
      -- A guard is answered with a throw, which it cannot stop.
      while me and me.m_StateNumber ~= STANDING do
        step()
        me = fighters()
      end
      press_button("Pad/Throw")
      return
    end
    local waited = 0
    while me and (me.m_StatusBits & COMBO_PERIOD) == 0 and me.m_StateNumber == ATTACK and waited < 40 do
      step()
      waited = waited + 1
      me = fighters()
    end
    if not me or me.m_StateNumber ~= ATTACK then return end
    if math.random() < 0.5 then limb = limb == "Pad/Kick" and "Pad/Punch" or "Pad/Kick" end
    press_button(limb)
  end
end

--- Waits so long, watching the other: false as soon as it begins a blow or a grab.
local function watch(seconds)
  for _ = 1, math.ceil(seconds * 60 - 1e-6) do
    step()
    local me, other = fighters()
    if not me or not other or other.m_StateNumber == ATTACK or other.m_StateNumber == BREAK_GRAB then return false end
  end
  return true
end

local function charge(reach)
  local limb = math.random() < 0.5 and "Pad/Kick" or "Pad/Punch"
  local entry = button(limb)
  if not entry then return step() end
  touches.press(entry.x, entry.y)
  for _ = 1, 75 do
    step()
    local _, other = fighters()
    if other and other.m_StateNumber == ATTACK then break end
  end
  touches.lift()
  step()
  return reach
end

return function(skill, match)
  if skill == "idle" then return end
  local play = PLAY[skill]
  while true do
    local me, other = fighters()
    if not me or not other or (me.m_StatusBits & PLAYABLE) == 0 or me.m_StateNumber ~= STANDING
        or (me.m_StatusBits & RECOVERY) ~= 0 then
      step()
    elseif skill == "expert" and other.m_StateNumber == BREAK_GRAB and me.m_HurtBoxCharacterSpace < KICK_REACH then
      -- A grab cannot be guarded; the quicker punch breaks it before it turns into the throw.
      wait(touches.reaction(skill) * 0.4)
      press_button("Pad/Punch", 0.03)
    elseif other.m_StateNumber == ATTACK or (other.m_StateNumber == CHARGING and skill == "average")
        or (skill == "expert" and other.m_StateNumber == STEP_FORWARD and me.m_HurtBoxCharacterSpace < KICK_REACH + 0.04) then
      if math.random() < play.guard then
        wait(touches.reaction(skill) * 0.4)
        guard(play)
      else
        wait(0.2)
      end
    elseif skill == "expert" and me.m_Gauge >= 100 and me.m_HurtBoxCharacterSpace < 0.12 then
      press_button("Pad/SpSlot/Sp")
    elseif me.m_HurtBoxCharacterSpace > KICK_REACH then
      if math.random() < play.wait then
        -- Lets the other come into reach, and strikes first.
        wait(0.25)
      else
        walk_in(KICK_REACH - 0.004)
      end
    else
      -- A reeling opponent is struck at once by a skilled hand, who otherwise makes ready with an eye on the other.
      local ready = touches.reaction(skill) * 0.5
      if skill ~= "expert" then
        wait(ready)
      elseif other.m_StateNumber ~= DAMAGE and not watch(ready) then
        goto next
      end
      local roll = math.random()
      if (other.m_StateNumber == BLOCK_STANDING and skill == "expert") or roll < play.grab then
        if me.m_ThrowHurtBoxCharacterSpace > GRAB_REACH then walk_in(0.056) end
        press_button("Pad/Throw")
      elseif roll < play.grab + play.charge then
        charge()
      else
        chain(play, math.random(play.chain[1], play.chain[2]), me.m_HurtBoxCharacterSpace > PUNCH_REACH, skill)
      end
      wait(touches.between(play.pause))
    end
    ::next::
  end
end
