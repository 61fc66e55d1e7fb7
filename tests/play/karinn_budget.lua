-- A karate bout at Mid, drawn every eighth tick in 450 x 800, held to the budget of draws and triangles with its HUD;
-- its undrawn ticks' average is only printed, since times vary with the machine.
local budget = require "budget"

budget.to_title()
budget.play_match({ sport = "Karinn", com_level = 60 }, {
  name = function(user) return ("karate (%s)"):format(user.text) end,
})
