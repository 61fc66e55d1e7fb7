-- The long jump's first stage: the claps as the crowd warms up; the taps on the run-up's marks and the combo together
-- as the run-up begins; the take-off as the jump is taken.
local facts = require "lesson_facts"

--- `AthljnPlayer`'s state of the last strides to the board.
local FINAL_RUN = 6

local function clapping()
  local organizer = inspect "AthljnWarmUpTimingOrganizer"
  return organizer ~= nil and organizer.m_Playing
end

return {
  stage = 201,
  expected_to_fail = "the combo's card follows the marks' at once as the run-up begins, and the take-off is taught "
    .. "only as the first jump is taken, after the tap that it asks for",
  gestures = {
    { name = "clap", needed = clapping },
    facts.guide("mark tap", "Touch"),
    { name = "take off", needed = function() return (inspect "AthljnPlayer" or {}).m_StateIndex == FINAL_RUN end },
  },
  cards = {
    [1060] = { teaches = { "clap" } },
    [1061] = { teaches = { "mark tap" } },
    [1062] = {},
    [1063] = { teaches = { "take off" } },
  },
  moment = function() return "jumper state " .. tostring((inspect "AthljnPlayer" or {}).m_StateIndex) end,
}
