-- The trampoline's first stage: the gestures entered on the way down, a long tap among them when a plan of the first
-- level ends with one, told before START, while no list is up yet; the routine's clock, which runs only while a list
-- is open, then the landing's grades, each by the word that its banner shows.
local facts = require "lesson_facts"

--- `InputType` of the plan data: a tap held until it counts.
local LONG_TAP = 5
--- The routine's clock at the top; the list of gestures, and its own time in the top of its card, shown while it is open.
local CLOCK, LIST, LIST_TIME = "UILayoutGymtrn/Top/Timer/Plate/Time", "UILayoutGymtrn/Input", "UILayoutGymtrn/InputTimer/Time"
--- The banner that grades a landing: Perfect, Great, Good or Miss, one of its labels showing.
local GRADE = "UILayoutGymtrn/Evaluation"
--- The banner's words of the four grades.
local PERFECT, GREAT, GOOD, MISS = 901030, 901031, 901032, 901033

--- Needed while the performer waits for a gesture, one that `wanted(expected)` accepts.
local function waiting(wanted)
  return function()
    local performer = inspect "GymtrnPlayer"
    return performer ~= nil and performer.m_IsInputOpen and wanted(performer.m_ExpectedInput)
  end
end

return {
  stage = 401,
  gestures = {
    { name = "gesture", needed = waiting(function(expected) return expected >= 0 end) },
    { name = "long tap", optional = true, needed = waiting(function(expected) return expected == LONG_TAP end) },
    -- How fast: the list's time shows as its first list opens, and from then on the routine's few seconds run.
    { name = "beat the clock", needed = function() return facts.on_screen(LIST_TIME) end },
  },
  cards = {
    [1130] = { teaches = { "gesture", "long tap" },
      shows = { facts.to_come(function() return (facts.placed(LIST)()) end, "gestures shown") } },
    [1135] = { teaches = { "beat the clock" }, shows = { CLOCK, facts.placed(LIST) } },
    -- The banner of the first landing's grade, whichever grade the first list earned, still up at the second take-off;
    -- the card tells each grade by the banner's own word.
    [1131] = { shows = { GRADE, facts.names(PERFECT), facts.names(GREAT), facts.names(GOOD), facts.names(MISS) } },
  },
}
