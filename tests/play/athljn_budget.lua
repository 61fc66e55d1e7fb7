-- Long jumps at Mid, drawn every sixth tick in 450 x 800: a plain variation, the ring's and the robot's. Each is held
-- to the budget of draws and triangles with its HUD, and prints its figures.
local budget = require "budget"

budget.to_title()
for _, variation in ipairs { 1, 2, 3 } do
  budget.play_match({ sport = "Athljn", variation = variation }, {
    every = 6,
    name = function(user) return ("variation %d (%s)"):format(variation, user.text) end,
  })
end
