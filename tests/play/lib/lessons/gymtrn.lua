-- The trampoline's first stage: the gestures entered on the way down, then the landing's grades.
return {
  stage = 401,
  gestures = {
    { name = "gesture", needed = function()
      local performer = inspect "GymtrnPlayer"
      return performer ~= nil and performer.m_IsInputOpen and performer.m_ExpectedInput >= 0
    end },
  },
  cards = {
    [1130] = { teaches = { "gesture" } },
    [1131] = { shows = { "UILayoutGymtrn/Evaluation/Content/Good/Label" } },
  },
}
