-- The hammer throw's other roads: the last turns' countdown and FINISH! clear of the record board, the board hidden in
-- the opening, a challenge letter and its marker, each kind of boss, the Extra mode's choice of hammers, and restarts
-- from the pause menu.
local event_checks = require "event_checks"
local flows = require "flows"
local guides = require "guides"
local matches = require "matches"

flows.to_title()

-- The board of four rows stays out of sight while the opening plays, and drops in after it.
event_checks.top_hidden_in_opening("UILayoutAthdin", { sport = "Athdin" })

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

--- Values of `AthdinHammer::State`.
local HAMMER_RESTS, HAMMER_LANDS = 0, 2
-- Once the hammer has come to rest, the view keeps it large enough to read on the grass, the ticks counted from its
-- bounce up to the change back to the circle.
local RESTING_FROM, RESTING_TO, RESTING_WIDTH = 90, 180, 160
local rested, resting_looks, resting_width = 0, 0, math.huge
local function hammer_in_sight()
  local hammer = inspect("AthdinHammer")
  if not hammer then return end
  if hammer.m_State == HAMMER_LANDS then
    rested = 1
  elseif hammer.m_State == HAMMER_RESTS and rested > 0 then
    rested = rested + 1
  else
    rested = 0
  end
  if rested < RESTING_FROM or rested > RESTING_TO then return end
  local box = screen_box(hammer.path)
  resting_looks = resting_looks + 1
  resting_width = math.min(resting_width, box and box.w or 0)
end

-- The last turns' countdown and a throw's distance stand below the record board, not over its distances, and the
-- FINISH! banner leaves the board and the last throw's distance readable; the throw meter leaves the thrower in sight.
local counted = 0
local banner_clear, banner_shown = event_checks.watch_banner_clear("/Announces/Finish", { "/RecordDecided/", "/Top/Board/Row" })
flows.play_match { sport = "Athdin", skill = "expert", special = true, watch = function()
  banner_clear()
  meter_clear()
  hammer_in_sight()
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
assert(resting_looks > 0 and resting_width >= RESTING_WIDTH,
  ("the hammer at rest shrinks to %.0f pixels on the grass"):format(resting_width))

-- The shipped letter's challenger throws 58.4 m, a foul and 61.7 m: the best counts, and a marker shows it.
local seen_ghost = false
local result = flows.play_match { sport = "Athdin", letter = "shipped", skill = "average", watch = function()
  local ghost = inspect("GhostViewController")
  seen_ghost = seen_ghost or (ghost ~= nil and node(ghost.path).active)
end }
assert(#result == 2, "a letter's match has the challenger only")
assert(result[2].record == 6170000, "the challenger's best throw is ranked, not " .. tostring(result[2].record))
assert(seen_ghost, "the challenger's marker stands on the field")

for _, boss in ipairs { "Boss", "Rival", "Guardian" } do
  local results = flows.play_match { sport = "Athdin", boss = boss, skill = "average" }
  assert(#results == 2, boss .. " is the one opponent")
  assert(results[1].record > 0, boss .. ": the user threw " .. results[1].text)
end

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

matches.boot { sport = "Athdin" }
matches.check_restarts(5, 0.5)
