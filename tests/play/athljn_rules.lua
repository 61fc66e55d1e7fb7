-- The long jump's rules as played: a forced foul, a foul take-off, a tap before the window that does nothing, a whole
-- attempt whose record is its measured distance, a walk on air, the rings and robots over the pit and the barrier, a
-- variation without claps or marks; then Extra, each kind of boss, a letter and restarts.
local flows = require "flows"
local matches = require "matches"
local event_checks = require "event_checks"
local guides = require "guides"

local START_RUN_UP, FINAL_RUN, REPLAY_JUMP, FLYING, LANDING = 4, 6, 9, 11, 13
local LANDING_POSE = "tav_athtjn_chk_01_00"

local function jumper() return inspect("AthljnPlayer") end
local function until_state(state, seconds)
  wait_for(function() return jumper() and jumper().m_StateIndex == state end, seconds or 60, "the jumper's state " .. state)
end

flows.to_title()

-- Nobody taps: the warm-up times out ring by ring, the run-up's marks are missed, and the board is overrun.
local result = flows.play_match { sport = "Athljn", variation = 1, skill = "idle" }
assert(result[1].record == -1, "a forced foul records a foul")

-- A tap in the final run before the take-off window does nothing; one past the board's far edge is a foul. The tap
-- guide stays up all the way to the take-off, which its last tap is, and goes with it.
matches.boot { sport = "Athljn", variation = 1 }
until_state(FINAL_RUN)
assert(jumper().m_BoardDistance > 0.33, "the final run begins before the window")
tap(375, 400)
step(3)
assert(jumper().m_StateIndex == FINAL_RUN, "a tap before the window does nothing")
wait_for(function()
  assert(guides.shown().Touch, ("the tap guide is gone %.2f before the board's edge"):format(jumper().m_BoardDistance))
  return jumper().m_BoardDistance < -0.03
end, 10, "the jumper to pass the board")
tap(375, 400)
until_state(LANDING, 10)
assert(not guides.shown().Touch, "the tap guide goes with the take-off")
-- Its replay ends on the judge beside the board with his red flag, not on the runway he stands off.
local function replaying() return node(inspect("UILayoutAthljnController").path .. "/Replay").active end
local judge_seen
result = matches.finish("idle", function()
  if replaying() then judge_seen = screen_box(inspect("AthljnReferee").path) or false end
end)
assert(result[1].record == -1, "a take-off past the board is a foul, though it flies")
assert(judge_seen, "the foul's replay ends with the judge in the picture")
assert(judge_seen.w > 150 and judge_seen.x > 150 and judge_seen.x < 600,
  ("the foul's replay ends on the judge, not on a strip of him (%.0f wide round %.0f)"):format(judge_seen.w, judge_seen.x))

-- The preparation shows the jumper at his mark from behind, with the runway ahead, then turns to face him: he stays
-- whole in the picture all the while, the swing between the two shots too.
matches.boot { sport = "Athljn", variation = 1 }
local PRE_WARMING_UP = 1
until_state(PRE_WARMING_UP)
local preparation_looks = 0
while jumper().m_StateIndex == PRE_WARMING_UP do
  local whole = screen_box(jumper().path)
  assert(whole and not whole.cut, ("the preparation's shot cuts the jumper off %d ticks in"):format(preparation_looks))
  preparation_looks = preparation_looks + 1
  step()
end
assert(preparation_looks > 60, "the preparation lasts")
matches.retire()

