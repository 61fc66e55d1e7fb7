-- What the benchmarks share: the time of every tick, sorted by what the game was doing, and the lines of the report.
local meter = {}

local plain_step = step

function meter.note(text, ...) print("    " .. text:format(...)) end

local function report(label, value, unit, relation, target, is_met)
  local digits = value < 1 and 3 or value < 100 and 1 or 0
  local figure = ("%." .. digits .. "f"):format(value)
  print(("%-62s %8s %-4s %s %-6g %s"):format(label, figure, unit, relation, target, is_met and "ok" or "MISSED"))
end

function meter.at_most(label, value, unit, target) report(label, value, unit, "<=", target, value <= target) end
function meter.at_least(label, value, unit, target) report(label, value, unit, ">=", target, value >= target) end

function meter.sum(values)
  local sum = 0
  for _, value in ipairs(values) do sum = sum + value end
  return sum
end

function meter.percentile(values, percent)
  local sorted = table.move(values, 1, #values, 1, {})
  table.sort(sorted)
  return sorted[math.max(1, math.ceil(#sorted * percent / 100))]
end

--- Runs a tick. Returns its logic's milliseconds less any wait for a processor, and the clocks before and after.
function meter.tick()
  local before = clocks()
  plain_step()
  local after, now = clocks(), stats()
  return math.max(now.tick_ms - (after.queued - before.queued), math.min(now.tick_ms, after.thread - before.thread)), before, after
end

local function activity()
  local screen, changing = sequence()
  if changing then return "change" end
  if screen == "SportsSequence" then return match().playing and "race" or "result" end
  return screen == "HomeSequence" and "home map" or screen
end

--- Calls `play` and returns the stretches that it went through: `{name, screen, ticks, frames, seconds, busy,
--- thread_busy, rss_mb, draws, triangles}`. `ticks` and `frames` list milliseconds, and `busy` is processor seconds.
function meter.record(play)
  local stretches, was_changing, frames = {}, false, stats().frames
  function step(count)
    for _ = 1, count or 1 do
      local milliseconds, before, after = meter.tick()
      local now, name = stats(), activity()
      -- The tick that ends a change still belongs to it.
      name, was_changing = was_changing and "change" or name, name == "change"
      local last = stretches[#stretches]
      if not last or last.name ~= name then
        last = { name = name, ticks = {}, frames = {}, seconds = 0, busy = 0, thread_busy = 0, rss_mb = 0, draws = 0, triangles = 0 }
        stretches[#stretches + 1] = last
      end
      last.screen = sequence()
      last.ticks[#last.ticks + 1] = milliseconds
      if now.frames > frames then last.frames[#last.frames + 1], frames = now.draw_ms, now.frames end
      last.seconds = last.seconds + (after.wall - before.wall) / 1000
      last.busy = last.busy + (after.process - before.process) / 1000
      last.thread_busy = last.thread_busy + (after.thread - before.thread) / 1000
      for _, peak in ipairs { "rss_mb", "draws", "triangles" } do last[peak] = math.max(last[peak], now[peak]) end
    end
  end
  play()
  step = plain_step
  if os.getenv "BENCH_DETAIL" then
    for _, s in ipairs(stretches) do
      meter.note("%-12s %-30s %5d ticks, sum %7.1f, longest %5.1f; %4d frames, median %5.1f, longest %5.1f; %3.0f MB",
        s.name:sub(1, 12), s.screen, #s.ticks, meter.sum(s.ticks), meter.percentile(s.ticks, 100), #s.frames,
        meter.percentile(s.frames, 50) or 0, meter.percentile(s.frames, 100) or 0, s.rss_mb)
    end
  end
  return stretches
end

--- The stretches of one name (or all) as one.
function meter.join(stretches, name)
  local all = { ticks = {}, frames = {}, seconds = 0, busy = 0, thread_busy = 0, rss_mb = 0, draws = 0, triangles = 0 }
  for _, stretch in ipairs(stretches) do
    if not name or stretch.name == name then
      for _, list in ipairs { "ticks", "frames" } do table.move(stretch[list], 1, #stretch[list], #all[list] + 1, all[list]) end
      for _, total in ipairs { "seconds", "busy", "thread_busy" } do all[total] = all[total] + stretch[total] end
      for _, peak in ipairs { "rss_mb", "draws", "triangles" } do all[peak] = math.max(all[peak], stretch[peak]) end
    end
  end
  return all
end

--- The stretch that `measure` gives the most for, and that figure.
function meter.worst(stretches, measure)
  local worst, most = nil, -1
  for _, stretch in ipairs(stretches) do
    local figure = measure(stretch)
    if figure and figure > most then worst, most = stretch, figure end
  end
  return worst, most
end

return meter
