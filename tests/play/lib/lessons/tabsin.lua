-- Table tennis's first game (2-3): the serve's toss, which its input guide shows on a pad button, and its strike as
-- the ring shows round the tossed ball, and the return as the ball bounces on the user's side. Spin, cut and the smash are ways
-- to return that the game does not need; the cut, the stamina and the special are taught by the later games.
local facts = require "lesson_facts"

local SERVE_TOSS, FRONT_FORM_WAIT, MOVE, TOSS_ORBIT = 3, 1, 10, 1
--- The reach grade while no timing area holds the ball.
local NO_AREA = 4
--- Where the toss's first timing window opens, as a share of its flight (the tuning's toss orbit): its ring is small
--- and white before it.
local TOSS_GOOD_FROM = 0.3

local BALL = "First/WorldRoot/SportsWorldRoot/o_tabsin_ball"
local RING = BALL .. "/ef_field_cmn_timingshot00"

local function user()
  for _, player in ipairs(inspect_all "TabsinPlayer" or {}) do
    if player.m_PlayerIndex == 0 then return player end
  end
end

local PAD = { "UILayoutTabsin/Direction/Left", "UILayoutTabsin/Direction/Right" }

--- A check that the ball stands where it stood as the card showed, now that it stands open: the play waits for the
--- card with the ball in the air, and takes it up again from there.
local at_show = {}
local function ball_held(card)
  local ball = inspect "TabsinBall"
  if not ball then return false, "there is no ball" end
  local was = at_show[card.id]
  if not was then
    at_show[card.id] = ball.position
    return true
  end
  local moved = math.sqrt((ball.position.x - was.x) ^ 2 + (ball.position.y - was.y) ^ 2 + (ball.position.z - was.z) ^ 2)
  return moved < 1e-4, ("the ball moved %.4f while the card opened"):format(moved)
end

--- A check that no rally is in flight: the ball is dead, or in a server's hand.
local function between_points()
  local ball = inspect "TabsinBall"
  local rally = ball and ball.m_ModeNumber == 1 and ball.m_OrbitNumber ~= TOSS_ORBIT
  return not rally, "a rally is in flight"
end

return {
  stage = 203,
  gestures = {
    facts.guide_on("toss", "Touch", PAD[2]),
    -- The strike counts once the ring has grown round the tossed ball; a press before is graded a miss.
    { name = "strike the toss", needed = function()
      local p, ball = user(), inspect "TabsinBall"
      return p and ball and p.m_StateNumber == SERVE_TOSS and ball.m_OrbitNumber == TOSS_ORBIT
        and ball.m_LandingRatio > TOSS_GOOD_FROM
    end },
    -- A press counts once the rival's ball is in one of the timing areas ahead of the player.
    { name = "return", needed = function()
      local p, ball = user(), inspect "TabsinBall"
      return p and ball and ball.m_ShooterIndex == 1 and ball.m_OrbitNumber ~= TOSS_ORBIT and ball.m_ModeNumber == 1
        and (p.m_StateNumber == MOVE or p.m_StateNumber == FRONT_FORM_WAIT) and p.m_ReachGrade < NO_AREA
    end },
  },
  cards = {
    [1170] = { teaches = { "strike the toss" }, shows = { PAD[1], PAD[2], RING, ball_held } },
    [1174] = { shows = { "UILayoutTabsin/Top/Scoreboard/Side1/Score/Label", between_points } },
    [1171] = { teaches = { "return" }, shows = { PAD[1], PAD[2], BALL .. "/Model", ball_held } },
    [1172] = { shows = { PAD[1], PAD[2], between_points } },
    [1173] = { shows = { PAD[1], PAD[2], RING, ball_held } },
    [1175] = { shows = { PAD[1], PAD[2], between_points } },
    [1176] = { shows = { "Sp/Sp" } },
    [1177] = { shows = { between_points } },
  },
}
