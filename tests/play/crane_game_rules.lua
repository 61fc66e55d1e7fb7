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
-- with her bubble beside her face; Squonk and Glimbo side by side, Squonk a step behind, their bubble just right of
-- the pair. Each of the pair fills its frame: what is drawn in it, with the machine and the room hidden, reaches at
-- least nine tenths of its height, and the two stand over 230 pixels high together, where their pictures once stood
-- 190 high in frames of 290 with the upper third bare; and nothing of them comes within 30 pixels of either button,
-- where Glimbo's raised glove once came within 22 of Forward.
local hosts = require "hosts"
local SCREEN = 1334 / 1136
local host_looks, pair_looks, pair_apart = 0, 0, math.huge

--- What the HUD draws in `box` (a node's) with the 3D scene hidden: the lowest and highest rows that show something, and
--- the least distance in pixels from what shows to the edge of each round button of `buttons` (node boxes).
local function drawn(box, buttons)
  local seen = screen_pixels({ x = box.x, y = box.y, w = box.w, h = box.h }, "QuestCraneGame01")
  local r0, g0, b0 = seen.behind:byte(1, 3)
  local left, bottom = box.x - box.w / 2, box.y - box.h / 2
  local low, high, nearest = nil, nil, math.huge
  for y = 0, seen.h - 1 do
    for x = 0, seen.w - 1, 2 do
      local at = (y * seen.w + x) * 3 + 1
      local r, g, b = seen.behind:byte(at, at + 2)
      if math.abs(r - r0) + math.abs(g - g0) + math.abs(b - b0) > 60 then
        low, high = low or y, y
        for _, button in ipairs(buttons) do
          nearest = math.min(nearest, math.sqrt((left + x - button.x) ^ 2 + (bottom + y - button.y) ^ 2) - button.w / 2)
        end
      end
    end
  end
  return low, high, nearest
end

local function look_at_pair(pair)
  local bottom, top = math.huge, -math.huge
  local buttons = { node(LAYOUT .. "Buttons/Forward/Button"), node(LAYOUT .. "Buttons/Right/Button") }
  for _, name in ipairs { "Squonk", "Glimbo" } do
    local frame = node(LAYOUT .. "Hosts/SquonkAndGlimbo/" .. name .. "/Figure")
    local low, high, apart = drawn(frame, buttons)
    assert(apart >= 30, ("%s comes within %.0f pixels of a button"):format(name, apart))
    pair_apart = math.min(pair_apart, apart)
    assert(low and high - low + 1 >= 0.9 * frame.h, ("%s fills %.0f of its frame's %.0f pixels"):format(name,
      low and high - low + 1 or 0, frame.h))
    local base = frame.y - frame.h / 2
    bottom, top = math.min(bottom, base + low), math.max(top, base + high)
  end
  assert(top - bottom >= 230, ("the pair stand %.0f pixels high"):format(top - bottom))
  pair_looks = pair_looks + 1
end

--- The hue of a pixel in degrees and its saturation and value, 0 to 1.
local function hsv(r, g, b)
  local high, low = math.max(r, g, b), math.min(r, g, b)
  local span = high - low
  if span == 0 then return 0, 0, high / 255 end
  local hue
  if high == r then hue = ((g - b) / span) % 6 elseif high == g then hue = (b - r) / span + 2 else hue = (r - g) / span + 4 end
  return hue * 60, span / high, high / 255
end

--- From the front as a row's first play begins, the heap of toys covers the velvet under it: under a sixth of the field
--- shows bare blue, where flat painted domes left a fifth to a quarter of it. What the heap itself draws (the field's
--- pixels that change when it is hidden, less the velvet) is of many colours, eight or more hues of a twelfth of the
--- wheel each holding a thirtieth of it, and hardly any of it is the prizes' coral, mint or white, so that a prize
--- stands out: the domes, of one size in seven colours, among them a mint, a salmon and a cream, showed six hues and
--- 12% of it in the prizes' colours.
local velvet_seen, heap_seen = {}, {}
local function look_at_heap(row)
  local box = screen_box "Field"
  local seen, velvet = screen_pixels(box, "Field"), 0
  local heap, hues, prizes = 0, {}, 0
  for at = 1, #seen.rgb, 3 do
    local r, g, b = seen.rgb:byte(at, at + 2)
    local r0, g0, b0 = seen.behind:byte(at, at + 2)
    if b > r + 90 and b > g + 50 then
      velvet = velvet + 1
    elseif math.abs(r - r0) + math.abs(g - g0) + math.abs(b - b0) > 40 then
      heap = heap + 1
      local hue, saturation, value = hsv(r, g, b)
      if saturation > 0.25 then hues[hue // 30] = (hues[hue // 30] or 0) + 1 end
      local coral, mint = (hue < 12 or hue >= 350) and saturation > 0.45, hue >= 150 and hue < 185 and saturation > 0.15
      if coral or mint or (saturation < 0.1 and value > 0.85) then prizes = prizes + 1 end
    end
  end
  local share = velvet / (seen.w * seen.h)
  assert(share < 1 / 6, ("%d: %.0f%% of the prize field is bare velvet"):format(row, share * 100))
  velvet_seen[row] = share
  local many = 0
  for _, count in pairs(hues) do many = many + (count >= heap / 30 and 1 or 0) end
  assert(heap > 0 and many >= 8 and prizes < heap / 50,
    ("%d: the heap shows %d hues, %.1f%% of it in the prizes' colours"):format(row, many, 100 * prizes / math.max(heap, 1)))
  heap_seen[row] = ("%d hues, %.1f%% in the prizes' colours"):format(many, 100 * prizes / heap)
end

local function watch_hosts(row)
  local ticks = 0
  return function()
    watch_clear()
    if node(LAYOUT .. "Productions").active or node(LAYOUT .. "Informations").active then return end
    local now = quest()
    ticks = ticks + 1
    if not velvet_seen[row] and now and now.state == "CraneMoveRight" and ticks > 30 then look_at_heap(row) end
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
    hosts.look(LAYOUT .. "Hosts/SquonkAndGlimbo/Squonk/Figure", { tallest = 200, foot = 44 * SCREEN })
    hosts.look(LAYOUT .. "Hosts/SquonkAndGlimbo/Glimbo/Figure", { tallest = 200 })
    if host_looks % 200 == 0 then look_at_pair(pair) end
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
assert(pair_looks > 5, "the pair's pictures were looked at")
assert(velvet_seen[304] and velvet_seen[604], "the heap was looked at in both rows")
print(("bare velvet %.0f%% and %.0f%% of the field; the pair looked at %d times, %.0f pixels from the buttons at the least")
  :format(velvet_seen[304] * 100, velvet_seen[604] * 100, pair_looks, pair_apart))
print(("the heap: %s; %s"):format(heap_seen[304], heap_seen[604]))
assert(#hosts.faults == 0, table.concat(hosts.faults, "\n"))
