-- Every screen of each kind of quest, in the language of --locale: play, pause, both results and the retry question,
-- and then every lesson of the quests. Texts must exist, have their glyphs and fit (lib/screen_walk.lua). Given a
-- folder, leaves a picture of each screen there.
local quests = require "quests"
local walk = require "screen_walk"

if arg[1] then walk.pictures_to(arg[1]) end
local look = walk.look

local function press(name)
  local entry = wait_for(function()
    for _, each in ipairs(ui()) do if each.clickable and each.path:sub(-#name) == name then return each end end
  end, 30, name)
  tap(entry)
end

--- Plays until the quest's own play shows, and looks at it, its pause window and its tutorial.
local function look_at_play(kind, ready)
  quests.wait_for_quest()
  wait_for(function()
    local q = quest()
    if q.tutorial then look(kind .. "_tutorial"); quests.close_tutorial() end
    return ready(q)
  end, 60, kind .. " to play")
  wait(0.4)
  look(kind .. "_play")
  press "UIButtonPause/Pause"
  wait(0.5)
  look(kind .. "_pause")
  press "Window/Resume"
  wait(0.5)
end

local CASES = {
  { kind = "pelmanism", quest = 104, ready = function(q) return q.state == "SelectCard" end },
  { kind = "quiz", quest = 204, ready = function(q) return q.state == "Answer" end },
  { kind = "electronic_lock", quest = 308, ready = function(q)
      local lock = inspect("UIQuestElectronicLockLayoutController")
      return lock and node(lock.path .. "/Device/Screen/Message").active
    end },
  { kind = "crane_game", quest = 304, ready = function(q) return q.state == "CraneMoveRight" end },
  { kind = "jump_hopper", quest = 209, ready = function(q) return q.state == "Play" end },
  { kind = "line_defense", quest = 409, ready = function(q) return q.state == "Play" end },
}

walk.check_while_stepping(30)
require("flows").to_home()
for _, case in ipairs(CASES) do
  boot_quest { quest = case.quest, level = 1 }
  look_at_play(case.kind, case.ready)
  quests.run_bot("idle")
  wait(2.5)
  look(case.kind .. "_failure")
  press "Failure/Controls/Retry"
  wait(0.4)
  look(case.kind .. "_retry_question")
  press "Buttons/No"
  quests.wait_for_quest()
  quests.run_bot("expert")
  wait(2.5)
  look(case.kind .. "_success")
  quests.leave("exit")
end
walk.look_at_lessons(0, "quest")
walk.finish()
