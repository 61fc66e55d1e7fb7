-- Photographs every screen of each event and quest, to be looked at beside the game's look: for each event the
-- before-match screen and its rules, the opening, play from its start to its end with a picture every few seconds,
-- the pause window and its lessons, the result and its steps, and a second play by an average player with its faults;
-- for each quest its tutorial, play, pause, failure, retry question and success; then the map, the collection and the
-- options. The pictures go to OUT, named by event and moment, and each picture's draws and triangles are printed.
--
--     build/bin/playtest tests/play/tools/event_screens.lua OUT                 # everything, about 15 minutes
--     build/bin/playtest tests/play/tools/event_screens.lua OUT cycbmn quiz     # some events (modules) and quests
--     build/bin/playtest tests/play/tools/event_screens.lua OUT Ath40n every=120 # a sport; a picture each 2 s of play
--
-- Run several at once on different names to go faster; each starts the game afresh in its own user folder.
local flows, map, matches, quests, results = require "flows", require "map", require "matches", require "quests", require "results"

local out = arg[1]
assert(out, "usage: event_screens.lua OUT [NAME...] [every=TICKS]")
os.execute(("mkdir -p %q"):format(out))

local wanted, every = {}, 300
for index = 2, #arg do
  local key, value = arg[index]:match "^(%w+)=(.*)$"
  if key == "every" then every = tonumber(value) else wanted[#wanted + 1] = arg[index] end
end

--- The quests and the moment at which each has something to look at.
local QUESTS = {
  { name = "pelmanism", quest = 104, ready = function(q) return q.state == "SelectCard" end },
  { name = "quiz", quest = 204, ready = function(q) return q.state == "Answer" end },
  { name = "jump_hopper", quest = 209, ready = function(q) return q.playing end },
  { name = "crane_game", quest = 304, ready = function(q) return q.state == "CraneMoveRight" end },
  { name = "electronic_lock", quest = 308, ready = function(q)
      local lock = inspect "UIQuestElectronicLockLayoutController"
      return lock and node(lock.path .. "/Device/Screen/Message").active
    end },
  { name = "line_defense", quest = 409, ready = function(q) return q.state == "Play" end },
}

local shots = 0
local function shot(subject, moment)
  shots = shots + 1
  local file = ("%s/%s_%02d_%s.png"):format(out, subject, shots, moment)
  screenshot(file)
  local s = stats()
  print(("%-48s draws %4d  triangles %6d"):format(file:match "[^/]*$", s.draws, s.triangles))
end

local function is_wanted(...)
  if #wanted == 0 then return true end
  for _, name in ipairs { ... } do
    for _, each in ipairs(wanted) do if each == name then return true end end
  end
end

--- Each open sport once, at the first stage of the campaign that plays it.
local function event_stages()
  local rows, seen, stages = {}, {}, {}
  for _, row in ipairs(master_rows "stage") do rows[row.id] = row end
  for _, slot in ipairs(master_rows "stageAndQuest") do
    local row = slot.isStage ~= 0 and rows[slot.id]
    local each = row and sport(row.sportsId)
    if each and each.open and not seen[each.name] and is_wanted(each.name, each.module) then
      seen[each.name] = true
      stages[#stages + 1] = { id = row.id, sport = each.name }
    end
  end
  return stages
end

--- The first control that a touch would reach and whose path ends so, or nil.
local function clickable(path)
  for _, entry in ipairs(ui()) do
    if entry.clickable and entry.path:sub(-#path - 1) == "/" .. path then return entry end
  end
end

--- Taps that control once it has come to rest.
local function press(path)
  wait_for(function() return clickable(path) end, 10, "the control " .. path)
  wait(0.25)
  tap(clickable(path))
  wait(0.3)
end

local function press_if_there(path)
  local entry = clickable(path)
  if entry then
    tap(entry)
    wait(0.4)
    return true
  end
end

--- The pause window, its lessons, and back to play.
local function pause(subject)
  if not press_if_there "UISportsButtonPause/Pause" then return end
  wait(0.4)
  shot(subject, "pause")
  if press_if_there "HowToPlay" then
    wait(0.6)
    shot(subject, "lessons")
    back()
    wait(0.5)
  end
  press_if_there "Resume"
  wait(0.4)
end

--- Plays at `skill` with a picture at the start, one every `every` ticks and the pause window once.
local function play(subject, skill, paused)
  local ticks, in_tutorial = 0, false
  matches.finish(skill, function()
    ticks = ticks + 1
    if ticks == 45 then shot(subject, skill .. "_start") end
    if ticks % every == 0 then shot(subject, ("%s_%04d"):format(skill, ticks)) end
    if ticks == 200 and not paused then pause(subject) end
    local tutorial = match() and match().tutorial
    if tutorial and not in_tutorial then
      wait(0.5)
      shot(subject, "tutorial")
    end
    in_tutorial = tutorial
  end)
end

--- The result as it unrolls, and the ranking step after Next when it shows.
local function result(subject, tag, stage_id)
  wait_for(function()
    for _, entry in ipairs(ui()) do
      if entry.path:find("UISportsResult/", 1, true) then return true end
    end
  end, 30, "the result screen")
  wait(0.3)
  shot(subject, tag .. "_banner")
  wait(1.6)
  shot(subject, tag .. "_panels")
  results.wait_for_buttons()
  shot(subject, tag .. "_result")
  if flows.find "HelpSlot/Help" then
    flows.press "HelpSlot/Help"
    wait(0.4)
    shot(subject, "relief")
    back()
    wait(0.4)
  end
  -- The ranking step, which only a server opens, with made-up players round the record just set.
  made_up_ranking(stage_id)
  results.leave()
  -- After Next comes the week's world ranking, a press on the friends', or straight the map.
  wait_for(function()
    local now, changing = sequence()
    if not changing and now == "HomeSequence" then return true end
    for _, entry in ipairs(ui()) do
      if entry.path:find("UISportsResultRanking/", 1, true) and entry.path:find "NextSlot/Next$" and entry.clickable then
        return true
      end
    end
  end, 30, "the ranking step or the map")
  if sequence() ~= "HomeSequence" then
    wait(0.8)
    shot(subject, tag .. "_ranking_world")
    flows.press "NextSlot/Next"
    -- The first visit explains the letters.
    wait_for(function()
      wait(0.3)
      return not press_if_there "UIWindowHomeYesNoPopup/Window/Buttons/Ok" and clickable "Actions/Return"
    end, 10, "the friends' ranking")
    wait(0.3)
    shot(subject, tag .. "_ranking_friends")
    press "Actions/Return"
    flows.wait_for_screen("HomeSequence", 30)
  end
end

local function event(stage)
  local subject = stage.sport
  reseed(stage.id)
  results.enter(stage.id)
  shot(subject, "before")
  if press_if_there "Rules" then
    wait(0.5)
    shot(subject, "rules")
    back()
    wait(0.5)
  end
  flows.press "UISportsBefore/Body/Buttons/Start"
  flows.wait_for_screen "SportsSequence"
  wait(0.4)
  shot(subject, "opening")
  if match().phase == "BossIntroductionPhase" then
    wait(4)
    shot(subject, "introduction")
  end
  play(subject, "expert")
  result(subject, "expert", stage.id)
  results.enter(stage.id)
  results.start_match()
  play(subject, "average", true)
  result(subject, "average", stage.id)
end

local function quest_screens(case)
  local subject = case.name
  reseed(case.quest)
  boot_quest { quest = case.quest, level = 1 }
  quests.wait_for_quest()
  wait(0.3)
  shot(subject, "opening")
  wait_for(function()
    local q = quest()
    if q.tutorial then
      wait(0.3)
      shot(subject, "tutorial")
      quests.close_tutorial()
    end
    return case.ready(q)
  end, 60, subject .. " to play")
  wait(0.6)
  shot(subject, "play")
  if press_if_there "UIButtonPause/Pause" then
    wait(0.4)
    shot(subject, "pause")
    press_if_there "Window/Resume"
  end
  quests.run_bot "idle"
  wait(2.5)
  shot(subject, "failure")
  flows.press "Failure/Controls/Retry"
  wait(0.4)
  shot(subject, "retry_question")
  flows.press "Buttons/No"
  quests.wait_for_quest()
  local ticks = 0
  quests.run_bot("expert", function()
    ticks = ticks + 1
    if ticks % every == 0 then shot(subject, ("expert_%04d"):format(ticks)) end
  end)
  wait(2.5)
  shot(subject, "success")
  quests.leave "exit"
end

local function home_screens()
  map.settle()
  shot("home", "map")
  -- The collection opens with the fifth stage.
  for _, stage in ipairs { 101, 102, 103, 104, 105 } do store_clear(stage) end
  map.reload()
  map.settle()
  press "Bar/Collection"
  flows.wait_for_screen "Collection"
  wait(0.6)
  shot("home", "collection")
  press "BackButton"
  flows.wait_for_screen "HomeSequence"
  map.settle()
  for _, screen in ipairs { "OptionGameSettings", "OptionUserInfo", "OptionLanguage" } do
    open(screen)
    flows.wait_for_screen(screen)
    wait(0.6)
    shot("home", screen)
  end
end

flows.to_home()
quality "Mid"
admit_all_events()
store_event_guide("ChallengeLetterGet", 1)
store_event_guide("ChallengeLetterExplain", 1)
result_ranking(true)
store_special_actions((function()
  local ids = {}
  for _, row in ipairs(master_rows "spAction") do ids[#ids + 1] = row.id end
  return ids
end)())
for _, stage in ipairs(event_stages()) do event(stage) end
for _, case in ipairs(QUESTS) do
  if is_wanted(case.name) then quest_screens(case) end
end
if is_wanted "home" then home_screens() end
print(("%d pictures in %s"):format(shots, out))
