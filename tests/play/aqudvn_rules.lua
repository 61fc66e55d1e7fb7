-- The high dive a rule at a time: the aim's marker asking for a pull and its view framing the diver, the flight's view
-- holding the diver large, the skip of the walk-in, a release inside the dead zone that cancels the aim, a
-- drag that starts on the HUD's ranking and still launches, a dive past the pool's end that fouls, the streak behind
-- a bounce off a spring, a spring that sends the diver straight up and may be hit again, which must not hold it in
-- the air; the score panel standing whole with its total before it fades; in a letter the challenger's dive looping as an icon while the user aims; then Extra, each kind of boss, a
-- letter and restarts.
local contrast, event_checks, flows, matches = require "contrast", require "event_checks", require "flows", require "matches"
local touches = require "touches"

local X, Y = 420, 760
--- Over the ranking at the top left, which must not catch the finger.
local ON_HUD = { 170, 1260 }

local function diver() return inspect "AqudvnPlayer" end
local function wait_for_diver(state, seconds)
  wait_for(function() return diver().m_StateName == state end, seconds or 20, "the diver's state " .. state)
end
--- Taps through the score panel and the look-back to the next end's aim, or to the finish.
local function tap_through()
  wait_for(function() return diver().m_IsGoal end, 20, "the entry")
  wait_for(function()
    local state = diver().m_StateName
    if state == "StartInput" or state == "Finish" then return true end
    wait(0.5)
    tap(X, Y)
    return false
  end, 30, "the next end")
end
--- The diver stands well inside the frame, head above feet, and at least `tall` pixels high on screen (the view from
--- further off showed him 148 high ready to aim and 139 at the pull).
local function framed(view, tall)
  local diver_path = "Player00[chr_tavrin_l_swim]"
  local feet, face = node(diver_path), node(diver_path .. "/bone_root/RotCenter/Hips/Spine/Spine1/Neck/Head/Face")
  assert(feet.x > 150 and feet.x < 600 and feet.y > 150 and feet.y < 1000,
    ("%s: the diver stands at %.0f, %.0f, at the frame's edge"):format(view, feet.x, feet.y))
  local box = screen_box(diver_path)
  assert(face.y > feet.y and box and not box.cut and box.h >= tall,
    ("%s: the diver is %.0f pixels tall, or cut off"):format(view, box and box.h or 0))
end
local function drag(from, dx, dy)
  touch(0, from[1], from[2])
  step(2)
  for i = 1, 10 do
    touch(0, from[1] + dx * i / 10, from[2] + dy * i / 10)
    step()
  end
  wait(0.2)
end

flows.to_title()

matches.boot { sport = "Aqudvn", variation = 0 }
matches.wait_for_play()
wait(0.3)
local function feet() return node("Player00[chr_tavrin_l_swim]").position end
local walking = feet().z
step(5)
assert(math.abs(feet().z - walking) > 1e-4, "the diver walks out onto the board")
tap(X, Y)
step(3)
local stood = feet().z
step(10)
assert(math.abs(feet().z - stood) < 1e-6, "a touch in the walk-in puts the diver on the board's tip")

--- The ring nearest the diver, which his first arc makes for, stands whole in the picture: its band and streamers
--- some 0.2 above and below its middle and 0.16 to either side (the view from level showed only a streamer at the top).
local function first_ring_whole(view)
  local at, nearest, distance = diver().position, nil, math.huge
  for _, ring in ipairs(inspect_all "AqudvnRing") do
    local d = (ring.position.y - at.y) ^ 2 + (ring.position.z - at.z) ^ 2
    if ring.active and d < distance then nearest, distance = ring, d end
  end
  assert(nearest, view .. ": no ring on the course")
  local q = nearest.position
  for _, edge in ipairs { { 0.2, 0 }, { -0.2, 0 }, { 0, 0.16 }, { 0, -0.16 } } do
    local x, y = touches.on_screen { q.x, q.y + edge[1], q.z + edge[2] }
    assert(x >= 0 and x <= 750 and y >= 0 and y <= 1334,
      ("%s: the first ring's edge stands at %.0f, %.0f, out of the picture"):format(view, x, y))
  end
end

wait_for_diver("StartInput")
wait(1.5)
framed("ready to aim", 220)
first_ring_whole("ready to aim")
local marker
for _, entry in ipairs(ui()) do
  if entry.path:match "InputNaviTarget/.*Caption$" then marker = entry.text end
end
assert(marker == "Pull…", ("the aim's marker asks for a pull, not %q"):format(tostring(marker)))
drag({ X, Y }, -60, -150)
wait(1)
framed("pulling", 160)
-- Back inside the dead zone, the release cancels the aim.
drag({ X - 60, Y - 150 }, 48, 138)
release(0)
step(3)
assert(diver().m_StateName == "StartInput", "a release inside the dead zone cancels the aim")

