-- The hammer throw's other roads: the last turns' countdown and FINISH! clear of the record board, the board hidden in
-- the opening, a challenge letter and its marker, each kind of boss, the Extra mode's choice of hammers, and restarts
-- from the pause menu; and the looks of the turns and of a landing.
local covering = require "covering"
local event_checks = require "event_checks"
local flows = require "flows"
local guides = require "guides"
local matches = require "matches"
local part = require "parts"

flows.to_title()

part("opening", function()
  -- The board of four rows stays out of sight while the opening plays, and drops in after it.
  event_checks.top_hidden_in_opening("UILayoutAthdin", { sport = "Athdin" })
end)

--- True when two of `ui()`'s boxes, given by their centres and sizes, overlap.
local function overlap(a, b)
  return math.abs(a.x - b.x) * 2 < a.w + b.w and math.abs(a.y - b.y) * 2 < a.h + b.h
end

--- The throw meter's box while it shows, from its dial's place and size, or nil.
local function meter_box()
  local meter = inspect("UISportsAthdinThrowController")
  local dial = meter and node(meter.path).active and node(meter.path .. "/Dial")
  local rect = dial and inspect("RectTransform", meter.path .. "/Dial")
  if not (dial and dial.x and rect) then return nil end
  local size = rect.m_SizeDelta
  return { x = dial.x, y = dial.y, w = size.x, h = size.y }
end

--- Fails when the throw meter lies over the thrower's body, in any shot of the turns and the release.
local meter_seen = 0
local function meter_clear()
  local box = meter_box()
  if not box then return end
  meter_seen = meter_seen + 1
  for _, thrower in ipairs(inspect_all("AthdinPlayer") or {}) do
    local body = screen_box("/" .. thrower.path .. "/mesh")
    assert(not (body and overlap(box, body)), ("the throw meter (%.0f, %.0f) covers the thrower (%.0f, %.0f, %.0f high)")
      :format(box.x, box.y, body and body.x or 0, body and body.y or 0, body and body.h or 0))
  end
end

-- In the flight the guide to push the hammer on, which the special action brings, stands clear of the release's grade.
local flight_guides = 0
local function grade_clear_of_guide(entries)
  local shown = guides.shown().RepeatedTap
  if not shown then return end
  local guide = node(shown)
  for _, entry in ipairs(entries) do
    if entry.path:find("/Evaluation/", 1, true) and entry.text ~= "" then
      flight_guides = flight_guides + 1
      assert(not overlap(guide, entry), ("the guide (%.0f, %.0f) covers the grade %s (%.0f, %.0f)")
        :format(guide.x, guide.y, entry.text, entry.x, entry.y))
    end
  end
end

--- Values of `AthdinPlayer::State` and `AthdinPlayPhase::State`.
local SPIN_POWER_CHARGE, SPIN_MAIN, SPIN_MAIN_SLOW, PHASE_HAMMER_LANDING = 2, 3, 4, 18
local HEAD = "/bone_root/RotCenter/Hips/Spine/Spine1/Neck/Head"

-- In the turns the thrower stands large, seen from a slant behind him rather than from above, where his head and cap
-- hid the rest of him: his head takes a little over half his height in the picture, and the tap guides leave him.
local turns = { looks = 0, height = 0, head = 0, under_guide = 0 }
local function thrower_in_turns()
  local thrower = inspect("AthdinPlayer")
  local state = thrower and thrower.m_CurrentState
  if not (state == SPIN_POWER_CHARGE or state == SPIN_MAIN or state == SPIN_MAIN_SLOW) then return end
  local body, head = screen_box("/" .. thrower.path .. "/mesh"), screen_box("/" .. thrower.path .. HEAD)
  if not (body and head) then return end
  turns.looks = turns.looks + 1
  turns.height = turns.height + body.h
  turns.head = turns.head + head.h / body.h
  for _, path in pairs(guides.shown()) do
    local guide = node(path)
    local over = math.min(body.y + body.h / 2, guide.y + guide.h / 2) - math.max(body.y - body.h / 2, guide.y - guide.h / 2)
    if overlap(guide, body) then turns.under_guide = math.max(turns.under_guide, over / body.h) end
  end
end

