-- The high dive's easiest and hardest variation at Mid, drawn every eighth tick in 450 x 800, held to the budget of
-- draws and triangles with its HUD and the refraction picture; the aim and the flight are counted apart.
local budget = require "budget"

budget.to_title()
for _, variation in ipairs { 0, 4 } do
  budget.play_match({ sport = "Aqudvn", variation = variation, special = true }, {
    view = function()
      local diver = inspect "AqudvnPlayer"
      return diver and diver.m_StateName == "StartInput" and "aim" or "flight"
    end,
    name = function(user) return ("variation %d (%s)"):format(variation, user.text) end,
  })
end
