-- Badminton's first game (3-3): the serve, a tap, before the first rally; the return, a tap as the ring closes in on
-- the falling shuttle, with the first ring in sight. The boost dash and the jump smash are taught as the game goes on,
-- the deuce at its first rally, and the special smash only to a player who has its star button.
local facts = require "lesson_facts"

local function user()
  for _, player in ipairs(inspect_all "BadsinPlayer" or {}) do
    if player.m_PlayerIndex == 0 then return player end
  end
end

--- The receive sign round the shuttle, and its ring.
local SIGN = "o_badsin_shuttlecock/ef_field_cmn_timingshot00"
local RING = SIGN .. "/Emitters/mesh2"

--- Whether the ring shows round a shuttle that is falling to the user.
local function ring_shown()
  local sign, shuttle = node(SIGN), inspect "BadsinShuttle"
  if not (sign and sign.active and (sign.particles or 0) > 0) then return false, "the ring has not been drawn" end
  if shuttle.m_ElapsedTimeFromImpact < shuttle.m_CalculateResult.maxHeightTime then
    return false, "the shuttle is still rising"
  end
  local p = user()
  if not (p and p.m_IsReceiver) then return false, "the shuttle is not falling to the user" end
  return true
end

--- The deuce's card opens at the first rally of 10-10.
local function at_deuce()
  local board = {}
  for _, entry in ipairs(ui()) do
    if entry.path:find("Scoreboard", 1, true) and entry.text and entry.text:match("^%d+$") then board[#board + 1] = entry.text end
  end
  if #board ~= 2 or board[1] ~= "10" or board[2] ~= "10" then
    return false, "the scoreboard reads " .. table.concat(board, "-")
  end
  return true
end

return {
  stage = 303,
  gestures = {
    facts.guide("serve", "Touch"),
    { name = "return", needed = function()
      local p = user()
      return p and p.m_IsReceiver and p.m_ReceiveZone ~= -1
    end },
  },
  cards = {
    [1160] = { teaches = { "serve" } },
    [1164] = { teaches = { "return" }, shows = { RING, ring_shown } },
    [1161] = { shows = { "UILayoutBadsin/BoostDash/Sp" } },
    [1162] = {},
    [1163] = { shows = { "Sp/Sp" } },
    [1165] = { shows = { at_deuce } },
  },
}
