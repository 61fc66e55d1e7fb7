-- Badminton a rule at a time: a tap on the gauge over the player serves, and the gauge hangs clear of the head in the
-- serve's view and a rally's; a touch skips the rival's entrance; a click within one tick serves, and a second quick
-- tap cannot hit one's own serve; a held boost-dash button spends its gauge; the weakest computer's shots flicked out
-- land outside the lines and give the user the point; every character's special smash flies, and one finger lifted
-- from the SP button plays it; a shot's grade covers neither player's head nor the shuttle; a lob close under the
-- camera fades rather than swelling; a rally's view shows both players large and the user off the buttons; the
-- chain's panel stays clear of the boss's crown; the winner cheers under the YOU WIN banner, not behind it; the deuce's
-- card opens at 10-10; then each kind of boss, a letter and restarts from the pause menu.
local covering = require "covering"
local event_checks = require "event_checks"
local flows, matches, results = require "flows", require "matches", require "results"
local part = require "parts"

local X, Y = 375, 400
--- Each character's special smash, by its slot in the sport: homing, boomerang, rising, teleport, zigzag, homing.
local SPECIALS = { [0] = 6, [1] = 7, [2] = 8, [3] = 9, [4] = 10 }
local RECEIVE = 5

local function user() return (matches.players "BadsinPlayer") end
local function shuttle() return inspect "BadsinShuttle" end

--- The boost gauge hangs just over the user's head, whether the camera stands near (the serve) or far (a rally):
--- its lower edge above the crown, which lies as far over the face as the face over the head's bone, and not so far
--- up that it covers the net or the rival. The gauge is 20 high.
local function check_gauge_over_head(view)
  local head = node(user().path .. "/bone_root/RotCenter/Hips/Spine/Spine1/Neck/Head")
  local face = node(head.path .. "/Face")
  local gauge = node "BoostGaugeGroup/BoostGauge"
  local crown = face.y + (face.y - head.y)
  local gap = gauge.y - 10 - crown
  assert(gap > 0 and gap < 100, ("%s: the boost gauge's edge lies %.0f over the crown"):format(view, gap))
end

flows.to_title()

-- The boost gauge rides over the player's head, where a tap to serve often lands: the tap serves all the same.
part("serve", function()
  matches.boot { sport = "Badsin", com_level = 30 }
  matches.wait_for_play()
  tap(X, Y)
  wait_for(function() return user() and user().m_CanServe end, 4, "the first serve")
  local over_head = wait_for(function()
    local n = node "BoostGaugeGroup/BoostGauge"
    return n and n.active and n
  end, 2, "the boost gauge over the player")
  check_gauge_over_head "the serve"
  tap(over_head.x, over_head.y)
  step(2)
  assert(not user().m_CanServe, "a tap on the boost gauge serves")

  -- The entrance is skipped: the first serve comes without its wait.
  matches.boot { sport = "Badsin", com_level = 30 }
  matches.wait_for_play()
  tap(X, Y)
  wait_for(function() return user() and user().m_CanServe end, 4, "the serve after a skipped entrance")

  -- A click whose press and release come in one tick serves; a second tap at once does not hit one's own shuttle
  -- again, since the server is not the receiver.
  touch(0, X, Y)
  release(0)
  step(2)
  assert(not user().m_CanServe, "a click within one tick does not serve")
  tap(X, Y)
  step(3)
  assert(shuttle().m_RallyCount == 1, "a second tap re-hits one's own serve")
  assert(user().m_CurrentState ~= RECEIVE, "the server glides after its own serve")

  -- Holding the boost-dash button spends its gauge; the world slows meanwhile.
  wait_for(function()
    local s, p = shuttle(), user()
    if p.m_CanServe then tap(X, Y) end
    return p.m_IsReceiver and p.boostGaugeRate > 0.05 and s.m_ElapsedTimeFromImpact < 0.3 and s.m_OrbitType < 11
  end, 60, "a shot to receive with a gauge to spend")
  check_gauge_over_head "a rally"
  local gauge = user().boostGaugeRate
  local button
  for _, entry in ipairs(ui()) do
    if entry.path:sub(-12) == "BoostDash/Sp" then button = entry end
  end
  assert(button, "the boost-dash button is shown")
  touch(1, button.x, button.y)
  wait(0.3)
  assert(user().boostGaugeRate < gauge, "a boost dash spends the gauge")
  release(1)
  step(2)
end)

