-- Table tennis a rule at a time: a touch skips the opening; a toss that is never struck falls and gives the point
-- away; a flick from a pad button spins the return and an upward one cuts it; a shot's grade covers neither player's
-- head; the user's head leaves the table in sight, and no HUD button covers the server; the user stands clear of
-- the SP button, its gauge and the pad's buttons in rallies and serves, and the scorer of the SP button and the
-- scoreboards; a long deuce played out; then each kind of boss, a letter and restarts from the pause menu.
local event_checks = require "event_checks"
local flows, matches = require "flows", require "matches"
local part = require "parts"
local touches = require "touches"

local SERVE_WAIT, SERVE_TOSS = 2, 3
local SPIN, CUT = 2, 3

local function player(index)
  for _, p in ipairs(inspect_all "TabsinPlayer" or {}) do
    if p.m_PlayerIndex == index then return p end
  end
end
local function ball() return inspect "TabsinBall" end
local function work() return inspect "TabsinWork" end
local function pad(name)
  for _, entry in ipairs(ui()) do
    if entry.path:sub(-#name) == name and entry.clickable then return entry end
  end
end

flows.to_title()

part("serve", function()
  -- The opening is skipped by a touch: the serve comes at once.
  matches.boot { sport = "Tabsin", com_level = 1 }
  matches.wait_for_play()
  tap(375, 700)
  wait_for(function() return player(0) and player(0).m_StateNumber == SERVE_WAIT end, 3, "the serve after a skipped opening")

  -- A toss with no second press is never struck: the ball falls and the point goes to the computer.
  tap(pad "Direction/Left")
  wait_for(function() return player(0).m_StateNumber == SERVE_TOSS end, 1, "the toss")
  wait_for(function() return work().points[2] == 1 end, 8, "the point for an unstruck toss")
  assert(work().points[1] == 0, "an unstruck toss scores for the server")

  -- A flick from a button is a spin, an upward one a cut; a plain press and lift is a drive.
  local function return_with(direction)
    wait_for(function()
      local b, me = ball(), player(0)
      if me.m_StateNumber == SERVE_WAIT then tap(pad "Direction/Right") end
      if me.m_StateNumber == SERVE_TOSS and b.m_OrbitNumber == 1 and b.m_LandingRatio > 0.58 then tap(pad "Direction/Right") end
      return b.m_ShooterIndex == 1 and b.m_OrbitNumber ~= 1 and b.m_ModeNumber == 1 and me.m_ReachGrade <= 1
    end, 30, "a ball to return")
    local button = pad "Direction/Right"
    touches.swipe { x = button.x, y = button.y, direction = direction, length = 160, speed = 1800 }
    local kind
    wait_for(function()
      local b = ball()
      if b.m_ShooterIndex == 0 and b.m_OrbitNumber == 3 then kind = b.m_ShotNumber end
      return kind ~= nil
    end, 2, "the return of a flick")
    return kind
  end
  assert(return_with "left" == SPIN, "a flick sideways from a button does not spin")
  assert(return_with "up" == CUT, "an upward flick from a button does not cut")
  for _, f in ipairs(faults()) do error(f) end
end)

-- In the view of play the user's head never covers three quarters of the table's near half, where the rival's shots
-- come down: mostly it stands below the near edge.
local CAMERAS = { "Preparation", "Preparation2", "Serve", "SpecialProduction", "AddPoint", "Result" }
local function in_play_view()
  if not (node "TabsinCameraPlay" or {}).active then return false end
  for _, other in ipairs(CAMERAS) do
    if (node("TabsinCamera" .. other) or {}).active then return false end
  end
  return true
end
--- The screen height three quarters of the way from the table's near edge to the net, or nil when it is out of sight.
local function near_limit()
  local corners, net = { node "Anchors/Table0", node "Anchors/Table1" }, { node "Anchors/Table2", node "Anchors/Table3" }
  for _, anchor in ipairs { corners[1], corners[2], net[1], net[2] } do
    if not (anchor and anchor.y) then return nil end
  end
  local edge, middle = math.min(corners[1].y, corners[2].y), math.min(net[1].y, net[2].y)
  return edge + (middle - edge) * 0.75
end
-- The grade of each shot (GOOD, GREAT, PERFECT!) stands over the legs of the player who struck, between the pad's
-- buttons: not over the rival at the net, nor over the player's head in the close shot of a point.
-- Nor does the HUD at the top (the score, the trophy's chip, the plates round them to their corners) lie over the
-- rival's head and hat at the far end, in the serve's view as in play: the rival is the tallest, on stilts.
local graded, viewed = 0, 0
local heads_clear = event_checks.watch_heads_clear("TabsinPlayer", "/Evaluation/")
local top_clear = event_checks.watch_heads_clear("TabsinPlayer", "UILayoutTabsin/Top/")
local plates_clear = event_checks.watch_panels_clear("TabsinPlayer",
  { "UILayoutTabsin/Top/Scoreboard", "UILayoutTabsin/Top/RankScore", "UILayoutTabsin/Top/RivalRankScore" })
-- And in the serve's side view and the view of play alike, both heads, hats and all, stand inside the screen's sides
-- and clear of the pause button, with a little room.
local tucked, ROOM = 0, 20
--- Whether the view of that name (as "Serve") alone is on.
local function in_only_view(name)
  if not (node("TabsinCamera" .. name) or {}).active then return false end
  for _, other in ipairs { "Play", table.unpack(CAMERAS) } do
    if other ~= name and (node("TabsinCamera" .. other) or {}).active then return false end
  end
  return true
end
local function in_serve_view() return in_only_view "Serve" end
-- In the serve's view the server stands whole between the pad's buttons, feet included, under none of the HUD's
-- buttons.
local served, under_button = 0, nil
local function server_clear(user)
  local box = user and screen_box(user.path)
  if not box then return end
  served = served + 1
  for _, entry in ipairs(ui()) do
    if entry.clickable and entry.path:find("UILayoutTabsin/", 1, true)
        and math.abs(entry.x - box.x) * 2 < entry.w + box.w and math.abs(entry.y - box.y) * 2 < entry.h + box.h then
      under_button = under_button or ("%s at %.0f, %.0f over the server's %.0f to %.0f across, %.0f up"):format(
        entry.path:match "[^/]+/[^/]+$", entry.x, entry.y, box.x - box.w / 2, box.x + box.w / 2, box.y - box.h / 2)
    end
  end
end
local view, held = nil, 0
local function heads_in_view()
  local pause = flows.find "UISportsButtonPause/Pause"
  local now = in_play_view() and "play" or in_serve_view() and "serve" or nil
  held = now == view and held + 1 or 0
  view = now
  -- The first ticks of a view can still show the last one's picture.
  if not (pause and pause.clickable and now and held >= 3) then return end
  if now == "serve" then server_clear(player(0)) end
  for _, each in ipairs(inspect_all "TabsinPlayer" or {}) do
    for _, box in ipairs(event_checks.head_boxes(each.path)) do
      local under = box.right > pause.x - pause.w / 2 - ROOM and box.left < pause.x + pause.w / 2 + ROOM
        and box.top > pause.y - pause.h / 2 - ROOM and box.bottom < pause.y + pause.h / 2 + ROOM
      if under or box.left < ROOM or box.right > 750 - ROOM then
        tucked = tucked + 1
      end
    end
  end
end
part("views", function()
  local TALLEST = 4
  flows.play_match { sport = "Tabsin", com_level = 40, opponent = TALLEST, skill = "expert", watch = function()
    heads_clear()
    top_clear()
    plates_clear()
    heads_in_view()
    local user, limit = player(0), near_limit()
    if in_play_view() and user and limit then
      for _, box in ipairs(event_checks.head_boxes(user.path)) do
        if box.top > limit then
          error(("the user's head (top %.0f) covers the table's near half past %.0f in play"):format(box.top, limit))
        end
      end
      viewed = viewed + 1
    end
    for _, entry in ipairs(ui()) do
      if entry.text ~= "" and entry.path:find("/Evaluation/", 1, true) then graded = graded + 1 break end
    end
  end }
  assert(graded > 100, "the shots' grades were seen on " .. graded .. " ticks")
  assert(viewed > 100, "the view of play was seen on " .. viewed .. " ticks")
  assert(tucked == 0, tucked .. " ticks with a head off the side of the screen or under the pause button")
  assert(served > 0 and not under_button, under_button or "the serve's view was never seen")
end)

-- The user's figure stands whole clear of the HUD's bottom: in the point's view, leaping for the point or not, of
-- the pad's buttons, the SP button and its gauge below it and of the point's big scoreboard and the top one above it
-- (the closer view stood him behind a pad button as he walked to one side); in the views of
-- the serve and of play, of the SP button, its gauge and the pad's buttons. So it is in a plain match as in each
-- variant; the special's aura round it does not count.
local POINT_PANELS = { "UILayoutTabsin/Sp", "UILayoutTabsin/SpGauge", "Announces/PointBoard/Content/Plate",
  "UILayoutTabsin/Top/Scoreboard", "UILayoutTabsin/Direction/Left", "UILayoutTabsin/Direction/Right" }
local PLAY_PANELS = { "UILayoutTabsin/Sp", "UILayoutTabsin/SpGauge", "UILayoutTabsin/Direction/Left",
  "UILayoutTabsin/Direction/Right" }
--- A watch that counts the ticks on which a view that `shown` tells has held for three ticks, and fails when one of
--- the panels covers the user's figure there.
local function figure_clear(label, shown, panels)
  local held, seen = 0, 0
  return function()
    held = shown() and held + 1 or 0
    local user = player(0)
    local box = held >= 3 and user and screen_box(user.path .. "/mesh")
    if not box then return end
    seen = seen + 1
    for _, path in ipairs(panels) do
      local panel = node(path)
      if panel and panel.active and panel.w and math.abs(panel.x - box.x) * 2 < panel.w + box.w
          and math.abs(panel.y - box.y) * 2 < panel.h + box.h then
        error(("in the %s %s (%.0f to %.0f across, %.0f to %.0f up) covers the user (%.0f to %.0f, %.0f to %.0f)")
          :format(label, path:match "[^/]+$", panel.x - panel.w / 2, panel.x + panel.w / 2, panel.y - panel.h / 2,
            panel.y + panel.h / 2, box.x - box.w / 2, box.x + box.w / 2, box.y - box.h / 2, box.y + box.h / 2), 0)
      end
    end
  end, function() return seen end
end
local point_clear, pointed = figure_clear("point's view", function() return in_only_view "AddPoint" end, POINT_PANELS)
local rally_clear, rallied = figure_clear("view of play", in_play_view, PLAY_PANELS)
local serve_clear, serving = figure_clear("serve's view", in_serve_view, PLAY_PANELS)
local function bottom_clear()
  point_clear()
  rally_clear()
  serve_clear()
end
part("point", function()
  flows.play_match { sport = "Tabsin", com_level = 40, special = true, skill = "expert", watch = bottom_clear }
  assert(pointed() > 100, "the point's view was seen on " .. pointed() .. " ticks")
  assert(rallied() > 1000, "the view of play was seen on " .. rallied() .. " ticks")
  assert(serving() > 100, "the serve's view was seen on " .. serving() .. " ticks")
end)

-- A deuce can go on for long, and the game is still played out: on this seed the average player's game against the
-- fourth district's boss runs past ten minutes of play to 17-15.
part("deuce", function()
  reseed(152)
  local ticks = 0
  local result = flows.play_match { stage = 414, skill = "average", watch = function() ticks = ticks + 1 end }
  local user, rival = result[1].record, result[2].record
  assert(math.max(user, rival) > 7 and math.abs(user - rival) == 2, ("the deuce ended at %d-%d"):format(user, rival))
  assert(ticks > 600 * 60, ("the game took only %.0f s, no longer a long one: take another seed"):format(ticks / 60))
end)

-- In the variants, a letter's match among them, the top rows' plates stand whole on the screen and the point's plate
-- covers none of the HUD's texts, the letter's rank score under the user's included.
local plates_whole = event_checks.watch_plates_whole("UILayoutTabsin",
  { "Top/Scoreboard", "Top/RankScore", "Top/RivalRankScore" })
local point_board_clear = event_checks.watch_banner_clear("/Announces/PointBoard", { "UILayoutTabsin/" },
  { "Content/Plate" })
local variants = {
  sport = "Tabsin",
  boot = { special = true },
  watch = function()
    plates_whole()
    point_board_clear()
    bottom_clear()
  end,
  records = function(user) return user.record >= 0 end,
  boss_skill = "expert",
  bosses = function(result) return #result == 2 end,
}
part.each("extra", "boss", "rival", "guardian", "letter", function(name)
  event_checks.play_variant_part(variants, name)
end)
