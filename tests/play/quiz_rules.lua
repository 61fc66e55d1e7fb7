-- The quiz as a player reads it: while the tick or the cross shows after an answer, it covers neither the question,
-- its picture nor any answer, so that the player sees which answer was right; "Start!" and each question's number
-- stand in the middle of the question card. Both rows are played, the second with all three kinds of question (flags
-- and faces as well as the town's people), and once by a player who lets the clock run out. The quizmaster presents
-- the question: she stands on the card's top edge, taller than the card, clear of every text on the screen, and leaps
-- at a right answer and slumps at a miss while its mark shows. The clock stands on a paper card, not on the town
-- behind it. The answers stand in the middle of the room between the card and the screen's foot, and two, three or
-- four fill most of it, so that no empty stretch of pier is left above or under them.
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
local POSES = { Correct = "Right", Incorrect = "Wrong" }
local hosted = 0
--- The quizmaster's pose shown: the one that answers the mark, or at ease with none; she is taller than the card, on
--- its top edge, and covers no text: neither the question, the answers, her line, the counters nor the clock.
local function host(layout, shown_mark)
  local card, figure = node(layout.path .. "/QuestionWindow"), node(layout.path .. "/Host/Figure")
  if not (card and card.w and figure and figure.w) then return end
  hosted = hosted + 1
  local want = shown_mark and POSES[shown_mark] or "Idle"
  for _, pose in ipairs { "Idle", "Right", "Wrong" } do
    local each = node(layout.path .. "/Host/Figure/" .. pose)
    if each and each.active ~= (pose == want) then
      faults[#faults + 1] = ("the quizmaster %s %s with %s"):format(each.active and "shows" or "hides", pose, shown_mark or "no mark")
    end
  end
  if figure.h < 1.1 * card.h then
    faults[#faults + 1] = ("the quizmaster is %.0f high beside a card of %.0f"):format(figure.h, card.h)
  end
  local feet, top = figure.y - figure.h / 2, card.y + card.h / 2  -- y grows upwards
  if math.abs(feet - top) > 0.1 * card.h then
    faults[#faults + 1] = ("the quizmaster's feet at %.0f, the card's top at %.0f"):format(feet, top)
  end
  for _, entry in ipairs(ui()) do
    if entry.text ~= "" and entry.path:find(layout.path, 1, true) and overlap(figure, entry) then
      faults[#faults + 1] = ("the quizmaster over %q"):format(entry.text)
    end
  end
end

local answers_seen = {}
--- The answers shown, as a group: in the middle of the room under the card, and filling most of it however many
--- show. Each count of answers is looked at once, when its buttons have settled.
local function answers(layout)
  local card, shown, top, foot = node(layout.path .. "/QuestionWindow"), 0, -math.huge, math.huge
  for i = 1, 4 do
    local choice = node(layout.path .. "/Answers/Choice" .. i)
    if choice and choice.active and choice.w then
      shown, top, foot = shown + 1, math.max(top, choice.y + choice.h / 2), math.min(foot, choice.y - choice.h / 2)
    end
  end
  if shown == 0 or answers_seen[shown] or not (card and card.w) or quest().state ~= "Answer" then return end
  answers_seen[shown] = true
  local room = card.y - card.h / 2
  local off = (top + foot) / 2 - room / 2
  if math.abs(off) > 0.04 * room then
    faults[#faults + 1] = ("%d answers stand %.0f px off the middle of the room under the card"):format(shown, off)
  end
  if top - foot < 0.85 * room then
    faults[#faults + 1] = ("%d answers fill %.0f px of the %.0f under the card"):format(shown, top - foot, room)
  end
end

local clock_paper
--- Once, while the clock runs: the share of its box drawn in the paper colour.
local function clock(layout)
  if clock_paper then return end
  local seconds, box = node(layout.path .. "/Timer/Seconds"), node(layout.path .. "/Timer")
  if not (seconds and seconds.active and box and box.w) then return end
  local shot, paper = screen_pixels { x = box.x, y = box.y, w = box.w, h = box.h }, 0
  for at = 1, #shot.rgb, 3 do
    local r, g, b = shot.rgb:byte(at, at + 2)
    if math.abs(r - 255) <= 15 and math.abs(g - 248) <= 15 and math.abs(b - 236) <= 15 then paper = paper + 1 end
  end
  clock_paper = paper / (shot.w * shot.h)
end

--- After each tick: the box of the mark shown, at its full size whatever its pop, against the texts.
local function watch()
  local layout = inspect "UIQuestQuizLayoutController"
  if not layout then return end
  announcements(layout)
  local result = node(layout.path .. "/Result")
  local shown_mark
  for kind in pairs(marks) do
    local mark = node(layout.path .. "/Result/" .. kind)
    if result and result.active and mark and mark.active and mark.w then
      shown_mark = kind
      marks[kind] = marks[kind] + 1
      for _, text in ipairs(readable(layout)) do
        if overlap(mark, text) then faults[#faults + 1] = ("the %s mark over %q (%s)"):format(kind, text.text, text.path) end
      end
    end
  end
  host(layout, shown_mark)
  answers(layout)
  clock(layout)
end

require("flows").to_home()
reseed(7)
quests.play { quest = 204, level = 0, skill = "expert", watch = watch }
reseed(8)
quests.play { quest = 412, level = 1, skill = "expert", watch = watch }
-- The easiest level shows two answers.
quests.play { quest = 204, level = 2, skill = "expert", watch = watch }
-- One who lets the clock run out sees the cross.
quests.play { quest = 412, level = 1, skill = "idle", watch = watch }
assert(marks.Correct > 0 and marks.Incorrect > 0, ("marks seen: %d right, %d wrong"):format(marks.Correct, marks.Incorrect))
assert(announced > 0, "no announcement was seen")
assert(hosted > 0, "the quizmaster was never seen")
assert(answers_seen[2] and answers_seen[3] and answers_seen[4], "two, three and four answers were not all seen")
assert(clock_paper and clock_paper > 0.35, ("the clock's box is %s paper"):format(tostring(clock_paper)))
assert(#faults == 0, #faults .. " ticks with a text covered or out of place, the first: " .. tostring(faults[1]))
