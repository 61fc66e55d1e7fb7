-- A race, a field event, a boss and a quest, each played from the map by its bot with a seed of its own, printing
-- every result. Two builds that print the same lines and leave the same user folder play the game alike; see
-- tools/scripts/compare_builds.sh.
local flows, map = require "flows", require "map"

local function show(value)
  if type(value) ~= "table" then return tostring(value) end
  local keys = {}
  for key in pairs(value) do keys[#keys + 1] = key end
  table.sort(keys, function(a, b) return tostring(a) < tostring(b) end)
  local parts = {}
  for _, key in ipairs(keys) do parts[#parts + 1] = tostring(key) .. "=" .. show(value[key]) end
  return "{" .. table.concat(parts, " ") .. "}"
end

map.skip_first_match()
flows.to_home()
for index, stage in ipairs { { 102, "average" }, { 302, "average" }, { 111, "expert" }, { 104, "average" } } do
  local id, skill = stage[1], stage[2]
  map.open_up_to(id)
  map.reload()
  flows.to_home()
  reseed(index)
  print(("%d %s %s"):format(id, skill, show((map.play_stage(id, skill)))))
end