-- A clean take-off records the distance from the board's far edge, which the HUD shows as metres. The clapping target,
-- backdrop and all, keeps clear of the field's records down the left edge while it shows, the warm-up's shots keep
-- the jumper whole in the picture, and the claps' grades keep off the jumper's cap; the marks' grades and the
-- replay's chip keep off the jumper's cap, the replay's close-up at the board keeps the jumper's head in the picture,
-- and the replay follows the jump into the sand, where it ends with the jumper in the middle of the picture, not on
-- the empty board. The distance then stands below the jumper. The measurer's walk to the mark is brisk, so that the
-- replay follows the landing within four seconds, not after five of a jumper who stands still.
local GAUGE_REACH = 158
local HEAD, HEAD_ROOM = "/bone_root/RotCenter/Hips/Spine/Spine1/Neck/Head", 1334 - 100
local gauge_looks, replay_head_top, replay_end, result_looks = 0, 0, nil, 0
local landed_at, replay_at
local replay_clear = event_checks.watch_heads_clear("AthljnPlayer", "UILayoutAthljn/Replay")
local claps_clear = event_checks.watch_heads_clear("AthljnPlayer", "UILayoutAthljn/Evaluation/")
local grades_clear = event_checks.watch_heads_clear("AthljnPlayer", "Evaluation/")
result = flows.play_match { sport = "Athljn", variation = 1, skill = "expert", watch = function()
  replay_clear()
  local state = jumper() and jumper().m_StateIndex
  if state and state >= START_RUN_UP and state <= FINAL_RUN then grades_clear() end
  -- The distance's card stands on the grass below the cheering jumper's feet, not over his legs.
  local title = flows.find "PlayerResult/Valid/Title"
  local whole = title and screen_box(jumper().path)
  if whole then
    result_looks = result_looks + 1
    local top, feet = title.y + title.h / 2, whole.y - whole.h / 2
    assert(top < feet, ("the distance's card covers the jumper (its top at %.0f, his feet at %.0f)"):format(top, feet))
  end
  if state == LANDING and not landed_at then landed_at = stats().tick end
  local replay = node(inspect("UILayoutAthljnController").path .. "/Replay")
  if replay and replay.active then
    replay_at = replay_at or stats().tick
    replay_end = { box = screen_box(jumper().path), board = jumper().m_BoardDistance }
    local head = screen_box(jumper().path .. HEAD)
    if head then replay_head_top = math.max(replay_head_top, head.y + head.h / 2) end
  end
  local gauge = inspect("UISportsAthljnTimingGaugeController")
  local at = gauge and node(gauge.path)
  if not (at and at.active) then return end
  gauge_looks = gauge_looks + 1
  claps_clear()
  local whole = screen_box(jumper().path)
  assert(whole and whole.x - whole.w / 2 > 1 and whole.x + whole.w / 2 < 749 and whole.y - whole.h / 2 > 1,
    ("the warm-up's shot %d cuts the jumper off at the edge of the picture"):format(
      inspect("AthljnCameraWarmUp").m_CurrentIndex))
  for _, entry in ipairs(ui()) do
    if entry.path:find("/Top/Records/", 1, true) then
      local dx = math.max(math.abs(at.x - entry.x) - entry.w / 2, 0)
      local dy = math.max(math.abs(at.y - entry.y) - entry.h / 2, 0)
      assert(dx * dx + dy * dy >= GAUGE_REACH * GAUGE_REACH,
        ("the clapping target covers the record %q"):format(entry.text))
    end
  end
end }
assert(gauge_looks > 0, "the clapping target showed")
assert(result_looks > 0, "the distance's card showed")
assert(replay_head_top > 0 and replay_head_top < HEAD_ROOM,
  ("the replay's close-up cuts off the jumper's head (its top at y %.0f)"):format(replay_head_top))
assert(landed_at and replay_at, "the jump lands and its replay follows")
local LANDING_TICKS = 4 * 60
assert(replay_at - landed_at < LANDING_TICKS,
  ("the replay follows the landing only after %.1f s"):format((replay_at - landed_at) / 60))
assert(replay_end and replay_end.board < -0.5, "the replay ends before the jumper has landed in the sand")
local seen = replay_end.box
assert(seen and seen.w > 150 and seen.x > 150 and seen.x < 600,
  ("the replay ends off the jumper in the sand (%s)"):format(seen and ("%.0f wide round %.0f"):format(seen.w, seen.x) or "unseen"))
assert(result[1].record > 500000 and result[1].record < 1000000, "an expert's jump is measured: " .. result[1].text)
assert(result[1].text:match("^%d+%.%d%d m$"), "a record reads in metres: " .. result[1].text)

-- With the special action, a finger held down above the sand walks on air, and the jumper lands where it comes down.
matches.boot { sport = "Athljn", variation = 1, special = true }
until_state(FINAL_RUN)
wait_for(function() return jumper().m_BoardDistance < 0.06 end, 10, "the board")
tap(375, 400)
until_state(FLYING, 5)
wait_for(function() return jumper().m_BoardDistance < -0.3 end, 5, "the sand")
touch(0, 375, 400)
wait(0.5)
release(0)
assert(jumper().m_EnterSPCount == 1, "a touch over the sand is a walk on air")
until_state(LANDING, 10)
assert(matches.finish("idle")[1].record > 0, "a walk on air lands in the sand: " .. last_result()[1].text)

