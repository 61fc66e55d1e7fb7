-- A fencing bout at Mid, drawn every eighth tick in 450 x 800, held to the budget of draws and triangles with its HUD.
local budget = require "budget"

budget.to_title()
budget.play_match({ sport = "Fenein", com_level = 60 }, {
  name = function(user) return ("fencing (%d touches)"):format(user.record) end,
})
