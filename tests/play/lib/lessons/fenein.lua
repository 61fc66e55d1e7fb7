-- Fencing's first stage: the lunge and the gauge as the bout begins, the steps two seconds in, and the guard and the
-- jump attack after the first hit.
local facts = require "lesson_facts"
local matches = require "matches"

--- `FeneinPlayer`'s states by number.
local IDLE, CHARGE, HIGH_CHARGE = 3, 12, 13
--- How far apart the fencers may stand for a lunge to reach.
local REACH = 0.32

local function fencers() return matches.players "FeneinPlayer" end

return {
  stage = 406,
  expected_to_fail = "the guard is taught only after the first hit, while the opponent's first lunge comes within a "
    .. "second of the start, and the jump attack's card follows the guard's at once",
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
    [1182] = { teaches = { "guard" } },
    [1183] = { shows = { facts.special(180) } },
    [1184] = { shows = { "UILayoutFenein/OwnGauge/Action/Bar" } },
    [1185] = {},
  },
  moment = function()
    local me, other = fencers()
    return me and other and ("fencers %.2f apart, states %d and %d"):format(math.abs(other.m_PosX - me.m_PosX),
      me.m_CurrentState, other.m_CurrentState) or nil
  end,
}
