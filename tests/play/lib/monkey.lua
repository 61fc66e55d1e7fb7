-- A player who touches anything at any time, by `math.random`; see docs/testing.md.
local flows = require "flows"
local map = require "map"
local matches = require "matches"
local quests = require "quests"

local monkey = {}

local WIDTH, HEIGHT = 750, 1334
local FINGERS = 3
--- In ticks: how long a screen may take to open, and how long it may offer the same controls whatever is done to it.
local LONGEST_CHANGE, LONGEST_SILENCE = 20 * 60, 120 * 60
--- In ticks: how long a window may go on closing over a game that has resumed.
local LONGEST_FADE = 30
local TEXTS = { "a", "Tavrin ", "\b", ("\b"):rep(20), "\n", "   ", "<b>", "</color>", "{0}", "%s", '"\\', "時計", "😀", ("W"):rep(40) }

local random = math.random

local function now() return stats().tick end
local function pick(list) return list[random(#list)] end
local function anywhere() return random(0, WIDTH), random(0, HEIGHT) end

local function controls()
  local found = {}
  for _, entry in ipairs(ui()) do
    if entry.clickable then found[#found + 1] = entry end
  end
  return found
end

local uses = {}

--- A point on a control, the less used the likelier, or anywhere when there is none.
local function on_control()
  local found = controls()
  if #found == 0 then return anywhere() end
  local entry = pick(found)
  for _ = 1, random(0, 6) do
    local other = pick(found)
    if (uses[other.path] or 0) < (uses[entry.path] or 0) then entry = other end
  end
  uses[entry.path] = (uses[entry.path] or 0) + 1
  return entry.x + (random() - 0.5) * entry.w * 0.6, entry.y + (random() - 0.5) * entry.h * 0.6
end

local function lift_all()
  for finger = 0, FINGERS - 1 do release(finger) end
  step()
end

local function leave_and_return()
  background()
  foreground()
  step()
end

local function pinch()
  local x, y = anywhere()
  local from, to, ticks = random(0, 300), random(0, 300), random(1, 20)
  for i = 0, ticks do
    local reach = from + (to - from) * i / ticks
    touch(0, x - reach, y - reach)
    touch(1, x + reach, y + reach)
    step()
  end
  lift_all()
end

local function two_at_once()
  touch(0, on_control())
  step(random(0, 2))
  touch(1, on_control())
  step(random(1, 3))
  release(random(0, 1))
  step(random(0, 3))
  lift_all()
end

local function drum()
  local x, y = on_control()
  for _ = 1, random(2, 12) do tap(x, y) end
end

local function drag()
  local x, y = (random(2) == 1 and anywhere or on_control)()
  swipe(x, y, random(-50, WIDTH + 50), random(-50, HEIGHT + 50), random() * 0.4)
end

--- Taps the clickable control whose path ends so, if there is one.
local function press_if(ending)
  for _, entry in ipairs(controls()) do
    if entry.path:sub(-#ending) == ending then
      tap(entry)
      return true
    end
  end
end

--- What a player does to a match or quest under way: pause and resume, leave while paused, restart (or think better
--- of it), or close the window with the back key. Elsewhere, a tap.
local function interrupt()
  local state = match() or quest()
  if not state or not state.playing or select(2, sequence()) then return tap(on_control()) end
  if not (press_if "Pause/Pause" or press_if "UIButtonPause/Pause") then return tap(on_control()) end
  step(random(1, 40))
  local roll = random(6)
  if roll == 1 then
    leave_and_return()
  elseif roll == 2 then
    back()
  elseif roll <= 4 then
    if press_if "Window/Retry" or press_if "Restart" then
      step(random(2, 30))
      press_if(random(4) == 1 and "Buttons/No" or "Yes")
    end
  end
  step(random(1, 20))
  press_if "Resume"
end

local function tap_and_back()
  touch(0, on_control())
  step()
  release(0)
  step(random(0, 2))
  back()
end

local function is_paused() return ((match() or quest()) or {}).paused end

--- Chance alone seldom ends a race or a quest, and would never see what follows one.
local function play_properly()
  lift_all()
  local state, runner = match(), matches
  if not state then state, runner = quest(), quests end
  if not state or not state.playing or state.paused or state.result or select(2, sequence()) then return end
  local stop = now() + random(60, 1800)
  local skill = pick { "idle", "average", "expert" }
  local watch = function() return now() > stop or is_paused() end
  runner.run_bot(skill, watch)
end

local ACTIONS = {
  { 30, function() tap(on_control()) end },
  { 4, interrupt },
  { 8, function() tap(anywhere()) end },
  { 6, drum },
  { 8, drag },
  { 3, pinch },
  { 10, two_at_once },
  { 3, function() touch(random(0, FINGERS - 1), on_control()) step() end },
  { 3, lift_all },
  { 5, function() back() end },
  { 4, tap_and_back },
  { 3, leave_and_return },
  { 4, function() pcall(type_text, pick(TEXTS)) end },
  { 5, function() step(random(10, 90)) end },
  { 4, play_properly },
}

local function act()
  local roll = random(100)
  for _, action in ipairs(ACTIONS) do
    roll = roll - action[1]
    if roll <= 0 then return action[2]() end
  end
end

--- What the game offers now. It differs from moment to moment as long as the game answers.
local function situation()
  local parts = { sequence(), (home() or {}).state or "", (match() or {}).phase or "", (quest() or {}).state or "" }
  for _, entry in ipairs(controls()) do parts[#parts + 1] = entry.path end
  return table.concat(parts, " ")
end

--- Where the monkey is: the sport and phase of a match, the screen of a quest, or the screen.
local function place()
  local state, screen = match(), sequence()
  if state then return state.sport .. " " .. (state.phase or "loading") end
  return (quest() or {}).sequence or screen
end

--- The events and quests that the monkey has seen under way, by sport and quest screen, as ticks.
monkey.played = {}

local function note_play(ticks)
  local state = match() or quest()
  if state and state.playing then
    local name = state.sport or state.sequence
    monkey.played[name] = (monkey.played[name] or 0) + ticks
  end
end

--- Plays for that many ticks. A fault, or a screen that no longer answers, is an error. `seen` gets the ticks by place.
function monkey.play(ticks, seen)
  local stop, answered, settled, resumed, last = now() + ticks, now(), now(), now(), nil
  local patience = random(2)
  while now() < stop do
    local before = now()
    act()
    if random(patience) > 1 then step(random(1, 20)) end

    local fault = faults()[1]
    if fault then error(fault, 0) end
    local screen, changing = sequence()
    local current = situation()
    if current ~= last then last, answered = current, now() end
    if not changing or #controls() > 0 then settled = now() end
    assert(now() - settled < LONGEST_CHANGE, "the screen does not open")
    assert(now() - answered < LONGEST_SILENCE, "the screen no longer answers: " .. current)
    -- The window may still be fading out as play resumes; it may not stand over it.
    local sports_pause = current:find "UISportsWindowPause" and not (match() or {}).paused
    local quest_pause = current:find "UIWindowPause/" and quest() and not quest().paused
    if not (sports_pause or quest_pause) then resumed = now() end
    assert(now() - resumed < LONGEST_FADE, ("the %s runs behind the pause window"):format(sports_pause and "match" or "quest"))
    note_play(now() - before)
    if seen then
      local where = place()
      seen[where] = (seen[where] or 0) + now() - before
    end
  end
  lift_all()
end

--- The last names in the paths of the controls that lead towards the map.
local WAYS_OUT = { Ok = 1, Yes = 1, No = 1, Close = 1, Skip = 1, End = 1, Next = 1, Agree = 1, Decide = 1, Start = 1 }

--- How often a calm player finishes a match or quest under way, rather than giving it up from the pause window.
monkey.play_on = 2 / 3

--- Leaves a match or quest under way by its pause window, as a player who has had enough does.
local function give_up()
  lift_all()
  if not (press_if "Pause/Pause" or press_if "UIButtonPause/Pause") then return end
  step(20)
  if press_if "Retire" then
    step(20)
    press_if "Yes"
  end
end

local function step_towards_map()
  local state, screen, changing = match(), sequence()
  local runner = matches
  if not state then state, runner = quest(), quests end
  if state and state.playing and not state.paused and not state.result and not changing then
    if random() >= monkey.play_on then return give_up() end
    return runner.run_bot("expert", is_paused)
  end
  local ways = {}
  for _, entry in ipairs(controls()) do
    if WAYS_OUT[entry.path:match "[^/]*$"] and not entry.path:find("UIHomeLayout_Map", 1, true) then ways[#ways + 1] = entry end
  end
  if #ways > 0 and random(4) > 1 then
    tap(pick(ways))
  elseif screen ~= "Title" and random(2) == 1 then
    back()
  elseif home() or random(2) == 1 then
    tap(375, 700)
  else
    tap(on_control())
  end
  step(25)
end

--- Proves that no harm has been done: from wherever the game is, a calm player reaches the map, and its list opens.
function monkey.find_way_home()
  local stop = now() + 600 * 60
  repeat
    assert(now() < stop, "there is no way back to the map from: " .. situation())
    step(30)
    local at_rest = (home() or {}).idle and (flows.find "StageList" or {}).clickable
    if not at_rest then step_towards_map() end
  until at_rest
  flows.press "StageList"
  flows.press "ByArea"
  back()
  map.settle()
end

--- The stages of the main route, in order.
local function main_route()
  local stages, id = {}, 101
  while slot(id) do
    stages[#stages + 1] = id
    id = slot(id).next
  end
  return stages
end

--- Every kind of stage: each event, an extra rule, a rival, a boss, a challenge, a guardian and a chain.
local STAGES = { 101, 102, 105, 106, 107, 108, 109, 111, 208, 213, 309 }

local function open_race()
  open_stage(pick(STAGES))
  wait_for(function() return sequence() ~= "HomeSequence" end, 5, "the map to close")
end

local function enter_race()
  open_race()
  wait_for(function()
    for _, entry in ipairs(controls()) do
      if entry.path:find "/Start$" or entry.path:find "/Ok$" then return tap(entry) end
    end
    return match()
  end, 30, "the match to load")
end

--- The open sports by name.
local function sports()
  local names = {}
  for id = 1, 99 do
    local each = sport(id)
    if each and each.open then names[#names + 1] = each.name end
  end
  return names
end

--- The screen of each type of quest row.
local QUEST_SCREENS = { "QuestPelmanism", "QuestQuiz", "QuestLineDefense", "QuestJumpHopper", "QuestElectronicLock",
  "QuestCraneGame" }

--- The quest stages of each quest screen, by screen, and the screens in order of type.
local function quest_stages()
  local by_kind, kinds = {}, {}
  for _, row in ipairs(master_rows "quest") do
    local kind = assert(QUEST_SCREENS[row.type], "a quest of an unknown type")
    if not by_kind[kind] then by_kind[kind] = {} end
    table.insert(by_kind[kind], row.id)
  end
  for _, kind in ipairs(QUEST_SCREENS) do
    if by_kind[kind] then kinds[#kinds + 1] = kind end
  end
  return by_kind, kinds
end

--- Boots a match and lets the monkey loose once it is under way, or, against a boss, as soon as its phase begins.
local function enter_match(boot)
  matches.boot(boot)
  if boot.boss then return wait_for(function() return (match() or {}).phase end, 60, "the match to start") end
  matches.wait_for_play()
  note_play(1)
end

local function enter_quest(ids)
  wait_for(function() return not select(2, sequence()) end, 60, "the screen to open")
  boot_quest { quest = pick(ids), level = random(0, 2) }
  quests.wait_for_quest()
  wait_for(function()
    if quest().tutorial then quests.close_tutorial() end
    return quest().playing
  end, 60, "the quest to be under way")
  note_play(1)
end

--- Roads from the map at rest to where the monkey is let loose.
monkey.STARTS = {
  title = function() open "Title" end,
  map = function()
    local stages = main_route()
    for i = 1, random(#stages) do
      if not slot(stages[i]).clear then store_clear(stages[i]) end
    end
    store_tp(random(0, 2000))
    map.reload()
  end,
  before_match = open_race,
  race = enter_race,
  result = function()
    enter_race()
    matches.finish(pick { "idle", "expert" })
  end,
  options = function() flows.press "UIHomeForeground/Root/Option" end,
  story = function() open "StartupStory" end,
  collection = function()
    for _, stage in ipairs(main_route()) do
      if not slot(stage).clear then store_clear(stage) end
      if stage == 105 then break end
    end
    map.reload()
    map.settle()
    flows.press "Bar/Collection"
    flows.wait_for_screen "Collection"
  end,
}

--- The starting points of every event, quest and kind of boss, added to `STARTS`: each event as a match of its own,
--- sometimes its Extra, against any level; each quest screen at one of its stages and any level; a boss of each kind
--- in any event. Returns their names in order.
function monkey.add_event_starts()
  local added, names = {}, sports()
  for _, name in ipairs(names) do
    added[#added + 1] = "event:" .. name
    monkey.STARTS[added[#added]] = function()
      enter_match { sport = name, com_level = random(0, 99), extra = random(4) == 1 }
    end
  end
  local by_kind, kinds = quest_stages()
  for _, kind in ipairs(kinds) do
    added[#added + 1] = "quest:" .. kind
    monkey.STARTS[added[#added]] = function() enter_quest(by_kind[kind]) end
  end
  for _, boss in ipairs { "Boss", "Rival", "Guardian" } do
    added[#added + 1] = "boss:" .. boss
    monkey.STARTS[added[#added]] = function() enter_match { sport = pick(names), boss = boss } end
  end
  monkey.EVENTS, monkey.QUESTS = names, kinds
  return added
end

return monkey
