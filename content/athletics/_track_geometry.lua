-- The lap, from which the stadium, the lane paths and the hurdle courses are all made. It is centred on the origin
-- with its straights along x. Runners go anticlockwise, so the home straight lies at +z and runs towards -x. The
-- straight is exactly 100 m, and every race runs out round the first bend.
local track = {}

track.LANES = 8
--- Each lane's lap is 1.2 longer than the one inside it.
track.LANE = 1.2 / (2 * math.pi)
track.STRAIGHT = 10
track.FINISH_X = -track.STRAIGHT / 2
--- The lanes that are run in, from the inside, and the lane of each player slot from the user's on.
track.RACE_LANES = { 3, 4, 5, 6 }
track.SLOT_LANES = { 5, 4, 3, 6 }

--- The lap along the middle of a lane. The hurdles runners' start times rely on these lengths.
function track.length(lane) return 39.99 + 1.2 * (lane - 1) end

--- The radius of the bends along the middle of a lane; a lane's lines are at `lane` ± 0.5.
function track.radius(lane) return (track.length(lane) - 2 * track.STRAIGHT) / (2 * math.pi) end

track.INNER, track.OUTER = track.radius(0.5), track.radius(track.LANES + 0.5)

--- x, z and yaw in degrees, `distance` past the finish line along a lane. A race of 20 units starts at -20.
function track.place(lane, distance)
  local radius, half = track.radius(lane), track.length(lane) / 2
  distance = distance % (2 * half)
  local side = distance < half and 1 or -1
  local along = distance % half
  local angle = math.min(along / radius, math.pi)
  local x = track.FINISH_X - radius * math.sin(angle) + (along - angle * radius)
  return side * x, side * radius * math.cos(angle), (side == 1 and 270 or 90) - math.deg(angle)
end

--- The node that tells a track event ("Ath10n" or "Athhun") where its finish line is; its stadium scene holds one.
function track.stadium_root(module)
  return {
    name = module .. "StadiumRoot",
    components = { { type = module .. "StadiumRoot", m_GoalLineCommonL = "GoalLineL", m_GoalLineCommonR = "GoalLineR" } },
    children = {
      { name = "GoalLineL", position = { track.FINISH_X, 0, track.INNER } },
      { name = "GoalLineR", position = { track.FINISH_X, 0, track.OUTER } },
    },
  }
end

return track
