-- Plays on from whatever the user folder holds, until it is killed, with trips to the background and waits on the map
-- between stages. tools/scripts/kill_at_random.sh kills it.
-- Arguments: a file to which each stored result adds a line of what the save then holds, as kill/check_save.lua reads;
-- and what to play. By default the first area's stages in turn, then its races again; or, given a sport ("Athljn") or a
-- quest screen ("QuestQuiz"), its stages from anywhere in the campaign, entered as the map enters them; "N" stands for
-- the Nth of the open sports and then the quest screens, counted round from 0.
-- Each step is told on standard error ("doing Athljn play at tick N"), so that the harness can aim its kill.
local flows = require "flows"
local map = require "map"
local matches = require "matches"
local quests = require "quests"
local results = require "results"
local progress = require "kill.progress"

local durable = assert(io.open(assert(arg[1], "the file of stored results"), "a"))
local target = arg[2]
local SKILLS = { "expert", "expert", "average", "idle" }
local QUEST_SCREENS = { "QuestPelmanism", "QuestQuiz", "QuestLineDefense", "QuestJumpHopper", "QuestElectronicLock",
  "QuestCraneGame" }

--- Tells the harness where the game is, in case the kill comes now.
local function doing(what)
  io.stderr:write(("doing %s at tick %d\n"):format(what, stats().tick))
end

local function note()
  durable:write(progress.line(progress.now()), "\n")
  durable:flush()
end

local function pause_somewhere(idle)
  local roll = math.random(4)
  if roll == 1 then
    doing "a trip to the background"
    background()
    foreground()
  elseif roll == 2 or idle then
    doing "waiting on the map"
    wait(math.random() * 2)
  end
end

--- The next stage of the first area, or one of its cleared races to play again; none once the map has left it.
local function next_stage_of_first_area()
  if home().area ~= 1 then return nil end
  if not slot(home().stage).clear then return home().stage end
  local cleared = {}
  for id = 101, 139 do
    if slot(id) and slot(id).clear and saved_stage(id).record >= 0 then cleared[#cleared + 1] = id end
  end
  return cleared[math.random(#cleared)]
end

--- The open sports by name, then the quest screens.
local function targets()
  local names = {}
  for id = 1, 99 do
    local each = sport(id)
    if each and each.open then names[#names + 1] = each.name end
  end
  for _, name in ipairs(QUEST_SCREENS) do names[#names + 1] = name end
  return names
end

--- The target's stages of the campaign's areas, but for chains: those of a sport, or the quests of a quest screen.
--- Each is `{id, quest}`.
local function target_stages()
  local stages = {}
  for _, row in ipairs(master_rows "stage") do
    if sport(row.sportsId).name == target and row.continuId == 0 and slot(row.id) then
      stages[#stages + 1] = { id = row.id }
    end
  end
  for _, row in ipairs(master_rows "quest") do
    if QUEST_SCREENS[row.type] == target then stages[#stages + 1] = { id = row.id, quest = true } end
  end
  assert(#stages > 0, "there are no stages of " .. target)
  return stages
end

--- Stays on a result as a player reads it, a few seconds by the wall clock, so that a kill aimed at it lands there.
local function linger()
  local until_ms = clocks().wall + 2000 + math.random() * 3000
  while clocks().wall < until_ms do step() end
end

--- Enters a stage as the map does, plays it to its result, lingers there and leaves it.
local function play_from_anywhere(id, skill)
  results.enter(id)
  results.start_match()
  doing(("%s play, stage %d at %s"):format(target, id, skill))
  matches.finish(skill)
  doing(("%s result, stage %d"):format(target, id))
  linger()
  flows.leave_result()
  map.settle()
end

local function quest_from_anywhere(id, skill)
  wait_for(function() return not select(2, sequence()) end, 30, "the screen to open")
  open_stage(id)
  quests.wait_for_quest()
  doing(("%s play, quest %d at %s"):format(target, id, skill))
  local _, before = last_quest()
  quests.run_bot(skill)
  wait_for(function() return select(2, last_quest()) > before end, 10, "the result")
  doing(("%s result, quest %d"):format(target, id))
  linger()
  quests.leave()
  map.settle()
end

doing "start-up"
flows.to_home()
note()
if target and tonumber(target) then
  local names = targets()
  target = names[tonumber(target) % #names + 1]
end
local stages = target and target_stages()
while true do
  local skill = SKILLS[math.random(#SKILLS)]
  local stage = stages and stages[math.random(#stages)]
  local id = stage and stage.id or next_stage_of_first_area()
  if stage then
    (stage.quest and quest_from_anywhere or play_from_anywhere)(id, skill)
  elseif id then
    doing(("stage %d at %s"):format(id, skill))
    flows.play_stage(id, skill)
  end
  if id then note() end
  pause_somewhere(id == nil)
end