wait(0.3)
drag(ON_HUD, -120, -260)
assert(diver().m_FireMaxPower > 0, "a drag that starts over the ranking loads the board")
release(0)
step(3)
assert(diver().m_StateName ~= "StartInput", "and its release over the HUD launches the dive")
-- Left alone, the score panel's total pops in from nothing a little past its size and settles; it never stands over
-- the rows above it at more than a quarter larger (it stood at 1.6 times through its delay).
wait_for(function() local panel = node "UILayoutAqudvn/Score" return panel and panel.active end, 20, "the score panel")
local swell = 0
for _ = 1, 60 do
  step()
  local total, content = node "UILayoutAqudvn/Score/Content/Total", node "UILayoutAqudvn/Score/Content"
  if total and total.active and content.scale.x > 0 then swell = math.max(swell, total.scale.x / content.scale.x) end
end
assert(swell > 1.05 and swell <= 1.25, ("the score panel's total swells to %.2f times its size"):format(swell))
tap_through()

-- A long, flat dive flies past the near end of the pool: the edge there makes it a foul, and the diver comes down on
-- the deck at the pool's end.
wait_for_diver("StartInput")
wait(0.3)
drag({ X, Y }, -330, -40)
release(0)
wait_for(function() return diver().m_IsGoal end, 20, "the end of the flat dive")
assert(diver().m_IsFoul, "a dive past the pool's near end is a foul")
wait(0.5)
assert(math.abs(feet().z - 3.15) < 0.01, ("the fouled diver stands at the pool's end, not at %.2f"):format(feet().z))
tap_through()
matches.finish("expert")

-- A spring's bounce draws the character's streak behind the diver; none follows it between dives.
local function streaks()
  local drawn = 0
  for _, trail in ipairs(inspect_all "TrailRenderer") do
    local seen = node(trail.path)
    if seen and seen.active then drawn = drawn + 1 end
  end
  return drawn
end
matches.boot { sport = "Aqudvn", variation = 2 }
local most, before = 0, nil
matches.finish("expert", function()
  local d = diver()
  if d and d.m_StateName == "StartInput" then before = before or streaks() end
  most = math.max(most, streaks())
end)
assert(before == 0, ("no streak is drawn on the board, but %d are"):format(before or -1))
assert(most > 0 and most <= 2, ("a bounce draws the character's streak alone, not %d ribbons"):format(most))

-- A spring that may be hit again and sends the diver straight up bounces it once: it falls through it into the water.
matches.boot { sport = "Aqudvn", variation = 2 }
local flight, bounced = 0, false
matches.finish("expert", function()
  for _, spring in ipairs(inspect_all "AqudvnSpring") do
    if node(spring.path).active and spring.m_IsOneShot then
      set_fields(spring.path, "AqudvnSpring", { m_IsOneShot = false, m_ReflectionDirection = { 0, 1 } })
    end
  end
  local d = diver()
  flight = d and d.m_StateName == "Move" and not d.m_IsGoal and flight + 1 or 0
  bounced = bounced or (d and d.m_StateName == "Move" and d.m_BotVelocity.x > 0 and d.m_BotPosition.y > 1.5)
  assert(flight < 20 * 60, "a spring that points up keeps the diver in the air")
end)
assert(bounced, "the spring bounced the diver")

