-- The lane paths of a race, sampled from the lap.
local letters = require "lib.letters"
local track = require "athletics._track_geometry"

local lanes = {}

--- The distance between a path's points.
local SPACING = 0.08

local function point(lane, distance, time)
  local x, z, yaw = track.place(lane, distance)
  local half = math.rad(yaw) / 2
  return { normalizedTime = time, position = { x = x, y = 0, z = z },
    rotation = { x = 0, y = math.sin(half), z = 0, w = math.cos(half) } }
end

--- Adds a sport's lane template and four paths to `assets`. `span(lane)` gives the distances past the finish line at
--- which that lane's path begins and ends.
function lanes.add(assets, sport, span)
  for _, lane in ipairs(track.RACE_LANES) do
    local from, to = span(lane)
    local count, points = math.ceil((to - from) / SPACING), {}
    for i = 0, count do points[i + 1] = point(lane, from + (to - from) * i / count, i / count) end
    assets[("PathData/TrackLanePass%s_TrackLane_TrackLane%02d"):format(sport, lane)] = { type = "Json", value = { points = points } }
  end
  assets["Prefabs/PathData/TrackLanePass" .. sport] = { type = "Template",
    root = { name = "TrackLanePass" .. sport, components = { { type = "TrackLaneController" } } } }
  return assets
end

--- Adds the ghost that stands in for a challenger: after a fair start it runs evenly from the path time `start` to
--- `finish`, where the race's clock, which runs `clock` times as fast as the play, shows `seconds`.
function lanes.add_pacemaker(assets, sport, o)
  local REACTION, arrival = 0.4, o.seconds / o.clock
  local stop = math.min(o.finish + 0.02, 1)
  letters.add_ghost(assets, sport, o.last_variation or 0, math.floor(o.seconds * 1000 + 0.5), {
    { o.start, 0, 0 }, { o.start, 0, REACTION }, { o.finish, 0, arrival }, { stop, 0, arrival + 1 },
  })
end

return lanes
