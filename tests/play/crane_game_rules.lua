-- The crane game by touches: a hold of Right and one of Forward put the claw over the middle Pellow; the claw drops,
-- closes, lifts, comes home and opens over the outlet. The Pellow is produced by name, the play is counted, and at
-- the easiest level the one genuine prize wins.
local flows = require "flows"
local quests = require "quests"

flows.to_home()
boot_quest { quest = 304, level = 2 }
quests.wait_for_quest()

local function button(name)
  for _, entry in ipairs(ui()) do
    if entry.path:find("Buttons/" .. name .. "/Button$") then return entry end
  end
end
local function hold(name, seconds)
  local entry = wait_for(function()
    if quest().tutorial then quests.close_tutorial() end
    local found = button(name)
    return found and found.clickable and found
  end, 60, name .. " to be usable")
  touch(0, entry.x, entry.y)
  wait(seconds)
  release(0)
end

wait_for(function()
  if quest().tutorial then quests.close_tutorial() end
  return quest().state == "CraneMoveRight"
end, 60, "the first play")
assert(not button("Forward").clickable, "Forward waits for the side view")
-- Home is (0.225, 0.225) and the carriage travels 0.12 a second: both holds reach the middle.
hold("Right", 0.225 / 0.12)
wait_for(function() return quest().state == "CraneMoveForward" end, 5, "the side view")
hold("Forward", 0.225 / 0.12)
wait_for(function() return quest().state == "ProductionFinish" end, 30, "the end of the play")
local function label(suffix)
  for _, entry in ipairs(ui()) do
    if entry.path:find(suffix .. "$") then return entry.text end
  end
end
local name = wait_for(function()
  local text = label("ProduceCharacter/Content/Panel/Name")
  return text and text ~= "" and text
end, 10, "the production's name")
assert(name == "Pellow", name)
assert(label("Top/Plays/Count") == "7", "one play of eight is used")
wait_for(function() return quest().result end, 20, "the result")
assert(quest().result == "success", "one genuine prize wins the easiest level")
quests.leave()

-- Nothing of the HUD or the hosts covers the prize field or the claw, at any moment of a play, from the front, from
-- either side or turning between them, for either row's hosts and bubbles; the production and the opening panel play
-- over the machine on purpose.
local LAYOUT = "UIQuestCraneGameLayout/"
local PARTS = { "Top/Plays", "Top/Prizes", "Hosts/Lisse/Figure", "Hosts/SquonkAndGlimbo/Squonk/Figure",
  "Hosts/SquonkAndGlimbo/Glimbo/Figure", "Hosts/BubbleLisse", "Hosts/BubbleSquonk", "Hosts/BubbleGlimbo",
  "Buttons/Forward", "Buttons/Right", "Arrows/UISportsShotrnSimulateLineNode" }
local function apart(a, b) return math.abs(a.x - b.x) * 2 >= a.w + b.w or math.abs(a.y - b.y) * 2 >= a.h + b.h end
local looks = 0
local function watch_clear()
  local now = quest()
  if not now or not now.state or now.tutorial or node(LAYOUT .. "Productions").active
      or node(LAYOUT .. "Informations").active then
    return
  end
  local crane = inspect "QuestCraneGame::Stage::CraneController"
  local aims = { field = screen_box "Field", claw = screen_box(crane.path .. "/Carriage/Claw"),
    carriage = screen_box(crane.path .. "/Carriage/Body") }
  looks = looks + 1
  for _, part in ipairs(PARTS) do
    local seen = node(LAYOUT .. part)
    for name, box in pairs(seen and seen.active and aims or {}) do
      assert(apart(seen, box), ("%s (y %.0f, %.0f high) covers the %s (y %.0f, %.0f high) in %s"):format(part,
        seen.y, seen.h, name, box.y, box.h, now.state))
    end
  end
end
-- The hosts stand large on the screen's foot, as the other quests' hosts do: Lisse over 400 of the screen's 1334 high
-- with her bubble beside her face; Squonk and Glimbo each over 260, their bubble just right of the pair.
local hosts = require "hosts"
local host_looks = 0
local function watch_hosts(row)
  return function()
    watch_clear()
    if node(LAYOUT .. "Productions").active or node(LAYOUT .. "Informations").active then return end
    if row == 304 then
      local bubble = node(LAYOUT .. "Hosts/BubbleLisse")
      if bubble and bubble.active then
        host_looks = host_looks + 1
        hosts.look(LAYOUT .. "Hosts/Lisse/Figure", { tallest = 400, bubble = LAYOUT .. "Hosts/BubbleLisse" })
      end
      return
    end
    local pair = node(LAYOUT .. "Hosts/SquonkAndGlimbo")
    if not (pair and pair.active and pair.w) then return end
    host_looks = host_looks + 1
    for _, name in ipairs { "Squonk", "Glimbo" } do
      hosts.look(LAYOUT .. "Hosts/SquonkAndGlimbo/" .. name .. "/Figure", { tallest = 260 })
    end
    for _, name in ipairs { "BubbleSquonk", "BubbleGlimbo" } do
      local bubble = node(LAYOUT .. "Hosts/" .. name)
      if bubble and bubble.active then
        local gap = (bubble.x - bubble.w / 2) - (pair.x + pair.w / 2)
        assert(gap >= 0 and gap < 40, ("%s stands %.0f px from the pair"):format(name, gap))
      end
    end
  end
end
for _, row in ipairs { 304, 604 } do
  flows.play_quest { quest = row, level = 0, skill = "expert", watch = watch_hosts(row) }
end
assert(looks > 1000, "the plays were watched")
assert(host_looks > 1000, "the hosts were watched")
assert(#hosts.faults == 0, table.concat(hosts.faults, "\n"))
