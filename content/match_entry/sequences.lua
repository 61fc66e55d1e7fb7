-- The screens between the home map and a match.
local assets = {}
for _, name in ipairs { "SportsBefore", "CheckResumableMatch", "ConsecutiveBattle", "StageSkip" } do
  assets["Prefabs/Sequence/" .. name] = { type = "Template", root = { name = name, components = { { type = name } } } }
end
return assets
