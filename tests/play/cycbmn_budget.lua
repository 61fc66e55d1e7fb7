-- BMX races at Mid, drawn every sixth tick in 450 x 800: the open course and the one with robots and mud. Each is
-- held to the budget of draws and triangles with its HUD, and prints its figures; the undrawn ticks' average time is
-- only printed, since times vary with the machine.
local flows, matches = require "flows", require "matches"
local BUDGET = { draws = 150, triangles = 80000 }

flows.to_title()
quality("Mid")
for _, variation in ipairs { 0, 3 } do
  local most, ticks, undrawn, total, longest = { draws = 0, triangles = 0 }, 0, 0, 0, 0
  matches.boot { sport = "Cycbmn", variation = variation }
  matches.finish("expert", function()
    ticks = ticks + 1
    if not match().playing then return end
    if ticks % 6 ~= 0 then
      local ms = stats().tick_ms
      undrawn, total, longest = undrawn + 1, total + ms, math.max(longest, ms)
      return
    end
    draw_frame(450, 800)
    local frame = stats()
    for key in pairs(BUDGET) do most[key] = math.max(most[key], frame[key]) end
  end)
  local name = ("course %d (%s)"):format(variation, last_result()[1].text)
  print(("%s at Mid: at most %d draws and %d triangles; %.3f ms a tick undrawn on average, %.2f ms at most, over %d")
    :format(name, most.draws, most.triangles, total / undrawn, longest, undrawn))
  assert(most.draws <= BUDGET.draws and most.triangles <= BUDGET.triangles, name .. " is over its drawing budget")
end
