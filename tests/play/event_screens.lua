-- Every event's own screens in the language of --locale: the before-match screen and its rules, the HUD as the expert
-- plays and the lessons that the match gives, the pause window and its how-to-play, each lesson of the event, and the
-- HUD of an Extra match and of a boss's, with the boss's introduction.
-- Texts must exist, have their glyphs and fit (lib/screen_walk.lua).
--
--   playtest --locale fr_FR tests/play/event_screens.lua [part=K/N] [sports=Ath10n,Badsin] [FOLDER]
--
-- part=K/N takes every Nth event from the Kth, so that CTest can run the events in parallel; FOLDER gets a picture of
-- each screen.
local flows, map, matches, results = require "flows", require "map", require "matches", require "results"
local walk = require "screen_walk"

local PLAY_SECONDS, PAUSE_AFTER_SECONDS, VARIANT_SECONDS = 20, 4, 10

local part, count, chosen = 1, 1, nil
for _, argument in ipairs(arg) do
  local k, n = argument:match "^part=(%d+)/(%d+)$"
  local names = argument:match "^sports=(.+)$"
  if k then
    part, count = tonumber(k), tonumber(n)
  elseif names then
    chosen = {}
    for name in names:gmatch "[^,]+" do chosen[name] = true end
  else
    walk.pictures_to(argument)
  end
end

--- The events that can be played, each with the first stage of it that teaches, in the order of the sports table.
local function events()
  local first_stage = {}
  for _, row in ipairs(master_rows "stage") do
    if row.sportsId > 0 and (not first_stage[row.sportsId] or row.tutorialTypeId > 0 and first_stage[row.sportsId].tutorialTypeId == 0) then
      first_stage[row.sportsId] = row
    end
  end
  local list = {}
  for _, row in ipairs(master_rows "sports") do
    local event = sport(row.id)
    if event and event.open and first_stage[row.id] and (not chosen or chosen[row.idAlias]) then
      list[#list + 1] = { id = row.id, name = row.idAlias, stage = first_stage[row.id].id }
    end
  end
  local mine = {}
  for i, event in ipairs(list) do
    if (i - part) % count == 0 then mine[#mine + 1] = event end
  end
  return mine
end

local function look_behind(button, name)
  flows.press(button)
  wait(0.4)
  walk.look(name)
  back()
  wait(0.5)
end

--- Opens the pause window when the match lets it, with the bot's fingers lifted; false when the play ends first.
local function open_pause()
  for finger = 0, 1 do release(finger) end
  local tries = 0
  return wait_for(function()
    local now = match()
    if not (now and now.playing) then return "over" end
    if now.paused and flows.find "HowToPlay" then return "paused" end
    if now.tutorial then matches.close_tutorial() end
    local button = flows.find "UISportsButtonPause/Pause"
    tries = tries + 1
    if button and button.clickable and tries % 30 == 0 then tap(button) end
  end, 20, "the pause window") == "paused"
end

local function look_at_pause(name)
  wait(0.5)
  walk.look(name .. "_pause")
  look_behind("HowToPlay", name .. "_how_to_play")
end

--- The expert plays; the HUD is checked as it goes and pictured now and then, each lesson as it opens, and, with
--- `pause`, the pause window once the play is under way. Returns whether it saw the pause window.
local function play(name, seconds, pause)
  local ticks, lesson_seen, paused = 0, false, false
  matches.run_bot("expert", function()
    ticks = ticks + 1
    local now = match()
    if now and now.tutorial and not lesson_seen then
      wait(0.6)
      walk.look(name .. "_match_lesson")
    end
    lesson_seen = now and now.tutorial
    if ticks % 300 == 120 then walk.look(name .. "_hud") end
    if pause and ticks == PAUSE_AFTER_SECONDS * 60 and open_pause() then
      look_at_pause(name)
      flows.press "Resume"
      wait(0.5)
      paused = true
    end
    return ticks > seconds * 60
  end)
  return paused
end

local function walk_event(event)
  local name = event.name
  results.enter(event.stage)
  walk.look(name .. "_before")
  look_behind("Rules", name .. "_rules")
  results.start_match()
  local paused = play(name, PLAY_SECONDS, true)
  if open_pause() then
    if not paused then look_at_pause(name) end
    flows.press "Retire"
    flows.press "Yes"
  else
    assert(paused, name .. " ended before its pause window could be seen")
    results.wait_for_buttons()
    walk.look(name .. "_result")
    results.leave()
  end
  flows.wait_for_screen("HomeSequence", 60)
  map.settle()
  walk.look_at_lessons(event.id, name)
end

--- An Extra match and a boss's, with the boss's introduction: their HUDs as the expert plays a while.
local function walk_variants(event)
  for _, variant in ipairs { { extra = true, name = "extra" }, { boss = "Boss", name = "boss" } } do
    local name = event.name .. "_" .. variant.name
    matches.boot { sport = event.name, extra = variant.extra, boss = variant.boss }
    if variant.boss then
      wait_for(function() local now = match(); return now and (now.phase == "BossIntroductionPhase" or now.playing) end, 30, name)
      if match().phase == "BossIntroductionPhase" then
        wait(3)
        walk.look(name .. "_introduction")
      end
    end
    play(name, VARIANT_SECONDS, false)
    if open_pause() then
      flows.press "Retire"
      flows.press "Yes"
    else
      results.wait_for_buttons()
      walk.look(name .. "_result")
      results.leave()
    end
    wait_for(function() return sequence() ~= "SportsSequence" and not select(2, sequence()) end, 60, "leaving " .. name)
  end
  map.reload()
  map.settle()
end

walk.check_while_stepping(30)
flows.to_home()
map.settle()
local walked = events()
assert(#walked > 0, "no event to walk")
for _, event in ipairs(walked) do
  walk_event(event)
  walk_variants(event)
end
walk.finish()
