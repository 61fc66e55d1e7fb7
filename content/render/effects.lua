-- The particle shapes, and each base effect as it comes, under "Effects/<name>".
local effects = require "lib.effects"

local assets = effects.meshes()
for name in pairs(effects.emitters) do assets["Effects/" .. name] = effects[name]{ name = name } end
return assets
