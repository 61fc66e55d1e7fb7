-- A karate bout at Mid, drawn every eighth tick in 450 x 800, held to the budget of draws and triangles with its HUD,
-- and prints the figures; its undrawn ticks' average is only printed, since times vary with the machine.
local flows, matches = require "flows", require "matches"
local MAX_DRAWS, MAX_TRIANGLES = 150, 80000

flows.to_title()
quality("Mid")
local most, ticks, undrawn, sum = { draws = 0, triangles = 0 }, 0, 0, 0
matches.boot { sport = "Karinn", com_level = 60 }
matches.finish("expert", function()
  ticks = ticks + 1
  if not match().playing then return end
  if ticks % 8 == 0 then
    draw_frame(450, 800)
    local frame = stats()
    most.draws, most.triangles = math.max(most.draws, frame.draws), math.max(most.triangles, frame.triangles)
  else
    undrawn, sum = undrawn + 1, sum + stats().tick_ms
  end
end)
local name = "karate (" .. last_result()[1].text .. ")"
print(("%s at Mid: at most %d draws and %d triangles; %.3f ms a tick undrawn over %d ticks"):format(name, most.draws,
  most.triangles, sum / undrawn, undrawn))
assert(most.draws <= MAX_DRAWS and most.triangles <= MAX_TRIANGLES, name .. " is over its drawing budget")