-- Every jump comes down in the sand, the longest too: a walk on air begun late in the arc after a ring's push. The
-- landed jumper sits in it, sand ahead of his hips and his seat no deeper in it than 10 cm, and the replay's flight
-- comes down in the sand too and stays there, never sinking under the grass past the pit's end.
local HIPS, REACH, SEAT = "/bone_root/RotCenter/Hips", 0.06, -0.01
local function in_sand(moment)
  local from, to = node("SetPoints/SandStart01").position.x, node("SetPoints/SandEnd01").position.x
  local hips = node(jumper().path .. HIPS).position
  assert(hips.x > from and hips.x + REACH < to,
    ("%s: the hips at x %.3f are not in the sand from %.3f to %.3f"):format(moment, hips.x, from, to))
  assert(hips.y > SEAT, ("%s: the hips are sunk under the ground, at %.3f"):format(moment, hips.y))
end
for _, case in ipairs {
  { variation = 2, walk_from = nil, what = "a jump that a ring pushes on" },
  { variation = 1, walk_from = 0.21, what = "a walk on air from the sand's start" },
  { variation = 2, walk_from = 0.75, what = "a walk on air late in the arc, after a ring" },
} do
  local landed, replay_landed = false, false
  result = flows.play_match { sport = "Athljn", variation = case.variation, skill = "expert", special = true,
    watch = function()
      local j = jumper()
      if not j then return end
      if case.walk_from and j.m_StateIndex == FLYING and -j.m_BoardDistance > case.walk_from and j.m_EnterSPCount == 0 then
        touch(0, 375, 400)
      elseif j.m_EnterSPCount > 0 and j.m_StateIndex ~= 10 then
        release(0)
      end
      local pose = node(j.path).state
      if j.m_StateIndex == LANDING and pose == LANDING_POSE then
        landed = true
        in_sand(case.what)
      elseif j.m_StateIndex == REPLAY_JUMP and pose == LANDING_POSE then
        replay_landed = true
        in_sand("the replay of " .. case.what)
      end
    end }
  assert(landed and replay_landed, case.what .. ": it lands, and lands again in the replay")
  assert(not case.walk_from or result[1].record > 1000000, case.what .. " goes far: " .. result[1].text)
end

-- Over the pit: a ring late in the arc pushes a long jump on; a robot knocks down a jump that brings no barrier, and
-- one with the barrier of a good mark breaks through it. The robots fly as placed again in the next match.
local DOWN_LANDING, PINGPONG = 16, 2
local pushed = false
result = flows.play_match { sport = "Athljn", variation = 2, skill = "expert", watch = function()
  local ring = inspect("AthljnAirDashRing")
  pushed = pushed or (ring and ring.m_UseRequest)
end }
assert(pushed and result[1].record > 850000, "a long jump meets the ring and goes on: " .. result[1].text)
--- The jumper's status bit of the barrier.
local BARRIER_BIT = 1 << 4
local barrier, broke = false, false
result = flows.play_match { sport = "Athljn", variation = 3, skill = "expert", watch = function()
  local j = jumper()
  if not j then return end
  local holds = (j.m_StatusBit // BARRIER_BIT) % 2 == 1
  barrier = barrier or holds
  broke = broke or (barrier and not holds and j.m_StateIndex == FLYING)
end }
assert(barrier and broke, "the barrier takes the robot's blow: " .. result[1].text)
assert(result[1].record > 800000 and result[1].record < 960000, "an expert's jump reads like the sport's: " .. result[1].text)
matches.boot { sport = "Athljn", variation = 3 }
until_state(FINAL_RUN)
assert(inspect("AthljnFlitvane").m_MoveType == PINGPONG, "a robot that fled at the last landing flies as placed")
wait_for(function() return jumper().m_BoardDistance < 0.06 end, 10, "the board")
tap(375, 400)
until_state(DOWN_LANDING, 10)
result = matches.finish("idle")
assert(result[1].record > 0 and result[1].record < 400000, "a robot knocks a jump down: " .. result[1].text)

-- A variation without claps or marks goes straight from the preparation to the run-up, and takes no tap on it.
result = flows.play_match { sport = "Athljn", variation = 9, skill = "expert" }
assert(result[1].record > 0, "a variation without data is still an attempt: " .. result[1].text)

event_checks.play_variants {
  sport = "Athljn",
  records = function(user) return user.record >= 0 end,
  boss_skill = "expert",
  bosses = function(result) return #result == 2 end,
}