-- The weakest computer flicks some shots out from the side of its court. Such a shot comes down beyond the user's
-- side line, the point is the user's, and the point board says "OUT!".
part("out", function()
  local SCORE = "Scoreboard/Side1/Score/Label"
  local function label(suffix)
    for _, entry in ipairs(ui()) do
      if entry.path:sub(-#suffix) == suffix then return entry.text end
    end
  end
  local function outside_lines(x)
    local a, b = node("PointArea01").position, node("PointArea02").position
    return x < math.min(a.x, b.x) or x > math.max(a.x, b.x)
  end
  local out
  for _ = 1, 4 do
    matches.boot { sport = "Badsin", com_level = 0 }
    local rally = -1
    matches.run_bot("average", function()
      local s = shuttle()
      if not s then return false end
      if s.m_RallyCount ~= rally then
        rally = s.m_RallyCount
        local landing = s.m_CalculateResult.landingPosition
        out = landing.z > 0 and outside_lines(landing.x) and { score = tonumber(label(SCORE)) } or nil
      end
      if not out then return false end
      local at = node(s.path).position
      if at.y < 0.01 then out.landed = at end
      return label "PointBoard/Content/Out/Label" == "OUT!"
    end)
    if out then break end
  end
  assert(out, "no shot of the computer's went out in four games")
  assert(out.landed and outside_lines(out.landed.x), "the out shot came down inside the lines")
  wait_for(function() return tonumber(label(SCORE)) == out.score + 1 end, 5, "the user's point for the out shot")
end)

-- One finger is enough for the special smash, as with a mouse: the SP button held through the charge and let go as
-- the shuttle comes into the perfect zone is the stroke.
part("one_finger", function()
  local PERFECT = 1
  matches.boot { sport = "Badsin", com_level = 5, special = true }
  matches.wait_for_play()
  local held_since, special = nil, false
  wait_for(function()
    local p, s = user(), shuttle()
    special = special or s and s.m_OrbitType == SPECIALS[0]
    if special or not p then return special end
    if p.m_CanServe then
      tap(X, Y)
    elseif p.m_IsReceiver and p.m_SpReady and not held_since and p.m_ReceiveZone == -1 then
      local sp = flows.find "Sp/Sp"
      if sp and sp.clickable then touch(0, sp.x, sp.y) held_since = stats().tick end
    elseif held_since and p.m_ReceiveZone == PERFECT and stats().tick - held_since > 60 then
      release(0)
      held_since = nil
    elseif not held_since and p.m_IsReceiver and p.m_ReceiveZone == PERFECT then
      tap(X, Y)
    end
  end, 240, "a special smash by one finger")
end)

--- Whether the rally's view alone is on, no other shot being cut in.
local function in_rally_view()
  if not (node "BadsinCameraPlay" or {}).active then return false end
  for _, other in ipairs(inspect_all "BadsinCameraFollow" or {}) do
    if (node(other.path) or {}).active then return false end
  end
  return true
end

--- The SP gauge lies along the foot of the screen beside its button, below the user's feet: its node stands at its
--- bar's centre, which is 223 pixels wide and 33 high, with its star mark to the left.
local function check_gauge_under_feet(tick)
  if not in_rally_view() then return end
  local gauge, mine = node "SpGauge", screen_box(user().path .. "/mesh")
  if gauge and gauge.active and mine and math.abs(gauge.x - 20 - mine.x) < (250 + mine.w) / 2
      and math.abs(gauge.y - mine.y) < (33 + mine.h) / 2 then
    error(("the SP gauge lies over the user's figure, tick %d"):format(tick), 0)
  end
end

-- Every special smash, by an expert whose special action is unlocked, the characters in two parts; the SP gauge,
-- which such a match shows, never lies over the user.
local function check_specials(slots)
  for _, slot in ipairs(slots) do
    local kind, seen, ticks = SPECIALS[slot], false, 0
    flows.play_match { sport = "Badsin", character = slot, special = true, com_level = 20, skill = "expert",
      watch = function()
        local s = shuttle()
        if s and s.m_OrbitType == kind then seen = true end
        ticks = ticks + 1
        if ticks % 10 == 0 then check_gauge_under_feet(ticks) end
      end }
    assert(seen, ("character %d never flies its special smash %d"):format(slot, kind))
  end
end
part("specials_1", function()
  check_specials { 0, 1, 2 }
end)
part("specials_2", function()
  check_specials { 3, 4 }
end)

-- The grade of each of the user's shots (PERFECT!, GREAT, GOOD, MISS) pops under the user's feet and follows them:
-- it never covers the rival, the shuttle or the user's head, looked at on every tick of expert matches on ten seeds,
-- five to a part.
local GRADE_SEEDS = { grades_1 = { 3, 41, 97, 152, 260 }, grades_2 = { 311, 404, 517, 623, 788 } }
part.each("grades_1", "grades_2", function(name)
  local shown, pops = 0, 0
  for _, seed in ipairs(GRADE_SEEDS[name]) do
    reseed(seed)
    flows.play_match { sport = "Badsin", com_level = 60, skill = "expert", watch = function()
      local grade
      for _, entry in ipairs(ui()) do
        if entry.text ~= "" and entry.path:find("/GradeGroup/Evaluation/", 1, true) then grade = entry end
      end
      if not grade then shown = 0 return end
      shown = shown + 1
      if shown == 1 then pops = pops + 1 end
      local over = event_checks.labels_over_heads("BadsinPlayer", "/GradeGroup/Evaluation/")[1]
      if over then error(("%q lies over the head of %s, seed %d"):format(grade.text, over.figure, seed), 0) end
      local flying = screen_box(shuttle().path .. "/Model")
      if flying and math.abs(flying.x - grade.x) * 2 < flying.w + grade.w
          and math.abs(flying.y - grade.y) * 2 < flying.h + grade.h then
        error(("%q lies over the shuttle at x %.0f, y %.0f, seed %d"):format(grade.text, flying.x, flying.y, seed), 0)
      end
    end }
  end
  print(pops .. " grades")
  assert(pops >= 12, "only " .. pops .. " grades popped")
end)

--- The shuttle's streak while it shows.
local function streak_of(shuttle)
  for _, child in ipairs(node(shuttle.path).children) do
    local name = type(child) == "table" and child.name or child
    if name:find "^Trails" and node(shuttle.path .. "/" .. name).active then return shuttle.path .. "/" .. name end
  end
end

-- The before-match picture shows the hall as a match does: the court's green planks inside a blue run-off, where it
-- showed a teal floor. Of the floor under the far boards, some 8% is run-off and under 2% teal (the athlete's scarf
-- and shoes); the teal floor made some 18% of it.
part("picture", function()
  local RUN_OFF, TEAL = { 63, 95, 168 }, { 20, 184, 166 }
  flows.to_home()
  results.enter(303)
  wait(0.5)
  local pixels = screen_pixels { x = 375, y = 1334 - 545, w = 750, h = 140 }
  local function near(at, colour)
    local r, g, b = pixels.rgb:byte(at, at + 2)
    return math.abs(r - colour[1]) + math.abs(g - colour[2]) + math.abs(b - colour[3]) < 60
  end
  local run_off, teal = 0, 0
  for at = 1, #pixels.rgb, 3 do
    if near(at, RUN_OFF) then run_off = run_off + 1 elseif near(at, TEAL) then teal = teal + 1 end
  end
  local count = pixels.w * pixels.h
  print(("the before-match floor: run-off %.1f%%, teal %.1f%%"):format(100 * run_off / count, 100 * teal / count))
  assert(run_off > 0.05 * count and teal < 0.05 * count, "the before-match picture does not show the hall's floor")
  back()
  flows.wait_for_screen("HomeSequence", 30)
end)

-- A rally's view stands far back behind the user with a very long lens: on a seed it was not tuned on, the user stands
-- on the court at least 220 pixels of the picture's 1334 high half of the time, and the rival beyond the net 185 (the
-- nearer view with a wider lens showed them some 223 and 161, the old high view 160 and 127), and the user's figure
-- never lies on the SP or the boost-dash button. The view looks high enough over the court that a high clear leaves
-- the top of the picture on at most an eighth of the looks (a sixth when it looked lower). The streak that every
-- sport's athletes share, two lines a body's width apart, runs close behind the shuttle: some 70 pixels across on
-- average, where at the runner's width its two lines stood some 180 apart.
part("framing", function()
  local USER, RIVAL, STREAK_ACROSS, SHUTTLE_OUT = 220, 185, 110, 0.135
  local users, rivals, looks, streak_across, streak_looks, out = {}, {}, 0, 0, 0, 0
  -- The shots after which the picture blurs, and for how long (cameraPlay.BlurTime); both gauges, a sample ago.
  local SMASHES, BLUR_SECONDS = { [3] = true, [6] = true, [7] = true, [8] = true, [9] = true, [10] = true }, 0.3
  local last_gauges
  local function buttons()
    local found = {}
    for _, entry in ipairs(ui()) do
      if entry.clickable and (entry.path:find("/BoostDash", 1, true) or entry.path:find("/Sp", 1, true)) then
        found[#found + 1] = entry
      end
    end
    return found
  end
  reseed(23)
  flows.play_match { sport = "Badsin", com_level = 60, skill = "expert", watch = function()
    if not in_rally_view() then return end
    looks = looks + 1
    if looks % 10 ~= 0 then return end
    local player, rival = matches.players "BadsinPlayer"
    local mine, theirs = screen_box(player.path .. "/mesh"), screen_box(rival.path .. "/mesh")
    if not (mine and theirs) then return end
    users[#users + 1], rivals[#rivals + 1] = mine.h, theirs.h
    local ball = inspect "BadsinShuttle"
    local flying = ball and node(ball.path .. "/Model")
    if flying and flying.y > 1334 then out = out + 1 end
    -- Two pictures of the whole screen a look are costly: the streak is measured on one look in eight, and not while
    -- a boost dash or a smash blurs the picture, which then differs everywhere between the two.
    local gauges = player.boostGaugeRate + rival.boostGaugeRate
    local dashing = last_gauges and gauges < last_gauges
    last_gauges = gauges
    local shuttle = looks % 80 == 0 and not dashing and inspect "BadsinShuttle"
    if shuttle and SMASHES[shuttle.m_OrbitType] and shuttle.m_ElapsedTimeFromImpact < BLUR_SECONDS then shuttle = nil end
    local streak = shuttle and streak_of(shuttle)
    local across = streak and covering.across(streak) or 0
    if across > 0 then streak_across, streak_looks = streak_across + across, streak_looks + 1 end
    -- The buttons are round: the point of the figure's box nearest a button's centre must lie outside its disc.
    for _, button in ipairs(buttons()) do
      local x = math.max(mine.x - mine.w / 2, math.min(button.x, mine.x + mine.w / 2))
      local y = math.max(mine.y - mine.h / 2, math.min(button.y, mine.y + mine.h / 2))
      if (x - button.x) ^ 2 + (y - button.y) ^ 2 < (button.w / 2) ^ 2 then
        error(("the user's figure lies on %s, look %d"):format(button.path, looks), 0)
      end
    end
  end }
  table.sort(users)
  table.sort(rivals)
  local user, rival = users[#users // 2 + 1], rivals[#rivals // 2 + 1]
  print(("in a rally the user stands %.0f px high, the rival %.0f, over %d looks"):format(user, rival, #users))
  assert(#users > 50, "the rally's view was seen on " .. #users .. " looks")
  assert(user >= USER and rival >= RIVAL, ("the user stands %.0f px high and the rival %.0f"):format(user, rival))
  print(("the shuttle flew over the top of the picture on %d of %d looks"):format(out, #users))
  assert(out <= SHUTTLE_OUT * #users, ("the shuttle flew over the top of the picture on %d looks"):format(out))
  local across = streak_across / math.max(streak_looks, 1)
  print(("the shuttle's streak stands %.0f px across on average over %d looks"):format(across, streak_looks))
  assert(streak_looks > 20 and across <= STREAK_ACROSS, ("the shuttle's streak stands %.0f px across"):format(across))
end)

-- The winner's close shot frames the cheer below the YOU WIN banner, the jump included, with the face in sight.
part("cheer", function()
  local cheered = 0
  flows.play_match { sport = "Badsin", com_level = 10, skill = "expert", watch = function()
    if not (node "BadsinCameraResultAppeal" or {}).active then return end
    cheered = cheered + 1
    local over = event_checks.labels_over_heads("BadsinPlayer", "/Announces/Win/")[1]
    if over then error(("the YOU WIN banner lies over the winner's head, tick %d of the cheer"):format(cheered), 0) end
  end }
  assert(cheered > 60, "the winner's close shot was seen on " .. cheered .. " ticks")
end)

-- A high lob passes close under the play shot's camera: there the shuttle fades to a ghost, so that, counted as
-- strongly as it is drawn, it never shows larger than the largest that a rally's shots show it from farther off.
-- The shot of the serve, close to the shuttle in the hand, shows it whole.
part("lob", function()
  local LARGEST, GHOST_SHOWN = 70, 0.99
  local largest, faded, served = 0, 0, 0
  reseed(5)
  flows.play_match { sport = "Badsin", com_level = 70, skill = "average", watch = function()
    local ball = shuttle()
    local box = ball and screen_box(ball.path .. "/Model")
    if not box then return end
    local fade = inspect("NearCameraFade", ball.path .. "/Model")
    local opacity = fade and fade.m_Opacity or 1
    if in_rally_view() then
      largest = math.max(largest, math.max(box.w, box.h) * opacity)
      if opacity < GHOST_SHOWN then faded = faded + 1 end
    elseif (node "BadsinCameraServeRight" or {}).active or (node "BadsinCameraServeLeft" or {}).active then
      assert(opacity == 1, "the serve's shot fades the shuttle in the hand")
      served = served + 1
    end
  end }
  print(("a rally's shuttle shows at most %.0f px across; faded on %d ticks of play"):format(largest, faded))
  assert(faded > 0 and served > 0, "no lob passed close under the camera, or no serve was seen")
  assert(largest <= LARGEST, ("a lob's shuttle swells to %.0f px under the camera"):format(largest))
end)

-- The chain that ends at the lighthouse keeper's match: its panel stays clear of his lamp crown through his entrance.
-- The deuce is taught when it first comes: on the first stage from the map on a new save, at the first rally of 10-10,
-- the deuce's card opens with the scoreboard reading 10-10 in view above it. A hand that returns cleanly while it
-- trails, and lets the shuttle drop while it does not, brings the game there: it draws level only from behind, so a serve
-- that the computer misses leads it to 11 only after two such misses in a row. A shot flying out it returns, since
-- dropping that would win the point.
part("deuce", function()
  local SIDES = { "Scoreboard/Side1/Score/Label", "Scoreboard/Side2/Score/Label" }
  local PERFECT_ZONE = 1
  local function entry(suffix)
    for _, shown in ipairs(ui()) do
      if shown.path:sub(-#suffix) == suffix and not shown.path:find("UIWindowTutorial", 1, true) then return shown end
    end
  end
  local function score(side) return tonumber((entry(SIDES[side]) or {}).text) or 0 end
  local function lands_out(s)
    local a, b, at = node("PointArea01").position, node("PointArea02").position, s.m_CalculateResult.landingPosition
    return at.x < math.min(a.x, b.x) or at.x > math.max(a.x, b.x) or at.z < math.min(a.z, b.z) or at.z > math.max(a.z, b.z)
  end
  local function card()
    local title, message
    for _, shown in ipairs(ui()) do
      if shown.path:find("UIWindowTutorial", 1, true) then
        if shown.path:find("TitleBar/Title$") then title = shown.text end
        if shown.path:find("/Message$") then message = shown.text end
      end
    end
    return title and message and { title = title, message = message }
  end
  results.enter(303)
  results.start_match()
  matches.wait_for_play()
  local deuce
  while not deuce do
    assert(match() and match().playing, "the game ended with no deuce's card")
    if match().tutorial then
      local shown = wait_for(card, 10, "the card's texts")
      if shown.title == text(941010) then
        deuce = shown
      else
        assert(score(1) ~= 10 or score(2) ~= 10, "at 10-10 a card other than the deuce's opens: " .. shown.title)
        matches.close_tutorial()
      end
    else
      local p, s = user(), shuttle()
      if p and p.m_CanServe then
        wait(0.4)
        if user() and user().m_CanServe then tap(X, Y) end
      elseif p and s and p.m_IsReceiver and p.m_ReceiveZone == PERFECT_ZONE and (score(1) < score(2) or lands_out(s)) then
        tap(X, Y)
        wait_for(function() return not (user() and user().m_IsReceiver) end, 3, "the return")
      end
      step()
    end
  end
  assert(score(1) == 10 and score(2) == 10, ("the deuce's card opens at %d-%d"):format(score(1), score(2)))
  assert(deuce.message == text(941011), "the deuce's card says: " .. deuce.message)
  local window, board = node "UIWindowTutorial/Window", entry(SIDES[1])
  assert(window.y + window.h / 2 < board.y - board.h / 2, "the deuce's card lies over the scoreboard")
  print(("the deuce's card at %d-%d, its window up to %.0f, the scoreboard from %.0f"):format(score(1), score(2),
    window.y + window.h / 2, board.y - board.h / 2))
  matches.close_tutorial()
  matches.retire()
end)

part("chain", function()
  local LAST_OF_CHAIN = 713
  results.enter(LAST_OF_CHAIN)
  results.start_match()
  for _ = 1, 2 do
    assert(matches.finish("expert")[1].rank == 0, "the expert wins the chain's first matches")
    results.leave()
  end
  local watch, shown = event_checks.watch_heads_clear("BadsinPlayer", "UISportsConsecutiveBattleInfo"), 0
  wait_for(function()
    watch()
    if flows.find_text "Final match 3/3" then shown = shown + 1 end
    return shown > 0 and not flows.find_text "Final match 3/3"
  end, 30, "the chain's panel through the entrance")
  matches.retire()
end)

local variants = {
  sport = "Badsin",
  watch = event_checks.watch_plates_whole("UILayoutBadsin",
    { "Top/ScoreboardGroup/Scoreboard", "Top/RankScore", "Top/RivalRankScore" }),
  records = function(user) return user.record >= 0 end,
  boss_skill = "expert",
  bosses = function(result) return #result == 2 end,
}
part.each("extra", "boss", "rival", "guardian", "letter", function(name)
  event_checks.play_variant_part(variants, name)
end)
