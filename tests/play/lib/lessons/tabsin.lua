-- Table tennis's first game (2-3): the serve's toss and strike, and the return as the ball rises after its bounce.
-- Spin, cut and the smash are ways to return that the game does not need; the cut, the stamina and the special are
-- taught by the later games.
local facts = require "lesson_facts"

local SERVE_TOSS, FRONT_FORM_WAIT, MOVE, TOSS_ORBIT = 3, 1, 10, 1
--- The reach grade while no timing area holds the ball.
local NO_AREA = 4

local function user()
  for _, player in ipairs(inspect_all "TabsinPlayer" or {}) do
    if player.m_PlayerIndex == 0 then return player end
  end
end

local PAD = { "UILayoutTabsin/Direction/Left", "UILayoutTabsin/Direction/Right" }

return {
  stage = 203,
  gestures = {
    facts.guide("toss", "Touch"),
    { name = "strike the toss", needed = function()
      local p = user()
      return p and p.m_StateNumber == SERVE_TOSS
    end },
    -- A press counts once the rival's ball is in one of the timing areas ahead of the player.
    { name = "return", needed = function()
      local p, ball = user(), inspect "TabsinBall"
      return p and ball and ball.m_ShooterIndex == 1 and ball.m_OrbitNumber ~= TOSS_ORBIT and ball.m_ModeNumber == 1
        and (p.m_StateNumber == MOVE or p.m_StateNumber == FRONT_FORM_WAIT) and p.m_ReachGrade < NO_AREA
    end },
  },
  cards = {
    [1170] = { teaches = { "toss", "strike the toss" }, shows = PAD },
    [1174] = { shows = { "UILayoutTabsin/Top/Scoreboard/Side1/Score/Label" } },
    [1171] = { teaches = { "return" }, shows = PAD },
    [1172] = { shows = PAD },
    [1173] = { shows = PAD },
    [1175] = { shows = PAD },
    [1176] = { shows = { "Sp/Sp" } },
    [1177] = {},
  },
}
