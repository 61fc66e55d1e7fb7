-- Fencing's first stage: the lunge and the guard as the bout begins, the steps two seconds in, and the gauge after the
-- first hit. The first point needs no step: the opponent waits a second or two, steps in to within a lunge's reach
-- and lunges, and it is over before two seconds of play, so the steps come early in the second. A step is needed only
-- where the opponent holds back, out of reach, for longer than it waits before it comes.
local facts = require "lesson_facts"
local matches = require "matches"

--- `FeneinPlayer`'s states by number.
local IDLE, MOVE_BACKWARD, MOVE_BACKWARD_STEP, CHARGE, HIGH_CHARGE = 3, 4, 7, 12, 13
--- How far apart the fencers may stand for a lunge to reach.
local REACH = 0.32

local function fencers() return matches.players "FeneinPlayer" end

--- Seconds that the opponent may hold back out of reach before only a step brings the fencers together.
local HOLDING_OFF_SECONDS = 2.5
local held_off = 0
local function holding_off()
  local me, other = fencers()
  local apart = me and other and math.abs(other.m_PosX - me.m_PosX) > REACH
  local back = other and (other.m_CurrentState == IDLE or other.m_CurrentState == MOVE_BACKWARD
    or other.m_CurrentState == MOVE_BACKWARD_STEP)
  held_off = apart and back and me.m_CurrentState == IDLE and not match().paused and held_off + 1 or 0
  return held_off >= HOLDING_OFF_SECONDS * 60
end

return {
  stage = 406,
  gestures = {
    -- The bout is live once the opponent first does more than stand on guard.
    { name = "lunge", needed = function()
      local _, other = fencers()
      return other ~= nil and other.m_CurrentState > IDLE
    end },
    { name = "guard", optional = true, needed = function()
      local me, other = fencers()
      return me and other and (other.m_CurrentState == CHARGE or other.m_CurrentState == HIGH_CHARGE)
        and math.abs(other.m_PosX - me.m_PosX) <= REACH
    end },
    { name = "step", optional = true, needed = holding_off },
  },
  cards = {
    [1180] = { teaches = { "lunge" } },
    [1181] = { teaches = { "step" } },
    [1182] = { shows = { "UILayoutFenein/OwnGauge/Action/Bar" } },
    [1183] = { shows = { facts.special(180) } },
    [1184] = { teaches = { "guard" } },
  },
  moment = function()
    local me, other = fencers()
    return me and other and ("fencers %.2f apart, states %d and %d"):format(math.abs(other.m_PosX - me.m_PosX),
      me.m_CurrentState, other.m_CurrentState) or nil
  end,
}
