-- A table-tennis game at Mid, drawn every eighth tick in 450 x 800, held to the budget of draws and triangles with
-- its HUD; its undrawn ticks' average is only printed, since times vary with the machine.
local budget = require "budget"

budget.to_title()
budget.play_match({ sport = "Tabsin", com_level = 60 }, {
  name = function(user) return ("table tennis (%s)"):format(user.text) end,
})
