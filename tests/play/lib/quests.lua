-- Playing quests with their bots; see docs/quests.md.
local driving = require "driving"
local quests = {}

local LIMIT_SECONDS = 900
--- The bot of each quest screen.
local BOTS = { QuestPelmanism = "pelmanism", QuestQuiz = "quiz", QuestElectronicLock = "electronic_lock",
  QuestLineDefense = "line_defense", QuestJumpHopper = "jump_hopper", QuestCraneGame = "crane_game" }

--- Taps a tutorial window away.
function quests.close_tutorial()
  driving.close_tutorial(function() return quest() and quest().tutorial end)
end

--- Waits until a quest screen has opened, and not one that shows its result, and returns `quest()`.
function quests.wait_for_quest()
  return wait_for(function()
    local state = quest()
    return state and not select(2, sequence()) and state.state and not state.result and state
  end, 60, "the quest to open")
end

--- Lets the quest's bot play until the result shows, or until `watch`, called after each tick, returns true.
--- Tutorials are tapped away on the way, and the bot does not see the ticks that they take.
function quests.run_bot(skill, watch)
  local state = quests.wait_for_quest()
  driving.run(require("bots." .. BOTS[state.sequence]), skill, state, LIMIT_SECONDS, "the quest", function()
    if watch and watch() then return true end
    local now = quest()
    if now and now.tutorial then quests.close_tutorial() end
    return not now or now.result ~= nil
  end)
end

local function press(name)
  local entry = wait_for(function()
    for _, each in ipairs(ui()) do
      if each.clickable and each.path:sub(-#name) == name then return each end
    end
  end, 30, name)
  tap(entry)
end

--- Leaves the result by `leave`: "exit" (won), "retire", "retry" (the same level) or "easier" (retry, then yes).
--- By default exit after a win and retire after a loss. Waits until the next screen has opened.
function quests.leave(leave)
  local state = wait_for(function() local q = quest(); return q and q.result and q end, 30, "the result")
  leave = leave or (state.result == "success" and "exit" or "retire")
  if leave == "exit" then
    press "Success/Controls/Exit"
  elseif leave == "retire" then
    press "Failure/Controls/Exit"
  else
    press "Failure/Controls/Retry"
    press(leave == "easier" and "Buttons/Yes" or "Buttons/No")
  end
  wait_for(function() return select(2, sequence()) end, 10, "the screen to change")
  wait_for(function()
    if select(2, sequence()) then return false end
    local q = quest()
    return not q or (q.state and not q.result)
  end, 60, "the next screen")
end

--- Plays the quest that is open with its bot and leaves the result; returns `last_quest()`.
function quests.finish(skill, leave, watch)
  local _, before = last_quest()
  quests.run_bot(skill, watch)
  wait_for(function() return select(2, last_quest()) > before end, 10, "the result")
  local result = last_quest()
  quests.leave(leave)
  return result
end

--- `boot_quest`, then plays and leaves it: `{quest =, level =, skill =, watch =, leave =}`.
function quests.play(options)
  wait_for(function() return not select(2, sequence()) end, 60, "the screen to open")
  boot_quest { quest = options.quest, level = options.level }
  wait_for(function() return select(2, sequence()) end, 10, "the quest to load")
  return quests.finish(options.skill, options.leave, options.watch)
end

--- Plays each case of a balance table on its rows, and returns a line for each row that did not go as designed. A case
--- is `{ skill, level, wins, plays }` with `row`, "first" or "last" of `options.rows` (every row without it), or `rows`
--- of its own. `options`: `rows`, first to last; `name`, which starts each line printed; `strict`, the skills that must
--- go as designed in every play where the others need most; and `seed`, to reseed before each play, from it on.
function quests.play_cases(cases, options)
  local rows, failures, seed = options.rows, {}, options.seed
  for _, case in ipairs(cases) do
    local played = case.rows or case.row == "first" and { rows[1] } or case.row == "last" and { rows[#rows] } or rows
    for _, id in ipairs(played) do
      local as_designed = 0
      for _ = 1, case.plays do
        local seeded = ""
        if seed then
          reseed(seed)
          seeded, seed = (", seed %d"):format(seed), seed + 1
        end
        local result = quests.play { quest = id, level = case.level, skill = case.skill }
        print(("%s %d level %d, %s%s: %s"):format(options.name, id, case.level, case.skill, seeded,
          result.success and "won" or "lost"))
        if result.success == case.wins then as_designed = as_designed + 1 end
      end
      local strict = options.strict and options.strict[case.skill]
      if as_designed * 2 <= case.plays or strict and as_designed < case.plays then
        failures[#failures + 1] = ("%s %d level %d, %s: %d of %d as designed"):format(options.name, id, case.level,
          case.skill, as_designed, case.plays)
      end
    end
  end
  return failures
end

return quests