--- The share of the picture that is bare grass: squares of 25 pixels that show nothing but green.
local function bare_share()
  local pixels = screen_pixels { x = 375, y = 667, w = 750, h = 1334 }
  local cell, bare, cells = 25, 0, 0
  for top = 0, pixels.h - cell, cell do
    for left = 0, pixels.w - cell, cell do
      local green = true
      for y = top, top + cell - 1, 4 do
        for x = left, left + cell - 1, 4 do
          local r, g, b = pixels.rgb:byte((y * pixels.w + x) * 3 + 1, (y * pixels.w + x) * 3 + 3)
          if not (g > r + 25 and g > b + 15) then green = false break end
        end
        if not green then break end
      end
      cells, bare = cells + 1, bare + (green and 1 or 0)
    end
  end
  return bare / cells
end

-- Once the view has come down behind a landing, the resting hammer's ball stands large and clear, the flag that marks
-- it beside it and not over it, below the throw's distance and the board, with the field round them, the track and
-- the stands, rather than bare grass; the ticks counted from the change to it. Each match weighs its own: the
-- expert's landings down the sector's middle, and the average's that leave it. Gives a match's watch of its landings
-- and the check of what it saw, once the match is over.
local LANDING_FROM, LANDING_EVERY, LANDING_FLAG = 75, 30, "ef_chr_cmn_landing_hammark00/Flag"
local function landings()
  local landing = { ticks = 0, looks = 0, flags = 0, ball = math.huge, flag_over_ball = 0, bare = 0 }
  local function landing_in_sight()
    local work = inspect("AthdinWork")
    landing.ticks = work and work.phaseState == PHASE_HAMMER_LANDING and landing.ticks + 1 or 0
    if landing.ticks < LANDING_FROM or (landing.ticks - LANDING_FROM) % LANDING_EVERY ~= 0 then return end
    local hammer = inspect("AthdinHammer")
    local ball_path = hammer and hammer.path .. "/" .. node(hammer.path).children[1] .. "/Ball"
    local ball = ball_path and screen_box(ball_path)
    local flag = node(LANDING_FLAG) and screen_box(LANDING_FLAG)
    landing.looks = landing.looks + 1
    landing.flags = landing.flags + (flag and flag.h >= 60 and 1 or 0)
    landing.ball = math.min(landing.ball, ball and ball.w or 0)
    -- The pictures taken to weigh the flag and the grass are costly: they are taken on a landing's first look only.
    local first = landing.ticks == LANDING_FROM
    if ball and first then
      landing.flag_over_ball = math.max(landing.flag_over_ball,
        covering.share(ball_path, "/" .. node(LANDING_FLAG).path, ball_path) or 0)
    end
    if ball then
      for _, entry in ipairs(ui()) do
        local distance = entry.path:find("/RecordDecided/", 1, true) and entry.text ~= ""
        if distance or entry.path:find("/Top/Board/Row", 1, true) then
          assert(not overlap(entry, ball), ("the landing's %q covers the hammer"):format(entry.text))
        end
      end
    end
    if first then landing.bare = math.max(landing.bare, bare_share()) end
  end

  local function checked()
    print(("the landings: the ball %.0f pixels wide, %.2f of it under the flag, bare grass %.2f")
      :format(landing.ball, landing.flag_over_ball, landing.bare))
    assert(landing.looks > 0 and landing.flags == landing.looks,
      ("the landings' flag shows in %d of %d looks"):format(landing.flags, landing.looks))
    assert(landing.ball >= 45, ("the resting hammer's ball is %.0f pixels wide"):format(landing.ball))
    assert(landing.flag_over_ball <= 0.1, ("the flag covers %.2f of the hammer's ball"):format(landing.flag_over_ball))
    assert(landing.bare <= 0.6, ("bare grass fills %.2f of a landing's picture"):format(landing.bare))
  end
  return landing_in_sight, checked
end

