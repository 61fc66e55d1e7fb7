-- Every screen of each kind of quest, in the language of --locale: play, pause, both results and the retry question,
-- and then every lesson of the quests. Each result shows the figures of the play, a row each with its label and its
-- value, between the courier's podium and the buttons. Texts must exist, have their glyphs and fit (lib/screen_walk.lua). Given a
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

local function overlap(a, b)
  return math.abs(a.x - b.x) * 2 < a.w + b.w and math.abs(a.y - b.y) * 2 < a.h + b.h
end

--- The result's part in use shows `count` rows of figures, each with a label and a value, clear of the podium, the
--- figure and the buttons.
local function check_figures(kind, part, count)
  local result = inspect "UIResultController"
  local base = result.path .. "/" .. part
  local rows, first_value = 0, nil
  for i = 1, 3 do
    local row = node(("%s/Figures/Row%d"):format(base, i))
    if row and row.active then
      rows = rows + 1
      local label, value
      for _, entry in ipairs(ui()) do
        if entry.path:find(row.path, 1, true) == 1 then
          if entry.path:sub(-6) == "/Label" then label = entry.text elseif entry.path:sub(-6) == "/Value" then value = entry.text end
        end
      end
      first_value = first_value or value
      assert(label and label ~= "" and value and value:find "%d", ("%s %s: row %d reads %q %q"):format(kind, part, i,
        tostring(label), tostring(value)))
      for _, other in ipairs { "Stage/Podium", "Stage/Figure", "Controls" } do
        local box = node(base .. "/" .. other)
        assert(not (box and box.w and overlap(row, box)), ("%s %s: row %d over %s"):format(kind, part, i, other))
      end
    end
  end
  assert(rows == count, ("%s %s: %d rows of figures where %d were wanted"):format(kind, part, rows, count))
  return first_value
end

local highest_height
local CASES = {
  { kind = "pelmanism", quest = 104, ready = function(q) return q.state == "SelectCard" end },
  { kind = "quiz", quest = 204, ready = function(q) return q.state == "Answer" end },
  { kind = "electronic_lock", quest = 308, ready = function(q)
      local lock = inspect("UIQuestElectronicLockLayoutController")
      return lock and node(lock.path .. "/Device/Screen/Message").active
    end },
  { kind = "crane_game", quest = 304, ready = function(q) return q.state == "CraneMoveRight" end },
  { kind = "jump_hopper", quest = 209, ready = function(q) return q.state == "Play" end,
    -- The climb's result gives the highest that the HUD showed, not where the climber fell back to.
    watch = function()
      for _, entry in ipairs(ui()) do
        if entry.path:sub(-13) == "/Height/Value" and tonumber(entry.text) then
          highest_height = math.max(highest_height or 0, tonumber(entry.text))
        end
      end
    end,
    first_figure = function() return tostring(highest_height) end },
  { kind = "line_defense", quest = 409, ready = function(q) return q.state == "Play" end },
}

walk.check_while_stepping(30)
require("flows").to_home()
for _, case in ipairs(CASES) do
  boot_quest { quest = case.quest, level = 1 }
  look_at_play(case.kind, case.ready)
  quests.run_bot("idle", case.watch)
  wait(2.5)
  look(case.kind .. "_failure")
  local first = check_figures(case.kind, "Failure", case.figures or 2)
  if case.first_figure then
    local want = case.first_figure()
    assert(first:match "^%d+" == want, ("%s: the result's first figure reads %q where %s was wanted"):format(case.kind, first, want))
  end
  press "Failure/Controls/Retry"
  wait(0.4)
  look(case.kind .. "_retry_question")
  press "Buttons/No"
  quests.wait_for_quest()
  quests.run_bot("expert")
  wait(2.5)
  look(case.kind .. "_success")
  check_figures(case.kind, "Success", case.figures or 2)
  quests.leave("exit")
end
walk.look_at_lessons(0, "quest")
walk.finish()
