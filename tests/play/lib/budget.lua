-- The drawing budget that every event and quest is held to at Mid in 450 x 800, HUD included, and a meter of it that
-- a play's watch function feeds. The undrawn ticks' times are only printed, since they vary with the machine.
local flows, matches = require "flows", require "matches"

local budget = { DRAWS = 150, TRIANGLES = 80000, WIDTH = 450, HEIGHT = 800 }

--- A meter of one play. `meter.draw(view)` draws the frame and keeps the most draws and triangles under `view`
--- ("play" when not given); `meter.count()` adds the tick's time to the undrawn ones; `meter.sample(every, view)` does
--- the first on every `every`th call and the second on the others.
function budget.meter()
  local meter = { views = {}, order = {}, undrawn = 0, total = 0, longest = 0, calls = 0 }

  function meter.draw(view)
    view = view or "play"
    draw_frame(budget.WIDTH, budget.HEIGHT)
    local frame, most = stats(), meter.views[view]
    if not most then
      most = { draws = 0, triangles = 0, frames = 0 }
      meter.views[view] = most
      meter.order[#meter.order + 1] = view
    end
    most.draws, most.triangles = math.max(most.draws, frame.draws), math.max(most.triangles, frame.triangles)
    most.frames = most.frames + 1
  end

  function meter.count()
    local ms = stats().tick_ms
    meter.undrawn, meter.total, meter.longest = meter.undrawn + 1, meter.total + ms, math.max(meter.longest, ms)
  end

  function meter.sample(every, view)
    meter.calls = meter.calls + 1
    if meter.calls % (every or 8) == 0 then meter.draw(view) else meter.count() end
  end

  --- Prints the figures of each view and of the undrawn ticks under `name`, and fails if a view is over the budget
  --- or none was drawn. `extra` is printed after the name.
  function meter.check(name, extra)
    assert(#meter.order > 0, name .. " was never drawn")
    for _, view in ipairs(meter.order) do
      local most = meter.views[view]
      local label = #meter.order > 1 and ("%s, %s"):format(name, view) or name
      print(("%s at Mid: at most %d draws and %d triangles%s"):format(label, most.draws, most.triangles, extra or ""))
      assert(most.draws <= budget.DRAWS and most.triangles <= budget.TRIANGLES, label .. " is over its drawing budget")
    end
    print(("%s: %.3f ms a tick undrawn on average, %.2f ms at most, over %d ticks"):format(name,
      meter.total / math.max(meter.undrawn, 1), meter.longest, meter.undrawn))
  end

  return meter
end

--- Boots a match at Mid with `boot` (the fields of `boot_match`) and plays it with the expert bot, sampling each
--- `options.every`th tick (8) of the play under the view that `options.view()` names; then checks the meter under the
--- name that `options.name(user)` gives from the user's result.
function budget.play_match(boot, options)
  quality("Mid")
  local meter = budget.meter()
  matches.boot(boot)
  matches.finish(options.skill or "expert", function()
    if match().playing then meter.sample(options.every, options.view and options.view()) end
  end)
  meter.check(options.name(last_result()[1]))
  return meter
end

--- Goes to the title first, as a budget playtest of a sport starts.
budget.to_title = flows.to_title

return budget
