-- The quiz as a player reads it: while the tick or the cross shows after an answer, it covers neither the question,
-- its picture nor any answer, so that the player sees which answer was right; "Start!" and each question's number
-- stand in the middle of the question card. Both rows are played, the second with all three kinds of question (flags
-- and faces as well as the town's people), and once by a player who lets the clock run out.
local quests = require "quests"

local function overlap(a, b)
  return math.abs(a.x - b.x) * 2 < a.w + b.w and math.abs(a.y - b.y) * 2 < a.h + b.h
end

--- What the mark must leave clear: the question of the layout shown, its picture, and every answer.
local function readable(layout)
  local list = {}
  for _, entry in ipairs(ui()) do
    if entry.text ~= "" and (entry.path:find("/QuestionWindow/", 1, true) or entry.path:find("/Answers/Choice", 1, true)) then
      list[#list + 1] = entry
    end
  end
  for _, picture in ipairs { "Flag/Picture", "Character/Picture" } do
    local shown = node(layout.path .. "/QuestionWindow/" .. picture)
    if shown and shown.active and node(layout.path .. "/QuestionWindow/" .. picture:match "^%a+").active then
      list[#list + 1] = { text = picture, path = shown.path, x = shown.x, y = shown.y, w = shown.w, h = shown.h }
    end
  end
  return list
end

local marks, faults, announced = { Correct = 0, Incorrect = 0 }, {}, 0
--- "Start!" and "Question 3" stand in the middle of the question card, not across its lower edge.
local function announcements(layout)
  local card = node(layout.path .. "/QuestionWindow")
  for _, entry in ipairs(ui()) do
    if entry.text ~= "" and entry.path:find("/Announces/", 1, true) and card and card.w then
      announced = announced + 1
      if math.abs(entry.x - card.x) > 10 or math.abs(entry.y - card.y) * 2 > card.h - entry.h then
        faults[#faults + 1] = ("%q stands off the question card (at %.0f, %.0f; the card at %.0f, %.0f)"):format(entry.text,
          entry.x, entry.y, card.x, card.y)
      end
    end
  end
end
--- After each tick: the box of the mark shown, at its full size whatever its pop, against the texts.
local function watch()
  local layout = inspect "UIQuestQuizLayoutController"
  if not layout then return end
  announcements(layout)
  local result = node(layout.path .. "/Result")
  if not (result and result.active) then return end
  for kind in pairs(marks) do
    local mark = node(layout.path .. "/Result/" .. kind)
    if mark and mark.active and mark.w then
      marks[kind] = marks[kind] + 1
      for _, text in ipairs(readable(layout)) do
        if overlap(mark, text) then faults[#faults + 1] = ("the %s mark over %q (%s)"):format(kind, text.text, text.path) end
      end
    end
  end
end

require("flows").to_home()
reseed(7)
quests.play { quest = 204, level = 0, skill = "expert", watch = watch }
reseed(8)
quests.play { quest = 412, level = 1, skill = "expert", watch = watch }
-- One who lets the clock run out sees the cross.
quests.play { quest = 412, level = 1, skill = "idle", watch = watch }
assert(marks.Correct > 0 and marks.Incorrect > 0, ("marks seen: %d right, %d wrong"):format(marks.Correct, marks.Incorrect))
assert(announced > 0, "no announcement was seen")
assert(#faults == 0, #faults .. " ticks with a text covered or out of place, the first: " .. tostring(faults[1]))
