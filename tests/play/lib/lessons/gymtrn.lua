-- The trampoline's first stage: the gestures entered on the way down, a long tap among them when a plan of the first
-- level ends with one, then the landing's grades.

--- `InputType` of the plan data: a tap held until it counts.
local LONG_TAP = 5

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
  },
  cards = {
    [1130] = { teaches = { "gesture", "long tap" } },
    [1131] = { shows = { "UILayoutGymtrn/Evaluation/Content/Good/Label" } },
  },
}
