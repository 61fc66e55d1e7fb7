-- Fencing's first stage: the lunge and the guard as the bout begins, the steps two seconds in, and the gauge after the
-- first hit.
local facts = require "lesson_facts"
local matches = require "matches"

--- `FeneinPlayer`'s states by number.
local IDLE, CHARGE, HIGH_CHARGE = 3, 12, 13
--- How far apart the fencers may stand for a lunge to reach.
local REACH = 0.32

local function fencers() return matches.players "FeneinPlayer" end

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
  },
  cards = {
    [1180] = { teaches = { "lunge" } },
    [1181] = {},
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
