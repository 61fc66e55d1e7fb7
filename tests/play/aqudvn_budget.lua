-- The high dive's easiest and hardest variation at Mid, drawn every eighth tick in 450 x 800, held to the budget of
-- draws and triangles with its HUD and the refraction picture; the aim and the flight are counted apart. Prints the
-- figures; its undrawn ticks' average is only printed, since times vary with the machine.
local flows, matches = require "flows", require "matches"
local MAX_DRAWS, MAX_TRIANGLES = 150, 80000

flows.to_title()
for _, variation in ipairs { 0, 4 } do
  quality("Mid")
  local views, ticks, undrawn, sum = {}, 0, 0, 0
  matches.boot { sport = "Aqudvn", variation = variation, special = true }
  matches.finish("expert", function()
    ticks = ticks + 1
    if not match().playing then return end
    if ticks % 8 == 0 then
      draw_frame(450, 800)
      local frame, diver = stats(), inspect "AqudvnPlayer"
      local view = diver and diver.m_StateName == "StartInput" and "aim" or "flight"
      local most = views[view] or { draws = 0, triangles = 0 }
      most.draws, most.triangles = math.max(most.draws, frame.draws), math.max(most.triangles, frame.triangles)
      views[view] = most
    else
      undrawn, sum = undrawn + 1, sum + stats().tick_ms
    end
  end)
  for _, view in ipairs { "aim", "flight" } do
    local most = views[view]
    local name = ("variation %d, %s (%s)"):format(variation, view, last_result()[1].text)
    print(("%s at Mid: at most %d draws and %d triangles"):format(name, most.draws, most.triangles))
    assert(most.draws <= MAX_DRAWS and most.triangles <= MAX_TRIANGLES, name .. " is over its drawing budget")
  end
  print(("variation %d: %.3f ms a tick undrawn over %d ticks"):format(variation, sum / undrawn, undrawn))
end
