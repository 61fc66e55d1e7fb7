-- Every event and quest started again at each phase of its play: from the pause window while the opening plays, as
-- play begins and under way, and from the result while its figures roll (a quest's by Retry). BMX is started again at
-- its own phases too: at the lamps, with the finger held, in a false start and in the start dash, and by Again once
-- the result of a race begun with a false start stands. Each new start holds as many objects as the first, and
-- nothing may fault on the way. A part for each event and each kind of quest, so that they run side by side.
local part = require "parts"
local flows = require "flows"
local matches = require "matches"
local quests = require "quests"
local results = require "results"

--- Seconds of play after which the objects of each start are counted.
local SETTLE = 0.5
--- Seconds of play under way before it is restarted.
local UNDER_WAY = 2
--- The screen of each type of quest row.
local QUEST_SCREENS = { "QuestPelmanism", "QuestQuiz", "QuestLineDefense", "QuestJumpHopper", "QuestElectronicLock",
  "QuestCraneGame" }

--- Fails when a start holds other than the first start's `first` objects.
local function hold_to(first, what)
  local objects = stats().objects
  if objects ~= first then error(("%s: %d objects, not the first start's %d"):format(what, objects, first)) end
end

--- Taps a control the moment it can be touched, for a phase that the usual wait would let pass.
local function press_at_once(path)
  tap(wait_for(function()
    local entry = flows.find(path)
    return entry and entry.clickable and entry
  end, 60, "the control " .. path))
end

--- Opens the pause window as soon as it may open: the button is pressed, and a lesson closed, until it shows.
local function pause(button)
  wait_for(function()
    if flows.find "Window/Resume" then return true end
    local control = flows.find "UIWindowTutorial/Close" or flows.find(button)
    if control and control.clickable then tap(control) end
    step()
    return false
  end, 60, "the pause window")
end

local function restart_match()
  pause "UISportsButtonPause/Pause"
  flows.press "Restart"
  flows.press "Yes"
end

--- Lets the expert play the match for so many seconds, lessons aside.
local function play_match_for(seconds)
  local stop = stats().tick + seconds * 60
  matches.run_bot("expert", function() return stats().tick >= stop and not match().tutorial end)
end

--- A match started again from its opening, as play begins, under way, and by Again while the result rolls; then given
--- up.
local function restart_match_everywhere(sport)
  matches.boot { sport = sport }
  restart_match()
  play_match_for(SETTLE)
  local first = stats().objects
  restart_match()
  matches.wait_for_play()
  restart_match()
  play_match_for(SETTLE)
  hold_to(first, sport .. " after a restart as play began")
  play_match_for(UNDER_WAY)
  restart_match()
  play_match_for(SETTLE)
  hold_to(first, sport .. " after a restart under way")
  matches.finish "expert"
  press_at_once "AgainSlot/Again"
  play_match_for(SETTLE)
  hold_to(first, sport .. " after Again while the result rolled")
  matches.retire()
end

--- BMX's rider: its state, and whether its race has started.
local BMX_STATES = { [0] = "Idle", "Reset", "Ready", "StartInput", "StartDash", "StartMiss" }
local RACE_START = 1 << 4
local function rider()
  local player = inspect "CycbmnPlayer"
  if not player then return "none", false end
  return BMX_STATES[player.m_CurrentState] or "later", player.m_StatusBits & RACE_START ~= 0
end

local function wait_for_rider(state)
  wait_for(function() return rider() == state end, 30, "the rider to reach " .. state)
end

--- At the lamps the finger goes down, and is let go `held` seconds later or, without `held`, as the race starts.
local function bmx_start(held)
  wait_for_rider "StartInput"
  wait(0.3)
  touch(0, 375, 330)
  if held then
    wait(held)
  else
    wait_for(function() return select(2, rider()) end, 10, "the green lamp")
  end
  release(0)
end

--- The race started again at the lamps, with the finger held, in a false start and in the start dash; and a race
--- that began with a false start ridden to its result, left by Again once the result stands, and begun with a false
--- start again, let go 1.9 s into the hold.
local function restart_bmx_start()
  matches.boot { sport = "Cycbmn" }
  wait_for_rider "StartInput"
  restart_match()
  play_match_for(SETTLE)
  local first = stats().objects
  wait_for_rider "StartInput"
  touch(0, 375, 330)
  wait(0.5)
  back()
  wait_for(function() return match().paused end, 5, "the pause")
  release(0)
  flows.press "Restart"
  flows.press "Yes"
  bmx_start(0.4)
  wait_for_rider "StartMiss"
  restart_match()
  play_match_for(SETTLE)
  hold_to(first, "BMX after a restart in a false start")
  bmx_start()
  wait_for_rider "StartDash"
  restart_match()
  play_match_for(SETTLE)
  hold_to(first, "BMX after a restart in the start dash")
  bmx_start(0.4)
  matches.finish "idle"
  results.leave "Again"
  play_match_for(SETTLE)
  hold_to(first, "BMX after Again from a race that began with a false start")
  bmx_start(1.9)
  wait(0.5)
  matches.retire()
end

--- A quest started again from its pause window as it opens and under way, and by the Retry of its result; then
--- given up.
local function restart_quest_everywhere(kind)
  local id
  for _, row in ipairs(master_rows "quest") do
    if QUEST_SCREENS[row.type] == kind then id = id or row.id end
  end
  local function restart()
    pause "UIButtonPause/Pause"
    flows.press "Window/Retry"
    quests.wait_for_quest()
  end
  local function play_for(seconds)
    local stop = stats().tick + seconds * 60
    quests.run_bot("expert", function() return stats().tick >= stop and quest().playing and not quest().tutorial end)
  end
  wait_for(function() return not select(2, sequence()) end, 60, "the screen to open")
  boot_quest { quest = assert(id, "no quest is a " .. kind), level = 0 }
  quests.wait_for_quest()
  restart()
  play_for(SETTLE)
  local first = stats().objects
  play_for(UNDER_WAY)
  restart()
  play_for(SETTLE)
  hold_to(first, kind .. " after a restart under way")
  quests.finish("idle", "retry")
  play_for(SETTLE)
  hold_to(first, kind .. " after a retry from the result")
  pause "UIButtonPause/Pause"
  flows.press "Window/Retire"
end

flows.to_title()
-- With the argument "draw" every tick is drawn, as in a window or under a memory checker.
for _, argument in ipairs(arg) do
  if argument == "draw" then drawing(true) end
end

part.each("Ath10n", "Ath20n", "Ath40n", "Athhun", "Athljn", "Athjan", "Athdin", "Arcinn", "Shotrn", "Aqudvn", "Gymtrn", "Cycbmn", "Spocln", "Badsin", "Tabsin", "Fenein", "Karinn", function(sport)
  restart_match_everywhere(sport)
end)

part("Cycbmn_start", function()
  restart_bmx_start()
end)

part.each("QuestPelmanism", "QuestQuiz", "QuestLineDefense", "QuestJumpHopper", "QuestElectronicLock", "QuestCraneGame", function(kind)
  restart_quest_everywhere(kind)
end)
