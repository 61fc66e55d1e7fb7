-- A javelin match at Mid, drawn every eighth tick in 450 x 800, held to the budget of draws and triangles with its
-- HUD, and prints the figures. The hardest variation has the most objects over its field.
local budget = require "budget"

budget.to_title()
for _, variation in ipairs { 0, 2 } do
  budget.play_match({ sport = "Athjan", variation = variation }, {
    name = function(user) return ("the javelin's variation %d (%s)"):format(variation, user.text) end,
  })
end
