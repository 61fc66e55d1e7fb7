-- playtest: --development
-- Fencing a rule at a time: an expert scores by ripostes as well as by lunges; held steps move evenly; of two lunges
-- that meet, the one begun first scores whoever the fencers are; a held guard turns lunges away while its gauge
-- lasts; the SP button and its sign show only for a fencer with its special action, whose button charges, cuts in and
-- steps in with the step attack; the nearer fencer never hides most of the other, and the play shot's camera keeps
-- well clear of both and neither fills its picture; a hall's flag on the arc that the shot swings along fades as it
-- passes; the HUD's texts and the score's announcement keep clear of the fencers' heads, the score's plate of every
-- HUD text, in a letter's match too, and the HUD of the tower's digits; then Extra, each kind of boss, a letter and
-- restarts from the pause menu.
local event_checks = require "event_checks"
local flows, matches, menu = require "flows", require "matches", require "debug_menu"

local IDLE, ATTACK_HIGH, ATTACK_STEP, REPOST, DAMAGE_HIGH, DAMAGE_LOW = 3, 8, 11, 16, 25, 26
local HIGH_CHARGE, GUARD, FAILED_GUARD = 13, 17, 19
local PARADE, BE_PARADE = 15, 20
local TAVRIN, GRAVON = 0, 2

local function fencers() return matches.players "FeneinPlayer" end

flows.to_title()

-- Points by both roads, over a few bouts: the opponent is struck just after the user's riposte or lunge.
local by = { [ATTACK_HIGH] = 0, [REPOST] = 0 }
for bout = 1, 3 do
  local last_attack, struck = nil, false
  local result = flows.play_match { sport = "Fenein", com_level = 80, skill = "expert", watch = function()
    local me, other = fencers()
    if not me or not other then return end
    if me.m_CurrentState == ATTACK_HIGH or me.m_CurrentState == REPOST then last_attack = me.m_CurrentState end
    local hit = other.m_CurrentState == DAMAGE_HIGH or other.m_CurrentState == DAMAGE_LOW
    if hit and not struck and last_attack then by[last_attack] = by[last_attack] + 1 end
    struck = hit
  end }
  print(("bout %d, %d-%d: so far %d touches by lunges, %d by ripostes"):format(bout, result[1].record, result[2].record,
    by[ATTACK_HIGH], by[REPOST]))
end
assert(by[ATTACK_HIGH] > 0 and by[REPOST] > 0, "an expert scores by lunges and by ripostes")

-- A swipe right held down steps in, a step at a time: a step that follows a step moves with its clip, at no more
-- than a step's pace, rather than jumping its whole length at once. The computer stands still meanwhile.
matches.boot { sport = "Fenein", com_level = 20 }
matches.wait_for_play()
menu.open()
menu.turn_to "Fenein"
menu.press "COMAI無効"
menu.close()
wait_for(function() local me = fencers() return me and me.m_CurrentState == IDLE end, 20, "the fencer on guard")
wait(4)
local start, last, fastest = fencers().m_PosX, fencers().m_PosX, 0
touch(0, 375, 700)
for _ = 1, 6 do step() touch(0, 375 + 15 * _, 700) end
for _ = 1, 50 do
  step()
  local x = fencers().m_PosX
  fastest, last = math.max(fastest, math.abs(x - last)), x
end
release(0)
print(("held steps: %.3f in all, at most %.4f a tick"):format(last - start, fastest))
assert(last - start > 0.04 and fastest < 0.01, "held steps move evenly")

