-- Badminton's first game (3-3): the serve and the return, both a tap. The boost dash and the jump smash are taught as
-- the game goes on, and the special smash only to a player who has its star button.
local facts = require "lesson_facts"

local function user()
  for _, player in ipairs(inspect_all "BadsinPlayer" or {}) do
    if player.m_PlayerIndex == 0 then return player end
  end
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
    [1160] = { teaches = { "serve", "return" } },
    [1161] = { shows = { "UILayoutBadsin/BoostDash/Sp" } },
    [1162] = {},
    [1163] = { shows = { "Sp/Sp" } },
  },
}
