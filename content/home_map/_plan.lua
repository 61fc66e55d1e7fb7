-- Each district with its land and with the campaign's slots placed on it. The pictures and the layouts share this.
local districts = require "home_map._districts"
local geometry = require "home_map._geometry"

local BRANCH_LENGTHS = { 250, 300, 400 }
local REACH_X, REACH_Y = 740, 660 -- how far from the centre a symbol and its card can be scrolled into view
local STORY_PROGRESS_MAX = 999

local function read_slots()
  local rows, header = {}, nil
  for line in cook.read("tables/stageAndQuest.csv"):gmatch("[^\r\n]+") do
    if line:sub(1, 1) ~= "#" then
      local cells, row = {}, {}
      for cell in (line .. ","):gmatch("([^,]*),") do cells[#cells + 1] = cell end
      for column, name in ipairs(header or {}) do row[name] = tonumber(cells[column]) or 0 end
      if header then rows[#rows + 1] = row else header = cells end
    end
  end
  return rows
end

local function releases(row, id)
  for index = 1, 6 do
    if row["releaseId" .. index] == id then return true end
  end
end

--- How much room a branch slot would have at `point`.
local function room_at(point, district)
  if math.abs(point[1]) > REACH_X or math.abs(point[2]) > REACH_Y then return -math.huge end
  local room = 300
  for _, other in ipairs(district.slots) do
    if other.at then
      local aside, below = math.abs(point[1] - other.at[1]), point[2] - other.at[2]
      local cards_overlap = aside < 235 and math.abs(below) > 45 and math.abs(below) < 245
      room = math.min(room, geometry.distance(point, other.at) - (cards_overlap and (below > 0 and 90 or 80) or 0))
      if other.from then room = math.min(room, 60 + geometry.distance_to_segment(point, other.from.at, other.at)) end
    end
  end
  for _, leg in ipairs(district.street_legs) do room = math.min(room, 120 + geometry.distance_to_segment(point, leg[1], leg[2])) end
  room = math.min(room, geometry.distance(point, { district.clock_at[1], district.clock_at[2] - 140 }) - 60)
  return room - (district.is_land(point[1], point[2] + 40) and district.is_land(point[1], point[2] - 40) and 0 or 50)
end

local function place_branch(slot, origin, district)
  local best, most = nil, -math.huge
  for _, length in ipairs(BRANCH_LENGTHS) do
    for degrees = 0, 350, 10 do
      local point = { origin[1] + length * math.cos(math.rad(degrees)), origin[2] + length * math.sin(math.rad(degrees)) }
      local room = room_at(point, district) - (length - BRANCH_LENGTHS[1]) / 4
      if room > most then best, most = point, room end
    end
  end
  assert(most > 100, ("there is no room on the map for slot %d"):format(slot.id))
  slot.at = best
end

--- The main route is spread along the district's line; every other slot goes beside the one that releases it.
local function place_slots(district, rows)
  local main, slots = {}, {}
  for _, row in ipairs(rows) do
    local slot = { id = row.id, row = row, main = row.storyNavi == 1 and row.progressNumber <= STORY_PROGRESS_MAX }
    slots[#slots + 1] = slot
    if slot.main then main[#main + 1] = slot end
  end
  district.slots = slots
  for index, point in ipairs(geometry.spread(geometry.points(district.route), #main)) do
    main[index].at, main[index].from = point, main[index - 1]
  end
  local last = main[#main].at
  district.clock_at = { last[1] + 120 * (district.clock.scale or 1), last[2] - 56 }

  for _, slot in ipairs(slots) do
    if not slot.main then
      local parent = main[1]
      for _, other in ipairs(slots) do
        if other.at and releases(other.row, slot.id) then parent = other end
      end
      place_branch(slot, parent.at, district)
      slot.from = parent
    end
  end
  table.sort(slots, function(a, b) return a.row.areaNumber < b.row.areaNumber end)
end

local all_rows = read_slots()
for area, district in ipairs(districts) do
  district.area, district.shores, district.street_legs = area, {}, {}
  for _, street in ipairs(district.streets) do
    local points = geometry.points(street)
    for i = 2, #points do table.insert(district.street_legs, { points[i - 1], points[i] }) end
  end
  for index, corners in ipairs(district.land) do
    district.shores[index] = geometry.rounded(geometry.points(corners), district.corner)
  end
  function district.is_land(x, y)
    for _, shore in ipairs(district.shores) do
      if geometry.contains(shore, x, y) then return true end
    end
    return false
  end

  local rows = {}
  for _, row in ipairs(all_rows) do
    if row.areaId == area then rows[#rows + 1] = row end
  end
  place_slots(district, rows)
end

return districts
