-- The quiz bot. It reads the question and the answers as they show, and knows the answer as its skill allows; when it
-- does not, it guesses. "idle" never answers and lets the time run out, "average" knows about seven answers in ten and
-- takes a few seconds, "expert" knows them all.
local SKILLS = {
  idle = { knows = 0, answers = false, think = { 1, 1 } },
  average = { knows = 0.72, answers = true, think = { 1.6, 3.6 } },
  expert = { knows = 1, answers = true, think = { 0.8, 1.6 } },
}

--- The answers shown. The right one is the row's first answer, id 0: the bot reads it only to decide what it knows, as a
--- player would from memory.
local function choices()
  local list = {}
  for _, choice in ipairs(inspect_all("UIQuestQuizChoiceController")) do
    local at = node(choice.path)
    if at.active and choice.m_Data then
      list[#list + 1] = { path = choice.path, x = at.x, y = at.y, right = choice.m_Data.id == 0 }
    end
  end
  return list
end

return function(skill)
  local s = assert(SKILLS[skill], skill)
  while quest() and not quest().result do
    wait_for(function() local q = quest(); return not q or q.result or q.state == "Answer" end, 60, "a question")
    local q = quest()
    if not q or q.result then return end
    if s.answers then
      wait(s.think[1] + math.random() * (s.think[2] - s.think[1]))
      local shown = choices()
      local pick
      if math.random() < s.knows then
        for _, choice in ipairs(shown) do if choice.right then pick = choice end end
      end
      pick = pick or shown[math.random(#shown)]
      if pick and quest().state == "Answer" then tap(pick.x, pick.y) end
    end
    wait_for(function() local now = quest(); return not now or now.result or now.state ~= "Answer" end, 60, "the answer")
  end
end
