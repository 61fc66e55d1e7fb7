-- playtest: --development
-- The table-tennis page lives as long as the match; its one-point switch ends the game after the first point, and
-- its computer-misses switch gives the user a weak ball to smash, and its view shows the rally and both players. Its
-- keyboard steering scrubs a flight by the arrow keys and walks the user by W, A, S and D.
local flows, matches, menu = require "flows", require "matches", require "debug_menu"

flows.to_title()
matches.boot { sport = "Tabsin", com_level = 50 }
matches.wait_for_play()
wait(0.5)
menu.open()
flows.press "Menu/Frame/Prev"
assert(menu.page() == "Tabsin", "the match's page comes last, not " .. tostring(menu.page()))
assert(flows.find_text "一発勝負" and flows.find_text "Com絶対ミスショット", "the page has its switches")
menu.press "DebugView可視化"
menu.press "Com絶対ミスショット"
menu.close()
local function view() return flows.find_matching("ラリー速度:", true) end
local shown = wait_for(view, 3, "the debug view")
assert(shown.text:find("--- ユーザー ---", 1, true) and shown.text:find("直近の空振り確率:", 1, true), shown.text)
-- All its lines fit its panel in the lower right corner of the screen.
local left, right, bottom = shown.x - shown.w / 2, shown.x + shown.w / 2, shown.y - shown.h / 2
assert(not shown.overflow and left >= 0 and right <= 750.5 and bottom >= -0.5,
  ("the view's lines run past the screen: %.0f to %.0f across, from %.0f up"):format(left, right, bottom))
local weak = false
local result = matches.finish("expert", function()
  local b = inspect "TabsinBall"
  if b and b.m_ShooterIndex == 1 and b.m_OrbitNumber == 3 and b.m_ShotNumber == 5 then weak = true end
end)
assert(weak, "with the switch on, the computer never returns a weak ball")
assert(result[1].rank == 0, "an expert loses to a computer that only returns weak balls")
wait(2)
assert(not node "Pages/Viewport/Content/Tabsin", "the page goes with the match")

-- Keyboard steering. A flight stands still with no key held, runs on under the left arrow key and back under the
-- right one, to the very place it left, and at half pace with the left shift key.
local function find(field, value)
  for _, each in ipairs(inspect_all "TabsinPlayer" or {}) do
    if each[field] == value then return each end
  end
end
local function user() return find("m_PlayerIndex", 0) end
local function at(path) return node(path).position end
local function apart(a, b) return math.sqrt((a.x - b.x) ^ 2 + (a.y - b.y) ^ 2 + (a.z - b.z) ^ 2) end
local SERVE_WAIT, MOVE = 2, 10

matches.boot { sport = "Tabsin", com_level = 50 }
matches.wait_for_play()
wait(0.5)
menu.open()
menu.turn_to "Tabsin"
menu.press "繰気弾"
menu.close()
local ball = wait_for(function()
  local p, b = user(), inspect "TabsinBall"
  if p and p.m_StateNumber == SERVE_WAIT then tap "Direction/Left" end
  return b and b.m_ModeNumber == 1 and b
end, 20, "a flight to steer")
local function hold(keys, ticks)
  for _, name in ipairs(keys) do key(name, true) end
  step(ticks)
  for _, name in ipairs(keys) do key(name, false) end
  step()
  return at(ball.path)
end
local start = at(ball.path)
step(10)
assert(apart(at(ball.path), start) < 1e-6, "the flight runs with no key held")
local on = hold({ "Left" }, 8)
assert(apart(on, start) > 0.002, "the left arrow key does not run the flight")
assert(apart(hold({ "Right" }, 8), start) < 1e-4, "the right arrow key does not run the flight back")
assert(apart(hold({ "Left", "LeftShift" }, 16), on) < 1e-4, "the left shift key does not halve the pace")

-- W, A, S and D walk the user 0.01 a tick along the facing it started with.
local before = at(user().path)
local walked = hold({ "D" }, 5)
walked = at(user().path)
local sideways, along = math.abs(walked.x - before.x), math.abs(walked.z - before.z)
assert(sideways > 0.045 and sideways < 0.065 and along < 1e-4, ("D walked %.4f across, %.4f along"):format(sideways, along))

-- The user no longer runs to the ball by itself: the computer's return flies to a user who stands still.
key("Left", true)
local seen, stood = 0, nil
matches.run_bot("average", function()
  local p, b = user(), inspect "TabsinBall"
  if not p or not b then return false end
  if b.m_ShooterIndex == 1 and b.m_OrbitNumber ~= 1 and b.m_ModeNumber == 1 then
    stood = stood or at(p.path)
    assert(p.m_StateNumber ~= MOVE and apart(at(p.path), stood) < 1e-6, "the steered user runs to the ball")
    seen = seen + 1
  else
    stood = nil
  end
  return seen >= 30
end)
key("Left", false)
assert(seen >= 30, "the computer never returned the ball")