--- Boots a bout in which the computer stands still but lunges whenever it can (the debug page's switches).
local function boot_lunging_computer(character, opponent, level)
  matches.boot { sport = "Fenein", com_level = level or 50, character = character, opponent = opponent }
  matches.wait_for_play()
  menu.open()
  menu.turn_to "Fenein"
  menu.press "COMAI無効"
  menu.press "CPU自動攻撃(上段)"
  menu.close()
end

local function struck(fencer) return fencer.m_CurrentState == DAMAGE_HIGH or fencer.m_CurrentState == DAMAGE_LOW end

-- Two lunges that meet: at each Allez the computer lunges at once, and the user a few ticks later from the same
-- distance, so that both foils land in one frame. The lunge begun first scores, though the user's contact is the
-- one examined last, and a broad fencer's foil meets a slight one's body as surely as the other way round.
for _, pair in ipairs { { TAVRIN, TAVRIN }, { GRAVON, GRAVON }, { GRAVON, TAVRIN }, { TAVRIN, GRAVON } } do
  boot_lunging_computer(pair[1], pair[2])
  local scores = { 0, 0 }
  for _ = 1, 2 do
    wait_for(function() local me, other = fencers() return me.m_CurrentState ~= IDLE and other.m_CurrentState ~= IDLE end,
      20, "the exchange's end")
    wait_for(function() local me, other = fencers() return me.m_CurrentState == IDLE and other.m_CurrentState == IDLE end,
      20, "the Allez")
    local placed, lunged, started = false, false, {}
    for tick = 1, 300 do
      local me, other = fencers()
      if not placed and (other.m_CurrentState ~= IDLE or tick > 200) then break end
      if not placed and tick > 60 then
        place("/" .. me.path, { position = { -0.15, 0, 0 } })
        place("/" .. other.path, { position = { 0.15, 0, 0 } })
        placed = true
      end
      step()
      me, other = fencers()
      if other.m_CurrentState == HIGH_CHARGE and not started[2] then started[2] = tick end
      if me.m_CurrentState == HIGH_CHARGE and not started[1] then started[1] = tick end
      if started[2] and not lunged and tick == started[2] + 1 then touch(0, 375, 700) end
      if started[2] and not lunged and tick == started[2] + 2 then release(0) lunged = true end
      if struck(other) then scores[1] = scores[1] + 1 break end
      if struck(me) then scores[2] = scores[2] + 1 break end
    end
    assert(started[1] and started[2] and started[1] - started[2] <= 4, "both fencers lunged, a few ticks apart")
  end
  print(("lunges that meet, %d against %d: the user %d, the computer %d"):format(pair[1], pair[2], scores[1], scores[2]))
  assert(scores[2] == 2, "the lunge begun first scores")
end

-- A held guard against a computer that lunges whenever it can: each blow fails the guard and pushes the fencer back,
-- but it is up again before the next lunge lands, so no touch is lost until the gauge runs dry.
boot_lunging_computer(TAVRIN, TAVRIN, 99)
wait_for(function() return fencers().m_CurrentState == IDLE end, 20, "the fencer on guard")
touch(0, 375, 700)
for i = 1, 6 do step() touch(0, 375, 700 - 15 * i) end
local failed, was, hit = 0, nil, false
for _ = 1, 60 * 5 do
  step()
  local me = fencers()
  if me.m_CurrentState == FAILED_GUARD and was ~= FAILED_GUARD then failed = failed + 1 end
  was, hit = me.m_CurrentState, hit or struck(me)
  if me.m_Gauge < 0.1 then break end
end
release(0)
print(("a held guard: %d failed guards and %s"):format(failed, hit and "a touch lost" or "no touch lost"))
assert(failed >= 3 and not hit, "a held guard turns lunge after lunge away")

-- The sign that the SP button can be pressed shows with the button alone: a fencer without the special action has
-- neither, however full its gauge.
local function sign_shown() return (node "Sp/Usable" or {}).active end
matches.boot { sport = "Fenein", com_level = 20 }
matches.wait_for_play()
wait_for(function()
  local me = fencers()
  return me and me.m_CurrentState == IDLE and me.m_Gauge >= 0.85
end, 20, "a fencer on guard with a full gauge")
assert(not sign_shown(), "the SP sign shows without its button")

-- The SP button: its press starts the step attack of a fencer who has mastered it.
matches.boot { sport = "Fenein", com_level = 20, special = true }
matches.wait_for_play()
local button
wait_for(function()
  for _, entry in ipairs(ui()) do
    if entry.path:sub(-3) == "/Sp" and entry.clickable then button = entry end
  end
  local me = fencers()
  return button and me and me.m_CurrentState == IDLE
end, 20, "the SP button and a fencer on guard")
assert(sign_shown(), "the SP sign shows with a button that can be pressed")
-- Once past the opening shots and the Allez, the button is pressed whenever the fencer stands on guard with the
-- gauge to pay for it; the charge and the cut-in that holds the bout come before the step.
local stepped, last_press = false, -1000
for _ = 1, 60 * 30 do
  step()
  local me = fencers()
  stepped = stepped or me.m_CurrentState == ATTACK_STEP
  if stepped then break end
  if me.m_CurrentState == IDLE and me.m_Gauge >= 0.85 and stats().tick - last_press > 300 then
    tap(button)
    last_press = stats().tick
  end
end
assert(stepped, "the SP button starts the step attack")

-- The play shot frames the pair whole and large: while it is live and the fencers stand apart on guard, neither is cut
-- at the picture's edges, and from the en-garde lines each stands at least 22% of its height; once they close in,
-- the referee has stepped out from between them, so that his figure never stands in front of the touch; the zoom of
-- a parry cuts neither fencer at the picture's edges, and glides back out rather than jumping.
local function play_shot_live()
  local main, near = node "MainCamera", inspect "FeneinCameraPlayNear"
  if not (main and near and near.position) then return false end
  local a, b = main.position, near.position
  return math.abs(a.x - b.x) + math.abs(a.y - b.y) + math.abs(a.z - b.z) < 1e-3
end
local framed, judged, parried, looks = 0, 0, 0, 0
local EN_GARDE_APART, SMALLEST = 0.42, 0.22
local smallest = math.huge
-- The zoom distance of the play shot when its parry zoom turns round and when it ends, against the tick before.
local zoom, zoom_turns, zoom_jump, fencers_x = nil, 0, 0, nil
local function zoom_glide(me, other)
  local near = inspect "FeneinCameraPlayNear"
  local x = me and other and node(me.path).position.x + node(other.path).position.x
  -- A new point puts the fencers back on their lines, and the shot with them.
  local reset = fencers_x and x and math.abs(x - fencers_x) > 0.05
  if near and zoom and not reset then
    local turned = zoom.m_StartZoom and not zoom.m_ZoomingOut and near.m_ZoomingOut
    local ended = zoom.m_ZoomingOut and not near.m_StartZoom
    if turned or ended then
      zoom_turns = zoom_turns + 1
      zoom_jump = math.max(zoom_jump, math.abs(near.m_BaseZoomDistance - zoom.m_BaseZoomDistance))
    end
  end
  zoom, fencers_x = near, x
end
-- The referee walks or runs while he moves; a state that is fading in counts.
local GAITS = { tav_allcmn_wlk_00_00_loop = true, tav_allcmn_run_00_00_loop = true }
local referee_x, moving, sliding = nil, 0, 0
local function referee_gait()
  local referee = inspect "FeneinReferee"
  local at = referee and node(referee.path)
  if not at then return end
  local state = at.next_state or at.state
  local stepped = referee_x and math.abs(at.position.x - referee_x) or 0
  -- Faster than he could go, he was put back in his place for a new point.
  if stepped * 60 > 0.05 and stepped < 0.15 then
    moving = moving + 1
    if not GAITS[state] then sliding = sliding + 1 end
  end
  referee_x = at.position.x
end
-- However close they come, the nearer fencer's figure leaves most of the other's in sight, so that the rival's blade
-- and the touch are seen: measured by the overlap of their screen boxes over the farther one's, which counts the
-- corners of a box as covered and so overstates the cover where they lunge into each other.
local LEAST_SEEN = 0.55
local least_seen, least_seen_apart = 1, nil
local function overlap(a, b)
  local w = math.min(a.x + a.w / 2, b.x + b.w / 2) - math.max(a.x - a.w / 2, b.x - b.w / 2)
  local h = math.min(a.y + a.h / 2, b.y + b.h / 2) - math.max(a.y - a.h / 2, b.y - b.h / 2)
  return math.max(w, 0) * math.max(h, 0)
end
local function both_seen(me, other)
  local mine, theirs = screen_box(me.path .. "/mesh"), screen_box(other.path .. "/mesh")
  if not (mine and theirs) then return end
  local camera, a, b = node("MainCamera").position, node(me.path).position, node(other.path).position
  local farther = (a.x - camera.x) ^ 2 + (a.z - camera.z) ^ 2 > (b.x - camera.x) ^ 2 + (b.z - camera.z) ^ 2 and mine or theirs
  local seen = 1 - overlap(mine, theirs) / (farther.w * farther.h)
  if seen < least_seen then least_seen, least_seen_apart = seen, math.abs(a.x - b.x) end
end
-- However the shot turns, its camera stays well outside both fencers, and neither fills the picture: the least
-- distance from the camera to a fencer's head, and the largest share of the picture that a fencer's screen box covers.
local HEAD_CLEAR, MOST_COVER = 0.5, 0.6
local head_nearest, most_cover = math.huge, 0
local function clear_of(me, other)
  local camera = node("MainCamera").position
  for _, fencer in ipairs { me, other } do
    local head = node(fencer.path .. "/bone_root/RotCenter/Hips/Spine/Spine1/Neck/Head")
    local box = screen_box(fencer.path .. "/mesh")
    if head then
      local at = head.position
      local d = math.sqrt((at.x - camera.x) ^ 2 + (at.y - camera.y) ^ 2 + (at.z - camera.z) ^ 2)
      head_nearest = math.min(head_nearest, d)
    end
    if box then most_cover = math.max(most_cover, box.w * box.h / (750 * 1334)) end
  end
end
local function framing()
  looks = looks + 1
  referee_gait()
  local me, other = fencers()
  zoom_glide(me, other)
  local parry = me and other and (me.m_CurrentState == PARADE or other.m_CurrentState == BE_PARADE)
  if me and other and play_shot_live() then both_seen(me, other) end
  if me and other and (parry or play_shot_live()) then clear_of(me, other) end
  if looks % 4 ~= 0 and not parry then return end
  -- The parry's zoom and shake move the main camera off the play shot's own place.
  if not (me and other) or not (parry or play_shot_live()) then return end
  local apart = math.abs(node(me.path).position.x - node(other.path).position.x)
  local mine, theirs = screen_box(me.path), screen_box(other.path)
  if not (mine and theirs) then return end
  if parry then
    parried = parried + 1
    -- The parry's flash, which rides on the blades, may fill the picture: the figures must not be cut.
    for _, box in ipairs { screen_box(me.path .. "/mesh") or mine, screen_box(other.path .. "/mesh") or theirs } do
      assert(box.x - box.w / 2 > 1 and box.x + box.w / 2 < 749 and box.y + box.h / 2 < 1333,
        ("the parry's zoom cuts a fencer at the picture's edge: %.0f to %.0f px across, up to %.0f px"):format(
          box.x - box.w / 2, box.x + box.w / 2, box.y + box.h / 2))
    end
  elseif apart >= 0.35 and me.m_CurrentState == IDLE and other.m_CurrentState == IDLE then
    framed = framed + 1
    for _, box in ipairs { mine, theirs } do
      local left, right, bottom, top = box.x - box.w / 2, box.x + box.w / 2, box.y - box.h / 2, box.y + box.h / 2
      assert(left > 1 and right < 749 and bottom > 1 and top < 1333,
        ("a fencer is cut at the picture's edge: %.0f to %.0f px across, %.0f to %.0f px up"):format(left, right, bottom,
          top))
      if apart <= EN_GARDE_APART then smallest = math.min(smallest, box.h / 1334) end
    end
  elseif apart < 0.26 then
    local referee = inspect "FeneinReferee"
    local seen = referee and screen_box(referee.path)
    judged = judged + 1
    if seen then
      local low, high = math.min(mine.x, theirs.x), math.max(mine.x, theirs.x)
      assert(seen.x < low or seen.x > high, ("the referee stands between the fencers at %.0f px (they at %.0f and %.0f), %.2f apart")
        :format(seen.x, mine.x, theirs.x, apart))
    end
  end
end
flows.play_match { sport = "Fenein", com_level = 60, skill = "expert", watch = framing }
print(("framing: %d looks on guard apart, %d close in, %d in a parry"):format(framed, judged, parried))
print(("on guard from the en-garde lines the smaller fencer stands %.1f%% of the picture's height"):format(100 * smallest))
print(("the parry's zoom: %d turns and ends, the largest step at them %.4f"):format(zoom_turns, zoom_jump))
print(("the farther fencer is at least %.0f%% seen, %.2f apart"):format(100 * least_seen, least_seen_apart or 0))
assert(smallest >= SMALLEST, "each fencer stands at least 22% of the picture's height on guard")
assert(least_seen >= LEAST_SEEN, "the nearer fencer hides most of the other")
print(("the play shot's camera stands at least %.2f from a fencer's head; a fencer covers at most %.0f%% of the picture")
  :format(head_nearest, 100 * most_cover))
assert(head_nearest >= HEAD_CLEAR, "the play shot's camera comes within a fencer")
assert(most_cover <= MOST_COVER, "a fencer fills the play shot's picture")
assert(zoom_turns > 0 and zoom_jump < 0.01, "the parry's zoom glides in and back out")
print(("the referee: %d ticks on the move, %d of them not walking or running"):format(moving, sliding))
assert(moving > 0 and sliding == 0, "the referee walks or runs while he moves")
assert(framed > 0 and judged > 0 and parried > 0, "the bout showed all three moments")

-- The hall's props fade as a shot's camera swings close past them, rather than filling its picture: with the saffron
-- flag put back where it once stood, on the arc behind the user's end that the play shot swings along as the fencers
-- close in, the camera passes right by it, and the flag never covers more than a sliver of the picture, measured by
-- the share of the picture that its screen box covers as strongly as it is drawn.
local FLAG, ON_THE_ARC, MOST_FLAG = "HallFlags/FlagSouthWest", { -0.95, 0, -1.0 }, 0.03
local flag_nearest, flag_cover, moved = math.huge, 0, false
flows.play_match { sport = "Fenein", com_level = 60, skill = "expert", watch = function()
  if not node(FLAG) then return end
  if not moved then place(FLAG, { position = ON_THE_ARC }) moved = true end
  local camera = node("MainCamera").position
  flag_nearest = math.min(flag_nearest, math.sqrt((camera.x - ON_THE_ARC[1]) ^ 2 + (camera.z - ON_THE_ARC[3]) ^ 2))
  local box, fade = screen_box(FLAG), inspect("NearCameraFade", FLAG)
  local opacity = fade and fade.m_Opacity or 1
  if box then flag_cover = math.max(flag_cover, opacity * box.w * box.h / (750 * 1334)) end
end }
print(("a flag on the arc: the camera passes %.2f from its pole, and it covers at most %.1f%% of the picture")
  :format(flag_nearest, 100 * flag_cover))
assert(moved and flag_nearest < 0.3, "the play shot's camera passes by the flag on its arc")
assert(flag_cover <= MOST_FLAG, "a flag that the camera passes fills its picture")

-- The close cuts of a near thing keep their camera clear of both fencers, the broad Gravon too, rather than inside
-- one's body. The debug page makes every touch a near thing; three touches show them all, once the opening is over.
matches.boot { sport = "Fenein", com_level = 60, opponent = GRAVON }
matches.wait_for_play()
menu.open()
menu.turn_to "Fenein"
menu.press "強制ドキドキ"
menu.close()
local touches, hurt, nearest, begun = 0, {}, math.huge, false
matches.run_bot("expert", function()
  begun = begun or play_shot_live()
  if not begun then return end
  local camera = node("MainCamera").position
  for index, fencer in ipairs { fencers() } do
    local now = fencer.m_CurrentState == DAMAGE_HIGH or fencer.m_CurrentState == DAMAGE_LOW
    if now and not hurt[index] then touches = touches + 1 end
    hurt[index] = now
    local at = node(fencer.path).position
    nearest = math.min(nearest, math.sqrt((at.x - camera.x) ^ 2 + (at.z - camera.z) ^ 2))
  end
  return touches >= 3
end)
print(("close cuts: the camera comes within %.2f of a fencer"):format(nearest))
assert(nearest > 0.3, ("a close cut's camera stands %.2f from a fencer"):format(nearest))
matches.retire()

-- The HUD's texts keep clear of both fencers' heads in every shot of a bout, the close shots of a touch too, between
-- the tallest of the fencers, and so does the score's announcement after each touch; and the scoring tower's digits
-- show whole under the HUD's top rows (the scoreboard, the rank score and the opponent's gauge), a clear margin
-- below them rather than tucked behind them.
local heads_clear = event_checks.watch_heads_clear("FeneinPlayer", "UILayoutFenein", { "Announces" })
local score_clear = event_checks.watch_heads_clear("FeneinPlayer", "UILayoutFenein/Announces/PointBoard")
local score_under_top = event_checks.watch_banner_clear("/Announces/PointBoard", { "UILayoutFenein/" },
  { "Content/Plate" })
