-- A hammer throw at Mid, plain and Extra, drawn every eighth tick in 450 x 800, held to the budget of draws and
-- triangles with its HUD, and prints the figures.
local budget = require "budget"

budget.to_title()
for _, extra in ipairs { false, true } do
  budget.play_match({ sport = "Athdin", extra = extra }, {
    name = function(user) return ("the hammer%s (%s)"):format(extra and ", Extra" or "", user.text) end,
  })
end
