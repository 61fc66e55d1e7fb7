-- A climb of the lowest and the tallest wall at Mid, drawn every eighth tick in 450 x 800, held to the budget of
-- draws and triangles with its HUD, and prints the figures.
local budget = require "budget"

budget.to_title()
for _, variation in ipairs { 0, 5 } do
  budget.play_match({ sport = "Spocln", variation = variation, special = true }, {
    name = function(user) return ("wall %d (%s)"):format(variation, user.text) end,
  })
end
