-- playtest: --window
-- At the real pace, in a window of 450 x 800 at Mid. With no arguments: from the title to the map and through a
-- stage at the 30 fps setting, the map and a race at the 60 fps setting, and then every event and quest; with
-- arguments, only the events that they name.
local flows = require "flows"
local meter = require "meter"
local events = require "all_events"

local PLAY_SECONDS = 5

local function load_note()
  return ("load %.1f"):format(tonumber(io.open("/proc/loadavg"):read("*n")) or 0)
end

--- From the title through the map and a stage, at the 30 fps setting.
local function road()
  flows.to_home()
  flows.play_stage(101, "expert")
  flows.play_stage(102, "expert")
  open "Title"
  flows.wait_for_screen "Title"
  quality("Mid", 30)
  drawing(true)
  wait(1)
  local idle = meter.join(meter.record(function() wait(2) end))
  local stretches = meter.record(function()
    tap(375, 700)
    flows.wait_for_screen "HomeSequence"
    flows.to_home()
    for _, way in ipairs { 1, -1, 1, -1 } do swipe(375 - 200 * way, 667, 375 + 200 * way, 667, 0.7) end
    flows.play_stage(103, "expert")
  end)

  for _, name in ipairs { "home map", "race" } do
    local part = meter.join(stretches, name)
    meter.at_least(("Frame rate of the %s at 30 fps, 450 x 800 at Mid"):format(name), #part.frames / part.seconds, "fps", 29.5)
    meter.note("a frame takes %.1f ms (median) and %.0f ms of all processors; %s", meter.percentile(part.frames, 50),
      1000 * part.busy / #part.frames, load_note())
  end
  local race = meter.join(stretches, "race")
  meter.at_most("Draws of a race with its HUD, most", race.draws, "", 150)
  meter.at_most("Triangles of a race with its HUD, most", race.triangles, "", 80000)
  local change, stall = meter.worst(stretches, function(s) return s.name == "change" and meter.percentile(s.frames, 100) end)
  meter.at_most(("Longest frame of a screen change (to %s)"):format(change.screen), stall, "ms", 150)
  meter.at_most("Share of the time that the game's thread runs, on the title", 100 * idle.thread_busy / idle.seconds, "%", 50)
  meter.note("longest frame of the race %.0f ms; %.0f MB resident with the software driver", meter.percentile(race.frames, 100), meter.join(stretches).rss_mb)
end

--- The map and a race at the 60 fps setting.
local function sixty()
  quality("Mid", 60)
  wait(1)
  local stretches = meter.record(function()
    for _, way in ipairs { 1, -1, 1, -1 } do swipe(375 - 200 * way, 667, 375 + 200 * way, 667, 0.7) end
    flows.play_stage(103, "expert")
  end)
  for _, name in ipairs { "home map", "race" } do
    local part = meter.join(stretches, name)
    meter.at_least(("Frame rate of the %s at 60 fps, 450 x 800 at Mid"):format(name), #part.frames / part.seconds, "fps", 59)
    meter.note("a frame takes %.1f ms (median), %.1f ms at the 95th percentile; %s", meter.percentile(part.frames, 50),
      meter.percentile(part.frames, 95), load_note())
  end
end

--- The frame rate of the first seconds of an event's play at the 30 fps setting; the rest is played undrawn.
local function event_rate(event)
  drawing(false)
  quality("Mid", 30)
  events.start(event)
  local frames, seconds, plain_step = 0, 0, step
  drawing(true)
  function step(n)
    for _ = 1, n or 1 do
      local before, drawn = clocks().wall, stats().frames
      plain_step()
      if events.playing() and seconds < PLAY_SECONDS then
        seconds, frames = seconds + (clocks().wall - before) / 1000, frames + stats().frames - drawn
        if seconds >= PLAY_SECONDS then drawing(false) end
      end
    end
  end
  local ok, problem = pcall(events.finish, event)
  step = plain_step
  drawing(false)
  assert(ok, problem)
  meter.at_least(("%s: frame rate at 30 fps, 450 x 800 at Mid"):format(event.name), frames / seconds, "fps", 29.5)
  meter.note(load_note())
end

if #arg == 0 then
  road()
  sixty()
end
flows.to_home()
for _, event in ipairs(events.chosen(arg)) do event_rate(event) end