-- In a letter, the challenger's dive of the same end loops as an icon while the user holds a loaded drag, and the
-- icon is gone once the diver takes off.
matches.boot { sport = "Aqudvn", variation = 1, letter = "shipped" }
matches.wait_for_play()
wait_for_diver("StartInput", 30)
wait(0.3)
drag({ X, Y }, -60, -250)
local icon = node "o_ghost/CenterIcon"
assert(icon and icon.active, "the challenger's icon shows while the user aims")
local heights = {}
for _ = 1, 40 do
  step(3)
  heights[#heights + 1] = node("o_ghost").position.y
end
table.sort(heights)
assert(heights[#heights] - heights[1] > 0.3, "the challenger's icon flies its dive")
release(0)
step(3)
assert(not node("o_ghost/CenterIcon").active, "the icon is hidden at take-off")
tap_through()
matches.finish("expert")

-- In flight the view keeps the diver large and inside the frame, all through an expert's dives and the average
-- player's on the first course: at least 85 pixels high at take-off, as the view turns from the board, and 180 on the
-- whole flight, and 280 on the whole plunge above the water (a view held 1.25 units off gave 86, 123 and 165, a small
-- figure against the sky; one from 2 units 54, 77 and 109). It
-- leaves room along his way for the ring his course passes next: its centre is in the picture in all but one look in a
-- hundred, here and on further seeds, and its edge nearest him in every one (a view that held him level in
-- the middle of the picture lost the ring in one look of twenty, at take-off, under the rings above him, and as he
-- fell towards those below), and keeps him clear of the HUD's panels. And he stands
-- out from what is behind him: his colour lies 22 or more from that of the frame round him (CIE L*a*b*) in nine looks
-- of ten and never under 10, the least being at take-off or against the bunting of the ceiling. With a level view and
-- the town unhazed, the expert flew in front of walls of his own warm middle values for much of each dive, at 17.4 and
-- 7.9. Under the pool's surface the water hides him.
-- After the last dive the view turns from the empty board to the diver, who comes up where he went in and swims out
-- towards it: from the turn's end to the result he is in the picture and large, where the empty pool filled the last
-- seconds of the match.
local SURFACE, FINISH_TURN, SWIM = -0.1, 50, "tav_aqudud_khn_00_11_loop"
local HEAD = "/bone_root/RotCenter/Hips/Spine/Spine1/Neck/Head"
local PANELS = { "UILayoutAqudvn/SpCombo", "UILayoutAqudvn/InputCombo", "UISportsButtonPause/Pause" }
for slot = 1, 4 do PANELS[#PANELS + 1] = "UILayoutAqudvn/Top/Records/Slot" .. slot end
--- The ring that the diver's course passes next, within a ring's reach, in the coming 0.7 s; nil when none.
local function next_ring(flying)
  local rings = {}
  for _, class in ipairs { "AqudvnRing", "AqudvnSpecialRing" } do
    for _, ring in ipairs(inspect_all(class)) do if ring.active then rings[#rings + 1] = ring end end
  end
  local at, speed, gravity = flying.m_BotPosition, flying.m_BotVelocity, flying.m_BotGravity
  for t = 1 / 30, 0.7, 1 / 30 do
    local y, z = at.y + speed.x * t - 0.5 * gravity * t * t, at.z + speed.y * t
    for _, ring in ipairs(rings) do
      if (ring.position.y - y) ^ 2 + (ring.position.z - z) ^ 2 < 0.18 ^ 2 then return ring end
    end
  end
end
local function in_picture(x, y) return x >= 0 and x <= 750 and y >= 0 and y <= 1334 end
--- Whether the ring's centre and its edge nearest the diver are in the picture.
local function ring_shows(ring, flying)
  local at, centre = flying.position, ring.position
  local dy, dz = at.y - centre.y, at.z - centre.z
  local reach = 0.18 / math.max(math.sqrt(dy * dy + dz * dz), 0.18)
  local near = { x = centre.x, y = centre.y + dy * reach, z = centre.z + dz * reach }
  return in_picture(touches.on_screen(centre)), in_picture(touches.on_screen(near))
end
--- The HUD panel that the box lies under by more than a few pixels, or nil.
local function panel_over(box)
  for _, path in ipairs(PANELS) do
    local panel = node(path)
    if panel and panel.active and panel.w and math.abs(panel.x - box.x) * 2 < panel.w + box.w - 8
        and math.abs(panel.y - box.y) * 2 < panel.h + box.h - 8 then
      return path
    end
  end
end
local function mean(list) return list.sum / math.max(list.count, 1) end
for _, skill in ipairs { "expert", "average" } do
  local flight, plunge, contrasts, finishing = { sum = 0, count = 0, least = math.huge }, { sum = 0, count = 0 }, {}, 0
  local rings, rings_seen = 0, 0
  flows.play_match { sport = "Aqudvn", variation = 1, skill = skill, watch = function()
    local flying = diver()
    if flying and flying.m_StateName == "Finish" then
      finishing = finishing + 1
      if finishing < FINISH_TURN then return end
      local head, pose = screen_box(flying.path .. HEAD), node(flying.path)
      assert(head and head.x - head.w / 2 >= 0 and head.x + head.w / 2 <= 750 and head.y - head.h / 2 >= 0 and
        head.y + head.h / 2 <= 1334 and head.h >= 100,
        ("%s: the diver's head is out of the finish's picture, or small, after %d ticks"):format(skill, finishing))
      assert(flying.m_IsFoul or pose.state == SWIM, skill .. ": the diver does not swim out, but " .. tostring(pose.state))
      return
    end
    local state = flying and not flying.m_IsGoal and flying.position.y > SURFACE and flying.m_StateName
    if not (state == "Move" or state == "PreSwoop" or state == "Swoop") then return end
    local box = screen_box(flying.path)
    assert(box and not box.cut, skill .. ": the diver flies out of the picture")
    local over = panel_over(box)
    assert(not over, ("%s: the diver flies under the HUD's %s"):format(skill, tostring(over)))
    if state ~= "Move" then
      plunge.sum, plunge.count = plunge.sum + box.h, plunge.count + 1
      return
    end
    flight.sum, flight.count, flight.least = flight.sum + box.h, flight.count + 1, math.min(flight.least, box.h)
    if flight.count % 6 == 0 then contrasts[#contrasts + 1] = contrast.of(flying.path).delta end
    local ring = next_ring(flying)
    if ring then
      local centre, edge = ring_shows(ring, flying)
      assert(edge, ("%s: the ring ahead is out of the picture"):format(skill))
      rings, rings_seen = rings + 1, rings_seen + (centre and 1 or 0)
    end
  end }
  assert(finishing > 2 * FINISH_TURN, ("%s: the finish was watched for %d ticks"):format(skill, finishing))
  print(("%s: the diver is %.0f pixels high in flight at the least, %.0f on average, %.0f in the plunge; the next " ..
    "ring shows in %d of %d looks"):format(skill, flight.least, mean(flight), mean(plunge), rings_seen, rings))
  assert(flight.count > 0 and flight.least >= 85 and mean(flight) >= 180,
    ("%s: the diver is %.0f pixels high in flight at the least, %.0f on average"):format(skill, flight.least, mean(flight)))
  assert(plunge.count > 0 and mean(plunge) >= 280, ("%s: the diver is %.0f pixels high in the plunge"):format(skill,
    mean(plunge)))
  assert(rings > 0 and rings_seen >= 0.99 * rings,
    ("%s: the ring ahead is in the picture in %d of %d looks"):format(skill, rings_seen, rings))
  table.sort(contrasts)
  local low, tenth = contrasts[1], contrasts[math.ceil(#contrasts / 10)]
  print(("%s: the diver's contrast in flight is %.1f at the least and %.1f at the tenth"):format(skill, low, tenth))
  assert(tenth >= 22 and low >= 10,
    ("%s: the diver stands %.1f from the frame behind him at the tenth, %.1f at the least"):format(skill, tenth, low))
end

-- On further seeds and courses, one look in three: the ring ahead shows its nearer edge in every look, its centre in
-- all but one in a hundred.
local sampled, centred = 0, 0
for _, case in ipairs { { 31, 1 }, { 32, 2 }, { 33, 4 } } do
  reseed(case[1])
  local looks = 0
  flows.play_match { sport = "Aqudvn", variation = case[2], skill = "average", watch = function()
    local flying = diver()
    if not (flying and not flying.m_IsGoal and flying.m_StateName == "Move") then return end
    looks = looks + 1
    local ring = looks % 3 == 0 and next_ring(flying)
    if not ring then return end
    local centre, edge = ring_shows(ring, flying)
    assert(edge, ("seed %d, course %d: the ring ahead is out of the picture"):format(case[1], case[2]))
    sampled, centred = sampled + 1, centred + (centre and 1 or 0)
  end }
end
print(("on further seeds the ring ahead has its centre in the picture in %d of %d looks"):format(centred, sampled))
assert(sampled > 0 and centred >= 0.99 * sampled,
  ("on further seeds the ring ahead has its centre in the picture in %d of %d looks"):format(centred, sampled))

-- The score panel after a dive that nobody taps stands whole for half a second and more, its total come in at full
-- size, before it fades: it closed as soon as it had opened, before its total's entrance, and spent most of its short
-- showing half faded, dark and see-through over the view.
local whole, total_in, showings = 0, false, {}
flows.play_match { sport = "Aqudvn", variation = 0, skill = "expert", watch = function()
  local panel = node "UILayoutAqudvn/Score"
  if not (panel and panel.active) then
    if whole > 0 then showings[#showings + 1] = { whole = whole, total_in = total_in } end
    whole, total_in = 0, false
    return
  end
  local alpha = inspect("CanvasGroup", panel.path).m_Alpha
  local total, content = node "UILayoutAqudvn/Score/Content/Total", node "UILayoutAqudvn/Score/Content"
  if alpha >= 0.99 then
    whole = whole + 1
    total_in = total_in or total.scale.x >= 0.99 * content.scale.x
  end
end }
assert(#showings >= 2, ("the score panel showed %d times"):format(#showings))
for index, showing in ipairs(showings) do
  assert(showing.whole >= 30 and showing.total_in,
    ("the score panel of dive %d stood whole for %d ticks, its total %s"):format(index, showing.whole,
      showing.total_in and "in" or "never in at full size"))
end

event_checks.play_variants {
  sport = "Aqudvn",
  records = function(user) return user.record >= 0 end,
  boss_skill = "expert",
  bosses = function(result) return #result >= 2 end,
}