local DIGIT_HALF_HEIGHT, DIGIT_MARGIN = 0.024, 16
local function tower_digits_clear()
  heads_clear()
  score_clear()
  score_under_top()
  local base, digits, bottom = node "ScoreTower", node "redscore", nil
  for _, entry in ipairs(ui()) do
    if entry.path:find("UILayoutFenein/Top/", 1, true) or entry.path:find("UILayoutFenein/RivalGauge/", 1, true) then
      bottom = math.min(bottom or math.huge, entry.y - entry.h / 2)
    end
  end
  if not (bottom and base and digits and base.x and digits.x) then return end
  local per_unit = (digits.y - base.y) / (digits.position.y - base.position.y)
  local top = digits.y + DIGIT_HALF_HEIGHT * per_unit
  assert(top + DIGIT_MARGIN <= bottom, ("the tower's digits come within %.0f px of the HUD's top rows"):format(bottom - top))
end
flows.play_match { sport = "Fenein", character = GRAVON, opponent = GRAVON, com_level = 60, skill = "expert",
  watch = tower_digits_clear }

-- A challenge letter adds the sender's rank score as a second row under the user's: the score's plate after a touch
-- stands beside both rows, and its match-point notice clear of the tallest fencer's hat.
local letter_clear, letter_plates = event_checks.watch_banner_clear("/Announces/PointBoard", { "UILayoutFenein/" },
  { "Content/Plate" })
local letter_heads = event_checks.watch_heads_clear("FeneinPlayer", "UILayoutFenein/Announces/PointBoard")
flows.play_match { sport = "Fenein", character = GRAVON, opponent = GRAVON, letter = "shipped", skill = "expert",
  watch = function()
    letter_clear()
    letter_heads()
  end }
assert(letter_plates() > 0, "the score's plate showed in a letter match")

event_checks.play_variants {
  sport = "Fenein",
  watch = event_checks.watch_plates_whole("UILayoutFenein", { "Top/Scoreboard", "Top/RankScore", "Top/RivalRankScore" }),
  records = function(user) return user.record >= 0 and user.record <= 5 end,
  boss_skill = "expert",
  bosses = function(result) return #result == 2 end,
}
