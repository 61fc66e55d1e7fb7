-- The first scene holds the long-lived services. Each `_<feature>.lua` in this folder returns a list of nodes; they
-- are created in the order of the file names, after the framework's.
local FIRST = "first_scene/_framework.lua"

local files = { FIRST }
for _, file in ipairs(cook.list "first_scene") do
  local name = file:match("[^/]*$")
  if name:match("^_.*%.lua$") and "first_scene/" .. name ~= FIRST then files[#files + 1] = "first_scene/" .. name end
end

local nodes = {}
for _, file in ipairs(files) do
  for _, node in ipairs(require((file:gsub("%.lua$", ""):gsub("/", ".")))) do nodes[#nodes + 1] = node end
end

return { ["Scenes/First"] = { type = "Template", root = { name = "First", children = nodes } } }
