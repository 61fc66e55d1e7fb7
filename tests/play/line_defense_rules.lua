-- The line defence by touch: a tap jumps the defender to the nearest lane at once, a short touch does not charge, a
-- long hold charges and a lift after the charge fires the special, a pause stops every robot and every hit, and the
-- pause window retries and retires. First it holds the look: the defender and the robots large, every lane on the
-- screen.
local flows = require "flows"
local quests = require "quests"
local covering = require "covering"

flows.to_home()

--- Boots the quest, unless a retry is opening it already, and waits for the play.
local function open_quest(level, retried)
  if not retried then boot_quest { quest = 409, level = level } end
  -- The lesson of a quest not yet cleared shows at the start of each attempt.
  local calm = 0
  return wait_for(function()
    local q = quest()
    if q and q.tutorial then quests.close_tutorial() end
    calm = q and q.state == "Play" and not q.tutorial and calm + 1 or 0
    return calm > 30 and q
  end, 60, "the play")
end

local function player() return node(inspect("QuestLineDefense::PlayerCharacter").path) end
local function lane() return inspect("QuestLineDefense::PlayerCharacter").m_LaneId end
local function lane_point(name)
  local to = node(name .. "To")
  return to.x, to.y + 80
end
local function lives()
  for _, entry in ipairs(ui()) do
    if entry.path:find("Lives/Count$") then return tonumber(entry.text) end
  end
