-- Getting about on the home map; see docs/home.md. `flows` has the names that scripts use.
local flows = require "flows"

local map = {}

local CENTRE_X, CENTRE_Y = 375, 667
local SELECTOR = "UIHomeWindowStageAndQuestSelector"
--- The ends of the paths of what takes a popup, story, comic or result screen away, the best first.
local WAYS_ON = { "/Ok", "/Yes", "/Close", "/Skip", "/End", "/Next" }

local function press_on()
  local entries = ui()
  for _, name in ipairs(WAYS_ON) do
    for _, entry in ipairs(entries) do
      local is_map = entry.path:find("UIHomeLayout_Map", 1, true)
      if entry.clickable and not is_map and entry.path:sub(-#name) == name then return tap(entry) end
    end
  end
end

--- Taps through whatever comes until `done()`, and returns the map's states on the way.
function map.press_on_until(done, watch, what)
  local states, ticks = {}, 0
  wait_for(function()
    local now = home()
    if now and now.state ~= states[#states] and now.state ~= "Initialize" then states[#states + 1] = now.state end
    if now and watch then watch(now) end
    if done() then return true end
    ticks = ticks + 1
    if ticks % 20 == 0 then press_on() end
  end, 180, what)
  return states
end

function map.settle(watch)
  return map.press_on_until(function() return (home() or {}).idle end, watch, "the map to come to rest")
end

--- Builds the map anew from the save data.
function map.reload()
  open "HomeSequence"
  step()
  flows.wait_for_screen "HomeSequence"
end

--- Stores each stage of the list as cleared, and builds the map anew to show it.
function map.clear_stages(stages)
  for _, stage in ipairs(stages) do store_clear(stage) end
  map.reload()
  map.settle()
end

--- Stores the clears of every slot before `target` in the campaign's order, so that it opens; the map shows them once
--- it is built anew.
function map.open_up_to(target)
  for area = 1, 7 do
    for id = area * 100 + 1, area * 100 + 39 do
      if id == target or slot(target).open then return end
      if slot(id) and not slot(id).clear then store_clear(id) end
    end
  end
end

--- Opens the collection from the map's bar, and lets its hub settle.
function map.open_collection()
  flows.press "Bar/Collection"
  flows.wait_for_screen "Collection"
  wait(0.6)
end

--- Leaves the title of a new save for the map, with the first stage just cleared.
function map.skip_first_match()
  flows.to_title()
  store_clear(101)
  map.reload()
end

local function symbol(id, part) return ("Slot%d/Symbol/%s"):format(id, part) end

--- Drags the map until a symbol is clear of the buttons round the edge.
local function bring_into_view(id)
  for _ = 1, 20 do
    local place = node(symbol(id, "Body"))
    local dx, dy = CENTRE_X - place.x, CENTRE_Y - place.y
    if math.abs(dx) < 280 and math.abs(dy) < 300 then return end
    swipe(CENTRE_X, CENTRE_Y, CENTRE_X + math.max(-300, math.min(300, dx)), CENTRE_Y + math.max(-300, math.min(300, dy)), 0.2)
    step()
  end
end

local function find_row(name)
  for _, entry in ipairs(ui()) do
    if entry.text == name and entry.clickable and entry.path:find(SELECTOR, 1, true) then return entry end
  end
end

--- Picks a slot from the footer's list.
function map.choose_from_list(id)
  flows.press "StageList"
  flows.press "ByArea"
  for _ = 1, 7 do
    for _, direction in ipairs { 0, 1, 1, -1, -1 } do
      if direction ~= 0 then
        swipe(CENTRE_X, 550 - direction * 250, CENTRE_X, 550 + direction * 250, 0.5)
        wait(1)
      end
      local row = find_row(slot(id).name)
      if row then return tap(row) end
    end
    flows.press "Group/Right"
  end
  error("the list lacks " .. id)
end

function map.go_to(id, watch)
  if home().stage == id then return end
  if slot(id).area == home().area then bring_into_view(id) end
  -- The card of the present slot can lie over a neighbour.
  local target = flows.find(symbol(id, "Touch"))
  if target and target.clickable then
    tap(target)
  else
    map.choose_from_list(id)
  end
  step()
  map.settle(watch)
  assert(home().stage == id, ("went to %d and not to %d"):format(home().stage, id))
end

--- Presses the button of the slot that the player stands on.
function map.decide()
  bring_into_view(home().stage)
  flows.press(symbol(home().stage, "SelectWindow/Ok"))
end

--- Decides, and taps on until the map has been left or is at rest again.
function map.start(watch)
  map.decide()
  map.press_on_until(function() return not home() or home().idle end, watch, "the stage to start")
end

function map.to_home(watch)
  if not home() then flows.first_run() end
  return map.settle(watch)
end

--- Goes to the slot `id`, starts it and waits for the screen that it opens; returns that screen's name.
function map.start_slot(id, watch)
  map.go_to(id, watch)
  map.start(watch)
  assert(not home(), id .. " did not start")
  return wait_for(function()
    local name, changing = sequence()
    return not changing and name ~= "HomeSequence" and name
  end, 60, "the screen of " .. id)
end

function map.play_stage(id, skill, watch)
  local matches = require "matches"
  local screen = map.start_slot(id, watch)
  if screen:find("^Quest") then
    local result = require("quests").finish(skill, nil, watch)
    return result, map.settle(watch)
  end
  flows.start_match()
  local result = matches.finish(skill)
  flows.leave_result()
  return result, map.settle(watch)
end

return map
