-- The long jump's first stage: the claps as the crowd warms up; the taps on the run-up's marks and the take-off on one
-- card as the run-up begins; the combo as the jump is taken, where it boosts it.
local facts = require "lesson_facts"

--- `AthljnPlayer`'s state of the last strides to the board.
local FINAL_RUN = 6

local function clapping()
  local organizer = inspect "AthljnWarmUpTimingOrganizer"
  return organizer ~= nil and organizer.m_Playing
end

return {
  stage = 201,
  gestures = {
    { name = "clap", needed = clapping },
    facts.guide("mark tap", "Touch"),
    { name = "take off", needed = function() return (inspect "AthljnPlayer" or {}).m_StateIndex == FINAL_RUN end },
  },
  cards = {
    [1060] = { teaches = { "clap" } },
    [1061] = { teaches = { "mark tap", "take off" } },
    [1063] = {},
  },
  moment = function() return "jumper state " .. tostring((inspect "AthljnPlayer" or {}).m_StateIndex) end,
}
