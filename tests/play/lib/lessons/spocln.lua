-- The climbing's first stage, a short wall of jugs: the pull, aimed at a hold, and the clock with the foul of leaving
-- the lane in the warm-up; on the start hold, the hearts that drain from GO while the climber hangs and that a foul costs.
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
  gestures = {
    { name = "pull", needed = racing },
    { name = "lane", needed = racing },
    { name = "hearts", needed = racing },
  },
  cards = {
    [1150] = { teaches = { "pull" } },
    [1155] = { teaches = { "lane" } },
    [1151] = { teaches = { "hearts" }, shows = { facts.state("SpoclnPlayer", { m_CurrentState = START_HOLD }), facts.placed "Foot/Status/Hearts",
      "Top/Timer/Time" } },
  },
}
