-- A 160 x 120 sprite of each country's flag, from the iso-flags-svg package unless this folder has it.
local assets = {}
for _, flag in ipairs(require "lib.flags") do
  local file = "flags/" .. flag.iso .. ".svg"
  if not cook.exists(file) then file = "/usr/share/iso-flags-svg/country-4x3/" .. flag.iso .. ".svg" end
  assets[flag.sprite] = { type = "Sprite", file = file, density = 0.25 }
end
return assets
