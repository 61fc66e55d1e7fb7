-- Each event and quest played twice by its expert bot at Mid: once undrawn, for the time of its ticks in play, and
-- once drawn every eighth tick of the play in 450 x 800, for the most draws and triangles of a frame with its HUD.
-- Drawing slows the ticks that follow it, so the two are apart. Arguments pick events by name.
local flows, meter, events = require "flows", require "meter", require "all_events"

local DRAWN_EVERY = 8

--- Plays the event once, calling `each(ms)` after every tick in play with that tick's milliseconds.
local function play(event, each)
  events.start(event)
  local plain_step = step
  function step(n)
    for _ = 1, n or 1 do
      local ms = meter.tick()
      if events.playing() then each(ms) end
    end
  end
  local ok, problem = pcall(events.finish, event)
  step = plain_step
  assert(ok, problem)
end

local function measure(event)
  local ticks, most, count, started = {}, { draws = 0, triangles = 0 }, 0, clocks().wall
  quality "Mid"
  play(event, function(ms) ticks[#ticks + 1] = ms end)
  play(event, function()
    count = count + 1
    if count % DRAWN_EVERY ~= 0 then return end
    draw_frame(450, 800)
    local frame = stats()
    most.draws, most.triangles = math.max(most.draws, frame.draws), math.max(most.triangles, frame.triangles)
  end)
  local name = event.name
  meter.at_most(name .. ": tick in play, average", meter.sum(ticks) / #ticks, "ms", 0.2)
  meter.at_most(name .. ": tick in play, 99th percentile", meter.percentile(ticks, 99), "ms", 1)
  meter.at_most(name .. ": draws at Mid with the HUD, most", most.draws, "", 150)
  meter.at_most(name .. ": triangles at Mid with the HUD, most", most.triangles, "", 80000)
  meter.note("%d ticks in play, longest %.2f ms; %.0f s by the wall clock", #ticks, meter.percentile(ticks, 100),
    (clocks().wall - started) / 1000)
end

flows.to_home()
for _, event in ipairs(events.chosen(arg)) do measure(event) end
