-- A badminton game at Mid, drawn every eighth tick in 450 x 800, held to the budget of draws and triangles with its
-- HUD, and prints the figures.
local budget = require "budget"

budget.to_title()
budget.play_match({ sport = "Badsin", com_level = 60 }, {
  name = function(user) return "badminton (" .. user.text .. ")" end,
})
