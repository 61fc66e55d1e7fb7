-- The hammer thrower: taps through the charge at the skill's pace, taps the release as the needle reaches the
-- middle of the Perfect zone (late or early by the skill's error), and in the Extra mode picks the next hammer.
local touches = require "touches"

--- Values of `AthdinPlayer::State`.
local SPIN_POWER_CHARGE, SPIN_MAIN_SLOW, THROW_SUCCESS = 2, 4, 8
--- Values of `AthdinPlayPhase::State`.
local SELECT_HAMMER, FINISH = 3, 23

local function thrower() return inspect("AthdinPlayer") end
local function phase()
  local work = inspect("AthdinWork")
  return work and { m_CurrentState = work.phaseState }
end

--- Where the needle's Perfect zone is, in whole turns of the last main turn: the release aims at its middle.
local function release_turns()
  local formula = inspect("AthdinParameter").calcFormula
  local turns = inspect("AthdinParameter").player.ForwardRotateCount
  return turns - 1 + formula.throwUIParams[1].Rotate / 360
end

local function charge(skill)
  touches.tap_fast { skill = skill, done = function() return thrower().m_CurrentState ~= SPIN_POWER_CHARGE end }
end

local function release(skill)
  local target = release_turns() * 360
  local moment = touches.wait_until(function() return thrower().m_MainTurns * 360 end, { target - 1, target + 1 }, {
    skill = skill,
    ready = function() return thrower().m_CurrentState == SPIN_MAIN_SLOW end,
    give_up = function() return thrower().m_CurrentState > SPIN_MAIN_SLOW end,
  })
  if moment then tap(touches.X, touches.Y) end
end

--- Taps through the rise of a good throw; without the special action they do nothing.
local function rise(skill)
  touches.tap_fast { skill = skill, seconds = 1.2,
    done = function() return thrower().m_CurrentState ~= THROW_SUCCESS end }
end

--- The choice of the Extra mode: the next hammer that is still free, as the panel offers them.
local function choose()
  for _, entry in ipairs(ui()) do
    if entry.clickable and entry.path:match "UISportsAthdinSelectHammer.*/Item%d/Card$" then
      tap(entry)
      return true
    end
  end
end

local function throw(skill)
  while true do
    local state = thrower().m_CurrentState
    local play = phase().m_CurrentState
    if play == SELECT_HAMMER then
      if not choose() then step() end
    elseif state == SPIN_POWER_CHARGE then
      charge(skill)
    elseif state == SPIN_MAIN_SLOW then
      release(skill)
      if thrower().m_CurrentState >= SPIN_MAIN_SLOW then return end
    else
      step()
    end
  end
end

return function(skill)
  if skill == "idle" then
    -- Only what ends the play: a hammer must still be chosen in the Extra mode.
    while true do
      if phase() and phase().m_CurrentState == SELECT_HAMMER then choose() end
      step()
    end
  end
  while true do
    wait_for(function()
      local t, p = thrower(), phase()
      return t and p and (t.m_CurrentState == SPIN_POWER_CHARGE or p.m_CurrentState == SELECT_HAMMER)
    end, 60)
    throw(skill)
    rise(skill)
    wait_for(function() return phase().m_CurrentState == FINISH or thrower().m_CurrentState < SPIN_POWER_CHARGE end, 60)
  end
end
