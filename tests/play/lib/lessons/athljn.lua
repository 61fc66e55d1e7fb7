-- The long jump's first stage: the claps as the crowd warms up; the taps on the run-up's marks and the take-off on one
-- card as the run-up begins, which is before the board comes into view, so the card tells it as still to come; the
-- combo as the jump is taken, where it boosts it. The run-up's card names a take-off past the board by the FOUL!
-- banner's words.
local facts = require "lesson_facts"

--- The banner of a take-off past the board, by whose words the run-up's card names it.
local FOUL = 913004
--- `AthljnPlayer`'s state of the last strides to the board.
local FINAL_RUN = 6

--- Whether the board's far edge, `m_BoardDistance` ahead of the jumper along the runway, is on the screen.
local function board_seen()
  local jumper = inspect "AthljnPlayer"
  if not jumper then return false end
  local at = jumper.position
  local edge = screen_point { x = at.x + jumper.m_BoardDistance, y = 0, z = at.z }
  return edge ~= nil and edge.depth > 0 and edge.x >= 0 and edge.x <= 750 and edge.y >= 0 and edge.y <= 1334
end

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
    [1061] = { teaches = { "mark tap", "take off" },
      shows = { facts.to_come(board_seen, "board", "comes into view"), facts.names(FOUL) } },
    [1063] = {},
  },
  moment = function() return "jumper state " .. tostring((inspect "AthljnPlayer" or {}).m_StateIndex) end,
}