end
--- A button of the pause window.
local function press(name)
  tap(wait_for(function()
    for _, entry in ipairs(ui()) do
      if entry.clickable and entry.path:find("UIWindowPause") and entry.path:sub(-#name) == name then return entry end
    end
  end, 5, name))
end
--- Where each robot on the field stands, by name.
local function robots()
  local at = {}
  for _, enemy in ipairs(inspect_all("QuestLineDefense::EnemyCharacter")) do
    local n = node(enemy.path)
    if n.active and enemy.m_HitPoint > 0 then at[enemy.path] = n.position.z end
  end
  return at
end

open_quest(0)
assert(lane() == 1, "the defender starts in the centre lane")
-- A quest not yet cleared shows the touch guide once play has begun, and hides it 3.6 s later.
local guide = "UIQuestLineDefenseLayout/Guide"
assert(node(guide).active, "the touch guide shows in tutorial mode")
wait(3.6)
assert(not node(guide).active, "the touch guide hides again")

-- The defender is the hero of the picture: over 200 px tall (of 1334) and whole on the screen, above its bottom edge,
-- with both outer lanes' ends at the line inside its sides, so that every lane he may jump to shows.
local hero = screen_box(inspect("QuestLineDefense::PlayerCharacter").path)
print(("the defender: %.0f px tall, his feet %.0f px up"):format(hero.h, hero.y - hero.h / 2))
assert(hero.h >= 200, ("the defender is only %.0f px tall"):format(hero.h))
assert(hero.y - hero.h / 2 > 40, "the defender's feet stand at the screen's bottom edge")
local function outer_lanes_show(when)
  for _, name in ipairs { "Left", "Right" } do
    local x = node(name .. "To").x
    assert(x > 30 and x < 720, ("%s the %s lane's end at the line stands at %.0f px, off the screen's side"):format(when,
      name, x))
  end
end
outer_lanes_show "in play"

-- A robot reads from where it comes in: just through the gate it is drawn at least 130 px tall, not a speck under the
-- HUD, and no taller than it is in the last third of its lane, where it stands over 150 px.
local function robot_heights()
  local far, near
  for _, enemy in ipairs(inspect_all("QuestLineDefense::EnemyCharacter")) do
    local at, box = node(enemy.path), screen_box(enemy.path)
    if at and at.active and box then
      if at.position.z > 1.15 then far = math.max(far or 0, box.h) end
      if at.position.z < -0.3 then near = math.max(near or 0, box.h) end
    end
  end
  return far, near
end
local far = wait_for(function() return (robot_heights()) end, 20, "a robot just through the gate")
print(("a robot just through the gate: %.0f px tall"):format(far))
assert(far >= 130, ("a robot just through the gate is only %.0f px tall"):format(far))
local near = wait_for(function() return select(2, robot_heights()) end, 30, "a robot near the line")
print(("a robot near the line: %.0f px tall"):format(near))
assert(near >= far, "a robot grows as it comes nearer")
assert(near >= 150, ("a robot near the line is only %.0f px tall"):format(near))

-- The gate that the robots come through shows whole: its beam's top stands under the HUD's top cards.
local cards_bottom
for _, entry in ipairs(ui()) do
  if entry.path:find("UIQuestLineDefenseLayout/Hud/", 1, true) then
    cards_bottom = math.min(cards_bottom or math.huge, entry.y - entry.h / 2)
  end
end
local gate = node "GateTop"
print(("the gate's beam: its top at %.0f px, the HUD's cards down to %.0f px"):format(gate.y, cards_bottom))
assert(gate.y < cards_bottom, ("the gate's beam reaches %.0f px up behind the HUD's top cards"):format(gate.y - cards_bottom))

-- A tap on a lane moves the defender there in the tick the finger lands, and plays the move sound once.
sounds()
local x, y = lane_point("Left")
touch(0, x, y)
step()
assert(lane() == 0, "a touch on the left lane jumps there at once")
release(0)
step()
local box = screen_box(inspect("QuestLineDefense::PlayerCharacter").path)
assert(box.x - box.w / 2 > 0, "the defender in the left lane stands partly off the screen")
local cues = table.concat(sounds(), " ")
assert(cues:find("MOVE_PLAYER"), "the move sound plays: " .. cues)
-- A touch on the lane the defender holds does nothing.
tap(x, y)
step()
assert(lane() == 0)
assert(not table.concat(sounds(), " "):find("MOVE_PLAYER"), "no move sound for the lane already held")

-- A short touch never charges; a long hold does, and a lift after the charge fires the special.
tap(lane_point("Center"))
step(2)
assert(player().state ~= "Charging", "a tap does not charge")
x, y = lane_point("Center")
touch(0, x, y)
wait(0.3)
assert(player().state == "Charging", "a held finger charges: " .. tostring(player().state))
wait(0.7)
outer_lanes_show "while the charge closes in,"
release(0)
step(2)
assert(player().state == "ChargeAttack", "a lift after the charge fires the special: " .. tostring(player().state))
-- The slam bursts ahead of Brugo, behind him as the camera sees it, so that its smoke leaves him to be seen: it hides
-- under a quarter of him on every third tick of its first half second.
local slam, most = "ef_quest_chr_spattack_brugo00", 0
for tick = 1, 30 do
  step()
  if tick % 3 == 0 then most = math.max(most, node(slam) and covering.share(player().path, slam) or 0) end
end
print(("the slam hides at most %.0f%% of Brugo"):format(most * 100))
assert(most < 0.25, ("the slam's smoke hides %.0f%% of Brugo"):format(most * 100))
-- A lift before the charge is full cancels it.
wait_for(function() return player().state ~= "ChargeAttack" end, 5, "the special to end")
touch(0, x, y)
wait(0.3)
release(0)
step(2)
assert(player().state ~= "ChargeAttack" and player().state ~= "Charging", "an early lift cancels the charge")

-- A pause holds every robot where it is and takes no life, however long it lasts.
wait_for(function() return next(robots()) ~= nil end, 20, "a robot on the field")
tap("UIButtonPause/Pause")
wait_for(function() return quest().paused end, 5, "the pause")
local before, lives_before = robots(), lives()
wait(4)
for name, z in pairs(robots()) do
  assert(before[name] and math.abs(before[name] - z) < 1e-6, "a robot moved in the pause: " .. name)
end
assert(lives() == lives_before, "a life was lost in the pause")

-- The pause window retries at the same level, and then retires to the map.
press("Retry")
wait_for(function() return select(2, sequence()) end, 10, "the retry")
local q = open_quest(0, true)
assert(q.level == 0, "a retry from the pause keeps the level")
tap("UIButtonPause/Pause")
wait_for(function() return quest().paused end, 5, "the pause")
wait(1)
press("Retire")
wait_for(function() return sequence() == "HomeSequence" and not select(2, sequence()) end, 30, "the map")
