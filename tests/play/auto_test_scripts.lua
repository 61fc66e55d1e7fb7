-- playtest: --development
-- Every looping script of the automatic test plays one pass of its list without a fault and is then stopped from the
-- pause window; a loop of only closed sports, where no match can be paused, ends by itself after one pass.
local flows, matches, menu = require "flows", require "matches", require "debug_menu"
local part = require "parts"

local function run() return inspect "AutoSportsOrganizer" end

local function choose(name)
  menu.go("競技自動テスト", "TestAutoSports")
  for _ = 1, 8 do
    if (flows.find("Content/" .. name) or {}).clickable then break end
    swipe(375, 300, 375, 560, 0.3)
    wait(1)
  end
  flows.press("Content/" .. name)
  wait_for(function() return run().m_Enable end, 10, name .. " to start")
end

--- Whether the script's sport is played; the scripts of several sports have at least one that is.
local function plays(name)
  local module = name:match "^(%w+)_"
  local found = sport(module:sub(1, 1):upper() .. module:sub(2))
  return not found or found.open
end

-- The scripts in parts of a minute or two each: the three that list every sport, the two that go through every
-- variation of the cycle race, the cycle race's others, and those of athletics and of the other sports.
local LOOPS = {
  all = { "all_loop" },
  skippable = { "all_skippable_loop" },
  worst = { "worst_skippable_loop" },
  variations = { "cycbmn_all_variation_skip_loop" },
  points = { "cycbmn_point_variation_skip_loop" },
  cycbmn = { "cycbmn_v10_loop", "cycbmn_v19_loop", "cycbmn_v20_loop", "cycbmn_loop" },
  athletics = { "ath10n_loop", "ath20n_loop", "ath40n_loop", "athdin_loop", "athhun_loop", "athjan_loop", "athljn_loop" },
  others = { "aqudvn_loop", "arcinn_loop", "badsin_loop", "fenein_loop", "gymtrn_loop", "karinn_loop", "shotrn_loop",
    "spocln_loop", "tabsin_loop" },
}

flows.to_title()
part.each("all", "skippable", "worst", "variations", "points", "cycbmn", "athletics", "others", function(group)
  for _, name in ipairs(LOOPS[group]) do
    choose(name)
    local entries = run().m_CountMax
    assert(entries > 0 and run().m_Loop, name .. " lists nothing, or does not loop")
    if plays(name) then
      -- Into the second pass, where an open sport has a pause button.
      wait_for(function() return run().m_TotalSportsBootCount > entries and sequence() == "SportsSequence" end,
        60 * 60, name .. " to come round")
      matches.retire()
    end
    flows.wait_for_screen("DebugTitle", 60)
    assert(run().m_TotalSportsBootCount >= entries)
    print(("%s: %d matches a pass"):format(name, entries))
  end
end)
