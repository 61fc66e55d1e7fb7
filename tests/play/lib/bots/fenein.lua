-- Fences by touches. A tap lunges, a swipe right and held steps in, a swipe down and held guards, and a touch while
-- the opponent reels from a parry ripostes. The average fencer closes in and lunges when in reach, guards now and
-- then against a lunge, and ripostes late. The expert is patient: it guards every lunge that can reach it and lets go
-- within the just guard, so that it parries and ripostes; it lunges into the long charge of a jump attack, which would
-- break a guard, and otherwise only into an opponent that is stepping or caught off balance, with gauge to spare. Who
-- does nothing only stands.
local matches, touches = require "matches", require "touches"

local X, Y = touches.X, touches.Y
local STROKE = 70

--- The fencer's states by number (FeneinPlayer::State).
local IDLE, ATTACK_HIGH, ATTACK_STEP, CHARGE, HIGH_CHARGE, JUMP_CHARGE = 3, 8, 11, 12, 13, 14
local PARADE, BE_PARADE = 15, 20
--- The status bit of a guard that has been struck.
local UNDER_ATTACK = 1 << 14

local PLAY = {
  average = { guard = 0.35, release = { 0.12, 0.5 }, riposte = 0.6, lunge_gauge = 0.4, approach = 0.7, counter = 0 },
  expert = { guard = 1.0, release = { 0.08, 0.18 }, riposte = 1.0, lunge_gauge = 0.55, approach = 0.5, counter = 1.0,
    patient = true },
}

--- The opponent's states in which it cannot meet a lunge: stepping, or caught after a failed guard or a clash.
local OPEN = { [4] = true, [5] = true, [6] = true, [7] = true, [19] = true, [21] = true }

local function fencers() return matches.players "FeneinPlayer" end

local function lunging(state) return state == HIGH_CHARGE or state == CHARGE end

--- How far apart the fencers may stand for a lunge to reach, as the eye judges it: a little beyond the reach that the
--- computer's tuning takes for certain, since a lunge carries its point on past it.
local LUNGE_REACH = 0.32
local function within_lunge(me, other) return math.abs(other.m_PosX - me.m_PosX) <= LUNGE_REACH end

--- Guards from the opponent's charge and lets go a while after the blow lands on the guard, which a skilled hand
--- makes fall within the just guard.
local function guard(skill, play)
  wait(touches.reaction(skill) * 0.5)
  touches.press(X, Y)
  touches.move(X, Y - STROKE, 0.05)
  local started, release
  for _ = 1, 120 do
    step()
    local me, other = fencers()
    if not me or not other then break end
    if not started and (me.m_Status & UNDER_ATTACK) ~= 0 then
      started = stats().tick
      release = touches.between(play.release)
    end
    if started and stats().tick - started >= release * 60 then break end
    if not started and not lunging(other.m_CurrentState) and other.m_CurrentState ~= ATTACK_HIGH
      and other.m_CurrentState ~= ATTACK_STEP then break end
  end
  touches.lift()
  step()
end

local function step_in(skill)
  touches.press(X, Y)
  touches.move(X + STROKE, Y, 0.05)
  wait(0.12)
  touches.lift()
  step()
  wait(touches.reaction(skill) * 0.3)
end

return function(skill, match)
  if skill == "idle" then return end
  local play = PLAY[skill]
  while true do
    local me, other = fencers()
    if not me or not other then
      step()
    elseif other.m_CurrentState == BE_PARADE and (me.m_CurrentState == IDLE or me.m_CurrentState == PARADE) then
      if math.random() < play.riposte then
        wait(touches.reaction(skill) * 0.6)
        tap(X, Y)
      end
      wait(0.3)
    elseif other.m_CurrentState == JUMP_CHARGE and me.m_CurrentState == IDLE and math.random() < play.counter
      and me.m_Gauge >= 0.4 then
      -- A jump attack breaks a guard, but its charge is long: a skilled hand lunges into it.
      wait(touches.reaction(skill) * 0.5)
      tap(X, Y)
      wait(0.2)
    elseif (lunging(other.m_CurrentState) or other.m_CurrentState == ATTACK_HIGH) and me.m_CurrentState == IDLE
      and me.m_Gauge > 0.16 and (not play.patient or within_lunge(me, other)) then
      -- A patient fencer spends no guard on a lunge that falls short.
      if math.random() < play.guard then guard(skill, play) else wait(0.4) end
    elseif play.patient and (lunging(other.m_CurrentState) or other.m_CurrentState == ATTACK_HIGH) then
      step()
    elseif me.m_CurrentState == IDLE and me.m_InReach and me.m_Gauge >= play.lunge_gauge
      and (not play.patient or OPEN[other.m_CurrentState]) then
      wait(touches.reaction(skill) * 0.5)
      tap(X, Y)
      wait(0.2)
    elseif me.m_CurrentState == IDLE and not me.m_InReach and math.random() < play.approach then
      step_in(skill)
    else
      step()
    end
  end
end
