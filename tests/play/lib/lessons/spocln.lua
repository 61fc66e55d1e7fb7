-- The climbing's first stage, a short wall of jugs: the pull, aimed at a hold, and the goal with the foul of leaving
-- the lane, which ends at the red lines by the wall's yellow edges, in the warm-up, while neither the clock nor the
-- switch at the top is on the screen; on the start hold, which the climber takes by itself, the clock and the hearts
-- that drain from START! while the climber hangs and that a foul costs, with nothing to press before it; its picture
-- shows START! as the banner does. Both cards that speak of the foul name it by the FOUL! banner's words.
local facts = require "lesson_facts"

--- `SpoclnPlayer::Status::RaceStart`, a bit of `m_StatusBits`.
local RACE_START = 2
--- Values of `SpoclnPlayer::State`.
local START_HOLD = 2
--- The race's clock, shown from the start hold on, with the rest of the top of the HUD.
local CLOCK = "Top/Timer/Time"
--- The text of the banner that starts the race, which the start hold's card tells the climber to wait for, with nothing
--- to press before it, and its picture shows.
local START_BANNER = 913002
--- The banner of a climber who leaves the lane or falls, by whose words the goal's and the start hold's cards name it.
local FOUL = 913004

--- Whether the goal's red switch, on the hold at the top of the wall, is drawn on the screen.
local function switch_seen()
  for _, hold in ipairs(inspect_all "SpoclnHold") do
    local switch = hold.path .. "/goalswitch_center"
    if node(switch) then return screen_box(switch) ~= nil end
  end
  error "the wall has no goal switch"
end

--- The face of the painted wall, the lane's middle and where its red lines stand either side of it.
local FACE_X, LANE_Z, LANE_LINE = 4.527, 1.55, 0.43

--- Whether one of the lane's red lines, which the goal's card names as where the lane ends, is drawn on the screen.
local function lane_line_seen()
  for _, side in ipairs { -1, 1 } do
    for y = 0.1, 2.5, 0.1 do
      local p = screen_point { x = FACE_X, y = y, z = LANE_Z + side * LANE_LINE }
      if p.depth > 0 and p.x >= 0 and p.x <= 750 and p.y >= 0 and p.y <= 1334 then return true end
    end
  end
  return false, "neither of the lane's red lines is on the screen"
end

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
    [1155] = { teaches = { "lane" }, shows = { facts.to_come(function() return facts.on_screen(CLOCK) end, "clock"),
      facts.to_come(switch_seen, "switch", "out of sight"), lane_line_seen, facts.names(FOUL) } },
    [1151] = { teaches = { "hearts" }, shows = { facts.state("SpoclnPlayer", { m_CurrentState = START_HOLD }), facts.placed "Foot/Status/Hearts",
      CLOCK, facts.names(START_BANNER), facts.pictures(START_BANNER), facts.says { "nothing to press" }, facts.names(FOUL) } },
  },
}
