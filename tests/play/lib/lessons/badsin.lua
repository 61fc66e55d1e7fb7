-- Badminton's first game (3-3): the serve, a tap, before the first rally; the return, a tap as the falling shuttle
-- drops to the player, with the first ring in sight: the orange ring of a plain shot, or the red one of a weak return,
-- as the first shot to the user may be. The boost dash and the jump smash are taught as the game goes on, the
-- deuce at its first rally, and the special smash only to a player who has its star button.
local facts = require "lesson_facts"

local function user()
  for _, player in ipairs(inspect_all "BadsinPlayer" or {}) do
    if player.m_PlayerIndex == 0 then return player end
  end
end

--- The receive sign round the shuttle, and its ring.
local SIGN = "o_badsin_shuttlecock/ef_field_cmn_timingshot00"
local RING = SIGN .. "/Emitters/mesh2"

--- Whether the camera shows the shuttle.
local function shuttle_in_view()
  local shuttle = inspect "BadsinShuttle"
  local at = shuttle and screen_point(node(shuttle.path).position)
  return at and at.depth > 0 and at.x >= 0 and at.x <= 750 and at.y >= 0 and at.y <= 1334
end

--- Whether the ring shows round a shuttle that is falling to the user.
local function ring_shown()
  local sign, shuttle = node(SIGN), inspect "BadsinShuttle"
  if not (sign and sign.active and (sign.particles or 0) > 0) then return false, "the ring has not been drawn" end
  if shuttle.m_ElapsedTimeFromImpact < shuttle.m_CalculateResult.maxHeightTime then
    return false, "the shuttle is still rising"
  end
  local p = user()
  if not (p and p.m_IsReceiver) then return false, "the shuttle is not falling to the user" end
  if not shuttle_in_view() then return false, "the shuttle is out of view" end
  return true
end

--- Which ring a moment has, if any: the red one of a weak return, a chance ball, or the orange one of a plain shot.
local MISS_SHOT = 5
local function ring_kind()
  local sign, shuttle = node(SIGN), inspect "BadsinShuttle"
  if not (sign and sign.active and (sign.particles or 0) > 0 and shuttle) then return nil end
  return shuttle.m_OrbitType == MISS_SHOT and "the red ring" or "the orange ring"
end

--- Whether a weak return, a chance ball, is flying to the user: its fall-point mark may turn pink.
local function chance_ball()
  local p, shuttle = user(), inspect "BadsinShuttle"
  return p and p.m_IsReceiver and shuttle and shuttle.m_OrbitType == MISS_SHOT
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
  moment = ring_kind,
  gestures = {
    facts.guide("serve", "Touch"),
    -- As soon as a shuttle flying to the user, a weak return among them, is in one of the player's zones where the
    -- player can see it: the first may be a chance ball under its red ring, or a high shot above the view.
    { name = "return", needed = function()
      local p = user()
      return p and p.m_IsReceiver and p.m_ReceiveZone ~= -1 and shuttle_in_view()
    end },
  },
  cards = {
    [1160] = { teaches = { "serve" } },
    [1164] = { teaches = { "return" }, shows = { RING, ring_shown } },
    [1161] = { shows = { "UILayoutBadsin/BoostDash/Sp" } },
    -- The jump smash's card opens at four points, as a rally begins, before any weak return is in the air: its
    -- picture draws one, and its words tell it as still to come.
    [1162] = { shows = { facts.to_come(chance_ball, "mark", "When a weak return") } },
    [1163] = { shows = { "Sp/Sp" } },
    [1165] = { shows = { at_deuce } },
  },
}
