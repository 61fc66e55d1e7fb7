-- playtest: --development
-- Fifty matches of a looping automatic test leave no objects behind. Prints the memory they add (./bench holds it
-- under 5 MB, since a sanitizer's build holds on to more) and the time that "all_skippable_loop" takes for a pass.
local flows, matches, menu = require "flows", require "matches", require "debug_menu"

local MATCHES = 50
local function run() return inspect "AutoSportsOrganizer" end

flows.to_title()
menu.go("競技自動テスト", "TestAutoSports")
flows.press "Content/all_skippable_loop"
wait_for(function() return run().m_Enable end, 10, "the run to start")
local entries = run().m_CountMax

--- Steps to the test screen between two matches, after the given boot; its figures then.
local function between(boots)
  wait_for(function() return sequence() == "TestAutoSports" and run().m_TotalSportsBootCount == boots end,
    60 * 60, "the test screen after boot " .. boots)
  return stats()
end

local started, started_tick = clocks().wall, stats().tick
local first = between(entries)
local pass_ms, pass_ticks = clocks().wall - started, first.tick - started_tick
-- The same place in the list, two passes on.
local passes = math.ceil((MATCHES - entries) / entries)
local last = between(entries * (1 + passes))
print(("a pass of %d matches: %.1f s of play in %.1f s; after %d more matches %+d objects, %+.1f MB"):format(entries,
  pass_ticks / 60, pass_ms / 1000, entries * passes, last.objects - first.objects, last.rss_mb - first.rss_mb))
assert(last.objects <= first.objects, ("%d objects more"):format(last.objects - first.objects))

matches.retire()
flows.wait_for_screen "DebugTitle"