part("expert", function()
  -- The last turns' countdown and a throw's distance stand below the record board, not over its distances, and the
  -- FINISH! banner leaves the board and the last throw's distance readable; the throw meter leaves the thrower in
  -- sight.
  local landing_in_sight, landings_checked = landings()
  local counted = 0
  local banner_clear, banner_shown =
    event_checks.watch_banner_clear("/Announces/Finish", { "/RecordDecided/", "/Top/Board/Row" })
  flows.play_match { sport = "Athdin", skill = "expert", special = true, watch = function()
    banner_clear()
    meter_clear()
    thrower_in_turns()
    landing_in_sight()
    local entries, rows = ui(), {}
    grade_clear_of_guide(entries)
    for _, entry in ipairs(entries) do
      if entry.path:find("/Top/Board/Row", 1, true) then rows[#rows + 1] = entry end
    end
    for _, entry in ipairs(entries) do
      if entry.path:find("/RecordDecided/", 1, true) and entry.text ~= "" then
        for _, row in ipairs(rows) do
          assert(not overlap(entry, row), ("the distance %s covers the board's %q"):format(entry.text, row.text))
        end
      end
      if entry.path:find("/CountDown/", 1, true) and entry.text ~= "" then
        counted = counted + 1
        for _, row in ipairs(rows) do
          assert(not overlap(entry, row),
            ("the countdown %s (%.0f, %.0f high) covers the board's %q"):format(entry.text, entry.y, entry.h, row.text))
        end
      end
    end
  end }
  assert(counted > 0, "the last turns are counted down")
  assert(flight_guides > 0, "the flight's guide shows with its grade")
  assert(meter_seen > 0, "the throw meter shows in the turns")
  assert(banner_shown() > 0, "the match ends with FINISH!")
  print(("the turns: the thrower %.0f pixels high, his head %.2f of it, %.2f under a guide")
    :format(turns.height / math.max(1, turns.looks), turns.head / math.max(1, turns.looks), turns.under_guide))
  assert(turns.looks > 0 and turns.height / turns.looks >= 400,
    ("the thrower stands %.0f pixels high in the turns"):format(turns.height / math.max(1, turns.looks)))
  assert(turns.head / turns.looks <= 0.6, ("his head takes %.2f of his height"):format(turns.head / turns.looks))
  assert(turns.under_guide <= 0.2, ("a tap guide covers %.2f of his height"):format(turns.under_guide))
  landings_checked()
end)

part("letter", function()
  -- The shipped letter's challenger throws 58.4 m, a foul and 61.7 m: the best counts, and a marker shows it.
  -- Only the hammer's own sector is painted on its field: the javelin's, which crosses it, stands only in the javelin.
  local landing_in_sight, landings_checked = landings()
  local seen_ghost, javelin_sector = false, false
  local result = flows.play_match { sport = "Athdin", letter = "shipped", skill = "average", watch = function()
    landing_in_sight()
    local ghost = inspect("GhostViewController")
    seen_ghost = seen_ghost or (ghost ~= nil and node(ghost.path).active)
    local root = inspect("StadiumRootAthdin")
    javelin_sector = javelin_sector or (root ~= nil and node(root.path:match "^(.*)/[^/]+$" .. "/JavelinSector") ~= nil)
  end }
  assert(not javelin_sector, "the javelin's sector is painted on the hammer's field")
  assert(#result == 2, "a letter's match has the challenger only")
  assert(result[2].record == 6170000, "the challenger's best throw is ranked, not " .. tostring(result[2].record))
  assert(seen_ghost, "the challenger's marker stands on the field")
  landings_checked()
end)

part("bosses", function()
  for _, boss in ipairs { "Boss", "Rival", "Guardian" } do
    local results = flows.play_match { sport = "Athdin", boss = boss, skill = "average" }
    assert(#results == 2, boss .. " is the one opponent")
    assert(results[1].record > 0, boss .. ": the user threw " .. results[1].text)
  end
end)

part("extra", function()
  -- In the Extra mode each hammer goes once, and the match is the sum of its throws.
  local used = {}
  local extra = flows.play_match { sport = "Athdin", extra = true, skill = "expert", watch = function()
    for _, item in ipairs(inspect_all("UISportsAthdinSelectHammerItemController")) do
      local card = node(item.path .. "/Card")
      if card and card.active then used[item.path] = true end
    end
  end }
  assert(extra[1].record > 150 * 100000, "three Extra throws make a sum: " .. extra[1].text)
  assert(next(used), "the hammers were offered")
end)

part("restarts", function()
  matches.boot { sport = "Athdin" }
  matches.check_restarts(5, 0.5)
end)
