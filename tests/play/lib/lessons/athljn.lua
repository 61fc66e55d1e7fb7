-- The long jump's first stage: the claps while the crowd warms up, the combo as its counter first shows, the taps on
-- the run-up's marks, and the take-off as the last strides to the board begin.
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
    [1061] = { teaches = { "mark tap" } },
    -- The counter stands under the card, which pictures it.
    [1062] = {},
    [1063] = { teaches = { "take off" } },
  },
  moment = function() return "jumper state " .. tostring((inspect "AthljnPlayer" or {}).m_StateIndex) end,
}
