-- Plays a long jump by touches: it claps as the shrinking ring reaches the middle of the Perfect band, taps as its
-- timing line crosses the middle of each mark, and takes off just before the board's far edge, an average player
-- with more to spare than an expert.
local touches = require "touches"

--- The jumper's states, by number.
local RUN_UP, FINAL_RUN = 5, 6
--- Seconds before the board's far edge at which each aims its take-off: about two of its timing errors, and the lag of a touch.
local EXPERT_MARGIN, AVERAGE_MARGIN = 0.085, 0.3

local function state()
  local jumper = inspect("AthljnPlayer")
  return jumper and jumper.m_StateIndex
end
local function left(s) return function() return state() ~= s end end
local function clapping()
  local organizer = inspect("AthljnWarmUpTimingOrganizer")
  return organizer and organizer.m_Playing
end

local function clap(skill)
  local organizer = inspect("AthljnWarmUpTimingOrganizer")
  if not organizer or not organizer.m_Playing then return step() end
  local target = organizer.m_PerfectRadius
  touches.tap_when(function() return -inspect("AthljnWarmUpTimingOrganizer").m_Radius end, { -target, nil },
    { skill = skill, give_up = function() return not clapping() end })
  -- One tap for each ring.
  while clapping() do step() end
end

local function mark(skill)
  local organizer = inspect("AthljnRunUpTimingOrganizer")
  if not organizer or organizer.m_PerfectDistance > 10 or organizer.m_PerfectDistance < -0.05 then return step() end
  local count = organizer.m_EnterCount
  touches.tap_when(function() return -inspect("AthljnRunUpTimingOrganizer").m_PerfectDistance end, { 0, nil },
    { skill = skill, give_up = left(RUN_UP) })
  -- The next mark is current once this one is judged.
  local before = inspect("AthljnRunUpTimingOrganizer").m_PerfectDistance
  while state() == RUN_UP and inspect("AthljnRunUpTimingOrganizer").m_PerfectDistance <= before + 0.01 and
    inspect("AthljnRunUpTimingOrganizer").m_EnterCount == count do
    step()
  end
end

local function take_off(skill)
  local function board() return inspect("AthljnPlayer").m_BoardDistance end
  -- Seconds before the edge: a player who is less sure keeps more in hand.
  local margin = skill == "expert" and EXPERT_MARGIN or AVERAGE_MARGIN
  touches.tap_when(function() return -board() end, { 0, nil }, { skill = skill, aim = -margin, give_up = left(FINAL_RUN) })
  -- A tap too early for the board does nothing, and the player, seeing no take-off, taps again.
  while state() == FINAL_RUN do
    local seconds = touches.reaction(skill)
    for _ = 1, math.ceil(seconds * 60) do
      if state() ~= FINAL_RUN then return end
      step()
    end
    if state() == FINAL_RUN then tap(touches.X, touches.Y) end
  end
end

return function(skill)
  if skill == "idle" then return end
  while true do
    local s = state()
    if clapping() then
      clap(skill)
    elseif s == RUN_UP then
      mark(skill)
    elseif s == FINAL_RUN then
      take_off(skill)
    else
      step()
    end
  end
end
