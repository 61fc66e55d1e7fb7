-- Clay shooting beside the plain match: the opening skipped by a touch, the special with its standing clock and its
-- combo, the points of a hit beside the sight, the raised sight's view, the opening's last look at the shooter, the
-- "Let go!" guide that goes with the finger, the flying robots; then the UFO of Extra, each kind of boss, a challenge
-- letter and restarts that leave nothing behind.
local event_checks = require "event_checks"
local flows = require "flows"
local matches = require "matches"
local part = require "parts"

local function work() return inspect("ShotrnWork") end
local function no_faults() for _, fault in ipairs(faults()) do error(fault) end end

local SIGHT_RADIUS = 69 * 1.35 * 1334 / 1136 -- the coral ring round the sight of the strongest shooter, in pixels
local function pops()
  local shown = {}
  for _, entry in ipairs(ui()) do
    if entry.path:find("UISportsShotrnPointNode/Up/", 1, true) and entry.text ~= "" then shown[#shown + 1] = entry end
  end
  return shown
end
local function over_sight(box)
  local sight = node(inspect("UISportsShotrnAimController").path)
  local dx = math.max(math.abs(box.x - sight.x) - box.w / 2, 0)
  local dy = math.max(math.abs(box.y - sight.y) - box.h / 2, 0)
  return dx * dx + dy * dy < SIGHT_RADIUS ^ 2
end
local function overlap(a, b)
  return math.abs(a.x - b.x) * 2 < a.w + b.w and math.abs(a.y - b.y) * 2 < a.h + b.h
end

flows.to_title()

-- A touch during the opening goes straight to play.
part("special", function()
  matches.boot{ sport = "Shotrn" }
  matches.wait_for_play()
  wait_for(function() return work().phaseState == "PreStart" end, 10, "the opening")
  tap(375, 700)
  step(2)
  assert(work().phaseState == "PlayInitialize", "a touch skips the opening, not " .. work().phaseState)

  -- The special, on the Triple rule whose volleys fill the gauge within a match: its clock stands while it runs, each of
  -- its volleys throws five clays, and a clean run pays at its end. Clays of a volley in flight when the gauge filled fly
  -- on beside the first.
  local seen, clock_at_start, clock_at_end, score_before, score_after = {}, nil, nil, nil, nil
  local volleys, launched, flight = 0, 0, {}
  flows.play_match{ sport = "Shotrn", variation = 3, special = true, skill = "expert", watch = function()
    local shooting = work()
    local state = shooting and shooting.phaseState
    if not state then return end
    if state == "PlaySPPreBegin" and not clock_at_start then clock_at_start = shooting.gameTime end
    if state == "PlaySPEnd" and not clock_at_end then clock_at_end, score_after = shooting.gameTime, shooting.score end
    if state == "PlaySPShoot" and not clock_at_end then volleys = volleys + 1 end
    for _, clay in ipairs(inspect_all("ShotrnClay")) do
      if clay.m_StateName == "Fly" and flight[clay.path] ~= "Fly" and not clock_at_end and
          (state == "PlaySPShoot" or state == "PlaySPCheckCombo") then
        launched = launched + 1
      end
      flight[clay.path] = clay.m_StateName
    end
    if state == "PlaySPBeginUI" and not score_before then score_before = shooting.score end
    seen[state] = true
    -- The five clays of a volley break at once: their points stand in rows beside the sight.
    for _, pop in ipairs(pops()) do
      assert(not over_sight(pop), ("%q stands over the sight at %.0f, %.0f in %s"):format(pop.text, pop.x, pop.y, state))
    end
  end }
  for _, state in ipairs{ "PlaySPPreBegin", "PlaySPBegin", "PlaySPBeginUI", "PlaySP", "PlaySPShoot", "PlaySPCheckCombo", "PlaySPEnd" } do
    assert(seen[state], "the special never reached " .. state)
  end
  assert(clock_at_start == clock_at_end, ("the clock ran in the special: %s to %s"):format(clock_at_start, clock_at_end))
  assert(volleys > 0 and launched == 5 * volleys, ("the special's %d volleys threw %d clays"):format(volleys, launched))
  assert(score_after > score_before, "the special scored nothing")
  no_faults()
end)

-- The points of a hit float up beside the sight, clear of its ring and of the clays rising through it, and are gone
-- when they have floated: at the clay, they stood in the sight where the player aims next, and stayed there. The Triple
-- rule throws the next clays while the points float.
part("points", function()
  local seen, covered, longest, showing = 0, 0, 0, {}
  flows.play_match{ sport = "Shotrn", variation = 3, skill = "average", watch = function()
    local now, clays = {}, {}
    for _, clay in ipairs(inspect_all("ShotrnClay")) do
      clays[#clays + 1] = clay.m_StateName == "Fly" and screen_box(clay.path) or nil
    end
    for _, pop in ipairs(pops()) do
      assert(not over_sight(pop), ("%q stands over the sight at %.0f, %.0f"):format(pop.text, pop.x, pop.y))
      -- The same pop a tick later stands in the same column a little higher; a new pop in that slot starts lower.
      local ticks = 1
      for _, before in ipairs(showing) do
        if before.path == pop.path and math.abs(before.x - pop.x) < 1 and pop.y >= before.y and pop.y < before.y + 20 then
          ticks = before.ticks + 1
        end
      end
      now[#now + 1] = { path = pop.path, x = pop.x, y = pop.y, ticks = ticks }
      longest = math.max(longest, ticks)
      for _, clay in ipairs(clays) do
        seen = seen + 1
        if overlap(clay, pop) then covered = covered + 1 end
      end
    end
    showing = now
  end }
  assert(seen > 100, "the points showed beside a flying clay on only " .. seen .. " ticks")
  assert(covered <= 0.02 * seen, ("the points covered a flying clay on %d of %d ticks"):format(covered, seen))
  assert(longest <= 60, ("the points of a hit showed for %d ticks"):format(longest))
  no_faults()
end)

-- A sight raised as far as it turns, up and to either side, still shows the town climbing the hill across the bay at
-- the foot of the picture, and a sky with clouds near and far: before, the picture was bare blue sky but for two
-- clouds, some 85% of it, and so was the lower corner beside the shooter's head, half to 83% of it. Nothing of the
-- stand comes between the town and the camera, which the raised sight brings down near the floor behind the shooter:
-- the stand's bench stood there, a brown band over the town and the shooter's head that filled 61 to 77% of the strip
-- along the foot of the picture beside him, looking up or up and to the left.
local function bare_sky(box)
  local shot, pixels, bare = screen_pixels(box), 0, 0
  for y = 0, shot.h - 1, 4 do
    for x = 0, shot.w - 1, 4 do
      local at = (y * shot.w + x) * 3 + 1
      local r, g, b = shot.rgb:byte(at, at + 2)
      pixels = pixels + 1
      -- The sky's gradient, from its horizon to its zenith: blue, and bluer than green. Clouds, hills and houses are not.
      if b - r > 40 and b > g + 8 then bare = bare + 1 end
    end
  end
  return bare / pixels
end

--- The share of a box that the stand's brown boards fill: redder than green and greener than blue, and darker than the
--- sandy walls and the coral roofs of the town.
--- The shooter himself, whose hair and stock stand in the strip, is taken away.
local function stand_share(box)
  local shot, pixels, wood = screen_pixels(box, inspect("ShotrnPlayer").path), 0, 0
  for at = 1, #shot.behind, 12 do
    local r, g, b = shot.behind:byte(at, at + 2)
    pixels = pixels + 1
    if r < 215 and r - g >= 30 and r - g <= 80 and g - b >= 25 then wood = wood + 1 end
  end
  return wood / pixels
end
part("sky", function()
  matches.boot{ sport = "Shotrn", variation = 1 }
  matches.wait_for_play()
  for _, drag in ipairs{ { -400, 500, "up and left" }, { 400, 0, "up" }, { 400, 0, "up and right" } } do
    wait_for(function() return inspect("ShotrnPlayer").m_StateName == "Aim" end, 10, "the aim")
    touch(0, 375, 600)
    step()
    for tick = 1, 10 do
      touch(0, 375 + drag[1] * tick / 10, 600 + drag[2] * tick / 10)
      step()
    end
    release(0)
    step(3)
    if match().tutorial then matches.close_tutorial() end
    local pitch = inspect("ShotrnPlayer").m_EulerAngles.x
    assert((pitch + 180) % 360 - 180 < -29, "the sight is not raised as far as it turns")
    local whole = bare_sky { x = 375, y = 667, w = 750, h = 1334 }
    local corner = bare_sky { x = 600, y = 100, w = 300, h = 200 }
    assert(whole < 0.72, ("looking %s the picture is %.0f%% bare sky"):format(drag[3], whole * 100))
    assert(corner < 0.35, ("looking %s the foot of the picture is %.0f%% bare sky"):format(drag[3], corner * 100))
    local stand = stand_share { x = 225, y = 45, w = 450, h = 90 }
    assert(stand < 0.1, ("looking %s the stand fills %.0f%% of the foot of the picture"):format(drag[3], stand * 100))
  end
  no_faults()
end)

-- The opening ends behind the shooter and to his right, near and low: he stands large in the picture, some 480 pixels
-- high and his feet in it, and reads as a shooter, his right arm and hand on the rifle that he holds ready beside his
-- cap, some 16,000 of its pixels showing. Before, he stood some 280 pixels high below the range; then straight behind
-- him, where his back hid the rifle but for some 1,000 pixels of its stock.
part("opening", function()
  local covering = require "covering"
  matches.boot{ sport = "Shotrn", variation = 1 }
  matches.wait_for_play()
  wait_for(function() return work().phaseState == "PreStart" end, 10, "the opening")
  local shooter, rifle, ticks = nil, nil, 0
  while work().phaseState == "PreStart" do
    shooter = screen_box(inspect("ShotrnPlayer").path .. "/mesh")
    ticks = ticks + 1
    if ticks % 10 == 0 then rifle = covering.shown(inspect("ShotrnRifle").path) end
    step()
  end
  assert(shooter and shooter.h > 420, ("the opening ends with the shooter %.0f pixels high"):format(shooter and shooter.h or 0))
  assert(shooter.y - shooter.h / 2 > 0, "the opening ends with the shooter's feet out of the picture")
  assert(shooter.x - shooter.w / 2 > 0 and shooter.x + shooter.w / 2 < 750, "the opening ends with the shooter cut by the edge")
  assert(rifle and rifle >= 8000, ("the opening ends with %d pixels of the rifle showing"):format(rifle or 0))
  no_faults()
end)

-- Play looks over the shooter's right shoulder from behind and above it: his head stays low in the lower left corner,
-- half of it past the edge, with his right hand on the grip of the rifle beside it and the barrel pointing at the sight,
-- and while he waits for the first clay the trap house stands whole above him with the town beyond. Before, his head
-- and cap filled the lower left, some 260 by 350 pixels, where the clays fly when the sight is raised, and the barrel
-- stood up beside it; before that, the view looked down on his cap, some 240 pixels high in the lower right, and none
-- of the rifle showed.
part("view", function()
  local covering = require "covering"
  matches.boot{ sport = "Shotrn", variation = 1 }
  matches.wait_for_play()
  wait_for(function() return work().phaseState == "PlayInitialize" end, 20, "the start of play")
  local shooter = screen_box(inspect("ShotrnPlayer").path .. "/mesh")
  local trap = screen_box(inspect("ShotrnClayInjectionMachine").path)
  assert(trap and trap.x - trap.w / 2 >= 0 and trap.x + trap.w / 2 <= 750, "waiting, the trap house is cut by the edge")
  assert(trap.y - trap.h / 2 > shooter.y + shooter.h / 2, "waiting, the shooter stands over the trap house")
  assert(trap.y < 667, "waiting, the trap house stands above the middle of the picture, where the clays rise")
  wait_for(function() return inspect("ShotrnPlayer").m_StateName == "Aim" end, 10, "the aim")
  if match().tutorial then matches.close_tutorial() end
  local player = inspect("ShotrnPlayer").path
  local chest = player .. "/bone_root/RotCenter/Hips/Spine/Spine1"
  shooter = screen_box(player .. "/mesh")
  assert(shooter.h >= 300, ("in play the shooter stands %.0f pixels high"):format(shooter.h))
  assert(shooter.x < 375, "in play the shooter stands on the right, under the reload button on the lower right")
  local head = screen_box(chest .. "/Neck/Head")
  assert(head.y + head.h / 2 < 500, ("in play the shooter's head rises to %.0f pixels"):format(head.y + head.h / 2))
  assert(head.w * head.h < 0.06 * 750 * 1334, ("in play the shooter's head covers %.0f by %.0f pixels"):format(head.w, head.h))
  assert(screen_box(chest .. "/RightArm/RightForeArm/RightHand"), "in play the shooter's right hand is out of the picture")
  local rifle = covering.shown(inspect("ShotrnRifle").path)
  assert(rifle >= 1500, ("in play %d pixels of the rifle show"):format(rifle))
  print(("play view: the shooter %.0f px high, his head %.0f by %.0f px, %d px of the rifle"):format(shooter.h, head.w,
    head.h, rifle))
  no_faults()
end)

-- Where the clays come from stays in sight: in the looks of a match played by the average bot, whose sight follows
-- the clays up and waits raised for the next, the shooter hides the launch point of an arm that is in the picture in
-- a few of them, at the foot of the picture. Before, his head stood up over the trap house's arm on the left of the
-- picture whenever the sight was a little raised, in 17% of them, half the looks at that arm.
part("launch", function()
  local ARMS = { "ShotLeft", "ShotMiddle", "ShotRight" }
  local seen, hidden, ticks = 0, 0, 0
  flows.play_match{ sport = "Shotrn", variation = 1, skill = "average", watch = function()
    ticks = ticks + 1
    local shooter, trap = inspect("ShotrnPlayer"), inspect("ShotrnClayInjectionMachine")
    if ticks % 6 ~= 0 or not (shooter and trap and work() and work().phaseState:find "^Play") then return end
    for _, arm in ipairs(ARMS) do
      local at = node(trap.path .. "/" .. arm)
      if at and at.depth and at.depth > 0 and at.x > 2 and at.x < 748 and at.y > 2 and at.y < 1332 then
        seen = seen + 1
        local pixel = screen_pixels({ x = at.x, y = at.y, w = 1, h = 1 }, shooter.path)
        local r1, g1, b1 = pixel.rgb:byte(1, 3)
        local r2, g2, b2 = pixel.behind:byte(1, 3)
        if math.abs(r1 - r2) + math.abs(g1 - g2) + math.abs(b1 - b2) > 24 then hidden = hidden + 1 end
      end
    end
  end }
  assert(seen > 600, ("a launch point was in the picture in only %d looks"):format(seen))
  assert(hidden <= 0.04 * seen, ("the shooter hid a launch point in %d of %d looks"):format(hidden, seen))
  print(("launch points: the shooter hid %d of %d"):format(hidden, seen))
  no_faults()
end)

-- "Let go!" stands beside the sight while a finger is down over a flying clay, and goes with the finger: it stood on
-- after the shot, through the wait and over the next volley, since its closing began anew on every tick.
part("release", function()
  local guides = require "guides"
  matches.boot{ sport = "Shotrn", variation = 1 }
  matches.wait_for_play()
  wait_for(function() return work().phaseState == "PlayCheck" end, 20, "the first clay")
  if match().tutorial then matches.close_tutorial() end
  wait_for(function()
    for _, clay in ipairs(inspect_all("ShotrnClay")) do if clay.m_StateName == "Fly" then return true end end
  end, 10, "a flying clay")
  touch(0, 375, 600)
  step(10)
  assert(guides.shown().Release, "no \"Let go!\" while a finger is down over a flying clay")
  release(0)
  step(12)
  local state = work().phaseState
  for _ = 1, 120 do
    assert(not guides.shown().Release, ("\"Let go!\" stands on with no finger down in %s"):format(work().phaseState))
    step()
  end
  assert(state ~= work().phaseState, "the volley did not go on")
  no_faults()
end)

-- Pairs of flying robots: every target of a normal volley is one.
part("robots", function()
  local robots, clays = 0, 0
  flows.play_match{ sport = "Shotrn", variation = 2, skill = "average", watch = function()
    for _, target in ipairs(inspect_all("ShotrnClay")) do
      if target.m_StateName == "Fly" then
        if target.m_TargetType == "Flitvane" or target.m_TargetType == 64 then robots = robots + 1 else clays = clays + 1 end
      end
    end
  end }
  assert(robots > 0 and clays == 0, ("robots %d, clays %d"):format(robots, clays))
  no_faults()
end)

-- Extra: the UFO comes down, flies its path with a power-up and is shot; four colours of clay fly. A letter that
-- brings no recording of its own is the shipped one's score.
local ufo_states, colours = {}, {}
local variants = {
  sport = "Shotrn",
  records = function(user) return user.record >= 0 end,
  boss_skill = "average",
  bosses = function(result) return #result >= 2 end,
  extra = { extra = false, variation = 4, watch = function()
    for _, ufo in ipairs(inspect_all("ShotrnUFO")) do ufo_states[ufo.m_StateName] = true end
    for _, clay in ipairs(inspect_all("ShotrnClay")) do
      if clay.m_StateName == "Fly" then colours[tostring(clay.m_TargetType)] = true end
    end
  end },
  letter = function(letter)
    assert(#letter == 2, "a letter is one against one, not " .. #letter)
    assert(letter[2].record == 14500, ("the challenger scores %d, not 14.500"):format(letter[2].record))
  end,
}
part("extra", function()
  event_checks.play_extra(variants)
  for _, state in ipairs{ "Spawn", "SpawnWait", "Fly", "Hit" } do assert(ufo_states[state], "the UFO never reached " .. state) end
  local count = 0
  for _ in pairs(colours) do count = count + 1 end
  assert(count == 4, "Extra flew " .. count .. " colours")
  no_faults()
end)

part.each("boss", "rival", "guardian", "letter", function(name)
  event_checks.play_variant_part(variants, name)
end)
