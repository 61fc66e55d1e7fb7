-- The hammer throw's first stage: the charge and the sector before the first throw, and the release as the main
-- turns begin, before the meter, the count and the slow turn that it tells of. The sector's card names the FOUL! of a
-- hammer outside it, and the release's the FAILED of a needle let by, as the banners say them.
local facts = require "lesson_facts"

--- The banners of a throw that counts nothing, by whose words the cards name them: FOUL! for a hammer that lands
--- outside the sector or meets the cage, FAILED for a needle that passes the meter's zones untapped.
local FOUL, FAILED = 913004, 913005
--- Values of `AthdinPlayer::State`.
local SPIN_MAIN = 3
--- The sector opens 34.92 degrees about the line root's forward. Its edges are painted from the circle's rim, 1.07 m
--- from its middle, out past the 90 m arc; one unit is ten metres.
local SECTOR_HALF, RIM, FARTHEST = 17.46, 0.107, 9

--- One edge of the sector, `side` -1 or 1, as painted on the field; the stadium stands unturned, so the line root's
--- own yaw is its yaw in the world.
local function sector_line(side)
  return { name = ("the sector's %s line"):format(side < 0 and "left" or "right"), line = function()
    local root = inspect("Transform", "LineRoot")
    local yaw = math.rad(node("LineRoot").rotation.y + side * SECTOR_HALF)
    local function at(reach)
      return { x = root.position.x + reach * math.sin(yaw), y = root.position.y, z = root.position.z + reach * math.cos(yaw) }
    end
    return at(RIM), at(FARTHEST)
  end }
end

return {
  stage = 302,
  gestures = { facts.guide("tap fast", "RepeatedTap"), facts.guide("tap", "Touch") },
  cards = {
    [1080] = { teaches = { "tap fast" } },
    -- Its window stands clear of the two lines that it names, which the start's camera shows across the middle.
    [1082] = { shows = { sector_line(-1), sector_line(1), facts.names(FOUL) } },
    [1081] = { teaches = { "tap" },
      shows = { facts.state("AthdinPlayer", { m_CurrentState = SPIN_MAIN }), facts.names(FAILED) } },
  },
}
