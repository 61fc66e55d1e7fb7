-- The climbing's first stage, a short wall of jugs: the pull and the clock in the warm-up, and the start hold.
local facts = require "lesson_facts"

--- `SpoclnPlayer::Status::RaceStart`, a bit of `m_StatusBits`.
local RACE_START = 2
--- Values of `SpoclnPlayer::State`.
local START_HOLD = 2

local function racing()
  local climber = inspect("SpoclnPlayer")
  return climber ~= nil and math.floor(climber.m_StatusBits / 2 ^ RACE_START) % 2 == 1
end

return {
  stage = 306,
  gestures = { { name = "pull", needed = racing } },
  cards = {
    [1150] = { teaches = { "pull" } },
    [1155] = {},
    [1151] = { shows = { facts.state("SpoclnPlayer", { m_CurrentState = START_HOLD }) } },
  },
}
