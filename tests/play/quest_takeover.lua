-- The quests' bots take over a quest that someone else has half played, at any moment of a turn, and play it on to its
-- result: they read where the play stands from the board, not from their own moves.
local flows, quests = require "flows", require "quests"

local MEMORY, LOCK, CRANE = 104, 308, 304

--- Waits for `ready`, tapping away the lesson that a first play opens on the way.
local function until_ready(ready, what)
  return wait_for(function()
    if quest().tutorial then quests.close_tutorial() end
    return quest().playing and ready()
  end, 30, what)
end

local function open_quest(id)
  wait_for(function() return not select(2, sequence()) end, 60, "the screen to open")
  boot_quest { quest = id, level = 0 }
  quests.wait_for_quest()
end

-- The memory cards: face-down cards on the board by their pictures, which the test may read, as a bot may.
local function face_down()
  until_ready(function() return quest().state == "SelectCard" end, "the first turn")
  local by_pair, list = {}, {}
  for _, card in ipairs(inspect_all "UICard") do
    local at = node(card.path)
    if card.path:find "/Board/" and at and at.active and card.m_IsBack then
      local each = { x = at.x, y = at.y, pair = card.m_ShownPairId }
      list[#list + 1] = each
      by_pair[each.pair] = by_pair[each.pair] or {}
      table.insert(by_pair[each.pair], each)
    end
  end
  return list, by_pair
end

local function turn(card)
  tap(card.x, card.y)
  wait(0.4)
end

local function found_pair()
  local list, by_pair = face_down()
  local pair = by_pair[list[1].pair]
  turn(pair[1])
  turn(pair[2])
end

local function missed_pair()
  local list = face_down()
  local other
  for _, card in ipairs(list) do
    if card.pair ~= list[1].pair then other = card end
  end
  turn(list[1])
  tap(other.x, other.y)
  step(5)
end

-- The lock: its keypad, the example's lit panel and the verdict.
local function lock() return inspect "UIQuestElectronicLockLayoutController" end
local function lit()
  for _, panel in ipairs(inspect_all "UIPanelController") do
    local light = inspect("CanvasGroup", panel.path .. "/Light")
    if node(panel.path .. "/Light/Example").active and light.m_Alpha > 0.5 then return panel end
  end
end
local function answering() return inspect("CanvasGroup", lock().path .. "/Device/Keypad/Panels").m_BlocksRaycasts end

local function during_example()
  until_ready(function() return quest().state == "PlayPanelLock" and lit() end, "the example")
end

--- One touch of the answer, right or wrong as chance has it, the rest left to the bot.
local function answer_begun()
  during_example()
  wait_for(answering, 30, "the answer")
  local panel = node(inspect_all("UIPanelController")[math.random(9)].path)
  tap(panel.x, panel.y)
  step()
end

local function during_verdict()
  answer_begun()
  wait_for(function()
    return node(lock().path .. "/Device/Result").active or quest().state ~= "PlayPanelLock"
  end, 30, "the verdict")
end

-- The crane: the carriage sent across, the Forward button left to the bot.
local function carriage_across()
  until_ready(function() return quest().state == "CraneMoveRight" end, "a crane play")
  local right
  for _, entry in ipairs(ui()) do
    if entry.path:find "Buttons/Right/Button$" then right = entry end
  end
  touch(0, right.x, right.y)
  wait(0.5)
  release(0)
  until_ready(function() return quest().state == "CraneMoveForward" end, "the side view")
end

local CASES = {
  { MEMORY, "a card turned", function() turn(face_down()[1]) end },
  { MEMORY, "a pair found", found_pair },
  { MEMORY, "a miss turning back", missed_pair },
  { MEMORY, "an item presented", function() found_pair() found_pair() step(20) end },
  { LOCK, "during the example", during_example },
  { LOCK, "during the answer", answer_begun },
  { LOCK, "during the verdict", during_verdict },
  { CRANE, "the carriage across", carriage_across },
}

flows.to_title()
for _, case in ipairs(CASES) do
  local id, moment, prepare = table.unpack(case)
  open_quest(id)
  prepare()
  local result = quests.finish("expert")
  print(("quest %d taken over at %s: %s"):format(id, moment, result.success and "won" or "lost"))
end
