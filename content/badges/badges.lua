-- The textures that the rows of the profileIcon table name.
local badges = {}
for _, character in ipairs(require "lib.cast") do
  badges["Textures/BadgeImages/badge_" .. character.file] = { type = "Alias", target = "Cast/" .. character.file .. "/badge" }
end
return badges
