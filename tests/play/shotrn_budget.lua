-- Clay shooting at Mid, drawn every sixth tick in 450 x 800: the first stage's single clays, the special's
-- five at once (on the Triple rule, whose volleys fill the gauge within a match), and Extra with its UFO in flight,
-- each held to the budget of draws and triangles with its HUD.
local budget = require "budget"

budget.to_title()
for _, case in ipairs {
  { variation = 1 }, { variation = 3, special = true }, { variation = 4 },
} do
  local ufo, special = 0, 0
  budget.play_match({ sport = "Shotrn", variation = case.variation, special = case.special }, {
    every = 6,
    view = function()
      for _, each in ipairs(inspect_all("ShotrnUFO")) do
        if each.m_StateName == "Fly" then
          ufo = ufo + 1
          return "UFO"
        end
      end
      local work = inspect("ShotrnWork")
      if work and work.phaseState:find "^PlaySP" then
        special = special + 1
        return "special"
      end
      return "play"
    end,
    name = function(user)
      return ("variation %d%s (%s)"):format(case.variation, case.special and " with the special" or "", user.text)
    end,
  })
  if case.variation == 4 then assert(ufo > 0, "no UFO flew in Extra") end
  if case.special then assert(special > 0, "the special never came") end
end
