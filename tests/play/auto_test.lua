-- playtest: --development
-- The automatic sports test, started and stopped by touches: "all" plays every sport through its result, a closed one
-- ending at once, and returns to the debug title with its log written below the user folder; a looping script
-- boots its first entry again with the count going on, through an Extra match and each kind of boss, until it is
-- stopped from the pause window. Neither leaves a trace in the save.
local flows, menu = require "flows", require "debug_menu"

local function run() return inspect "AutoSportsOrganizer" end

--- The newest log, and its blocks by boot count.
local function last_log()
  local files = user_files "AutoTest"
  local text = assert(files[#files], "no log was written").text
  local matches = {}
  for block in text:gmatch("【(%w+)】[^\n]*\n[^\n]*通算競技起動回数:%d+") do matches[#matches + 1] = block end
  return text, matches, #files
end

local function boot_counts(text)
  local counts = {}
  for count in text:gmatch("通算競技起動回数:(%d+)") do counts[#counts + 1] = tonumber(count) end
  return counts
end

local function count(text, pattern)
  local n = 0
  for _ in text:gmatch(pattern) do n = n + 1 end
  return n
end

local function open_test()
  menu.go("競技自動テスト", "TestAutoSports")
end

flows.to_title()
local items_before = saved_items()
local stage_before = saved_stage(101)

-- The list holds every script, and scrolls when dragged on a row.
open_test()
local function drag(from, to)
  swipe(375, from, 375, to, 0.3)
  wait(1)
end
assert(not flows.find "Content/tabsin_loop")
for _ = 1, 3 do drag(150, 800) end
assert(flows.find "Content/tabsin_loop", "the list does not reach its last script")
for _ = 1, 3 do drag(800, 150) end

flows.press "Content/all"
wait_for(function() return run().m_Enable end, 10, "the run to start")
local started, started_tick = clocks().wall, stats().tick
wait_for(function() return sequence() == "DebugTitle" end, 1500, "the run to end at the debug title")
print(("\"all\" took %.1f s of play in %.1f s"):format((stats().tick - started_tick) / 60, (clocks().wall - started) / 1000))
assert(not run().m_Enable and not run().m_IsRunning)

local text, started = last_log()
assert(text:find("^%[バージョン%] [^\n]+\n%[スペック情報%]\n%[端末%]"), "the log has no header")
local sports = {}
for _, entry in ipairs(master_rows "sports") do
  if entry.idAlias ~= "Ath3sn" and entry.idAlias ~= "Shotkn" then sports[#sports + 1] = entry.idAlias end
end
assert(#started == #sports, ("%d matches started for %d sports"):format(#started, #sports))
for i, sport in ipairs(sports) do assert(started[i] == sport, ("match %d is %s, not %s"):format(i, started[i], sport)) end
for i, boot in ipairs(boot_counts(text)) do assert(boot == i, "boot counts skip at " .. i) end
local open = 0
for _, name in ipairs(sports) do if sport(name).open then open = open + 1 end end
assert(count(text, "【競技終了】") == open, "not every open sport has a result")
assert(count(text, "%-%-%-%-%- 終了情報ここから %-%-%-%-%-") == #sports)

-- A loop of the hammer: two rules and three kinds of boss, then its first entry again.
open_test()
for _ = 1, 5 do
  if (flows.find "Content/athdin_loop" or {}).clickable then break end
  swipe(375, 300, 375, 500, 0.3)
  wait(1)
end
flows.press "Content/athdin_loop"
wait_for(function() return run().m_TotalSportsBootCount == 6 and sequence() == "SportsSequence" end, 900,
  "the loop to come round")
wait_for(function() return flows.find "UISportsButtonPause/Pause" end, 60, "the pause button")
flows.press "UISportsButtonPause/Pause"
flows.press "Retire"
flows.press "Yes"
wait_for(function() return sequence() == "DebugTitle" end, 60, "the stopped run to leave for the debug title")
assert(not run().m_Enable and not run().m_Loop)

local loop_text, loop_started, files = last_log()
assert(files == 2, "the loop did not write a log of its own")
assert(#loop_started == 6 and loop_started[6] == "Athdin")
for i, boot in ipairs(boot_counts(loop_text)) do assert(boot == i) end
assert(count(loop_text, "%[ボス戦%] バリエ") == 1, "one boss match")
assert(count(loop_text, "【競技終了】") == 5, "the Extra match and each kind of boss play through their results")

local items_after = saved_items()
assert(items_after.tp == items_before.tp, "TP changed")
for i, n in ipairs(items_before.materials) do assert(items_after.materials[i] == n, "materials changed") end
local stage_after = saved_stage(101)
assert(stage_after.record == stage_before.record and stage_after.cleared == stage_before.cleared, "a record was stored")
