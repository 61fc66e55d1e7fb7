-- Loses stages and then picks slots of this area and of others from the map's list at once, again and again: once
-- or twice on the row, with a tap beside it, and with taps on the stage cards, two fingers or taps anywhere while the
-- list closes, the map is built anew or the player walks. Meant for the sanitizer build and a real window; a fault,
-- a screen that does not come back to the map or a crash ends it.
-- Arguments: how many picks (by default 40), the skill that plays the stages (by default idle, who loses), and `draw`
-- to draw every tick, for `--window`.
local flows = require "flows"
local map = require "map"
local monkey = require "monkey"

local picks, skill = tonumber(arg[1]) or 40, arg[2] or "idle"
if arg[3] == "draw" then drawing(true) end
--- Slots of the areas of clay shooting and badminton, Extras among them.
local TARGETS = { 510, 602, 305, 403, 506, 603, 601, 604 }
local LOST = { 602, 510, 506, 403 }
local SELECTOR = "UIHomeWindowStageAndQuestSelector"

local function row_of(id)
  local name = slot(id).name
  for _, entry in ipairs(ui()) do
    if entry.text == name and entry.clickable and entry.path:find(SELECTOR, 1, true) then return entry end
  end
end

local function press_now(path)
  wait_for(function() return (flows.find(path) or {}).clickable end, 10, "the control " .. path)
  tap(flows.find(path))
end

local function cards()
  local found = {}
  for _, entry in ipairs(ui()) do
    if entry.clickable and entry.path:find("/Symbol/", 1, true) then found[#found + 1] = entry end
  end
  return found
end

--- One disturbance of the kind drawn for this pick.
local function poke(kind)
  local all = cards()
  local card = all[math.random(math.max(#all, 1))]
  if kind == 1 and card then
    tap(card.x, card.y)
  elseif kind == 2 and card then
    touch(1, card.x, card.y)
    touch(2, card.x + 6, card.y)
    step()
    release(1)
    release(2)
  elseif kind == 3 then
    tap(math.random(40, 710), math.random(200, 1200))
  elseif kind == 4 and card then
    for _ = 1, 2 do
      touch(1, card.x, card.y)
      step()
      release(1)
    end
  end
end

--- Back to the map at rest, from a popup, the before-match screen or a match that a poke has started.
local function settle_on_map()
  for _ = 1, 3000 do
    local now = home()
    if now and now.idle then return end
    local name, changing = sequence()
    if not changing and name == "SportsBefore" then
      back()
      wait(0.5)
    elseif not changing and not now then
      monkey.find_way_home()
      return map.settle()
    elseif now and not changing then
      -- A popup, a window that a poke opened (the news, the options) or a walk still under way.
      return map.settle()
    end
    step()
  end
  local shown = {}
  for _, entry in ipairs(ui()) do
    if entry.clickable then shown[#shown + 1] = entry.path:match("[^/]+/[^/]+$") end
  end
  error(("the map did not come back from %s (%s): %s"):format(tostring(sequence()), (home() or {}).state,
    table.concat(shown, ", ")))
end

local function pick(id)
  press_now "StageList"
  step(math.random(0, 8))
  press_now(({ "ByArea", "BySport" })[math.random(2)])
  local row
  for _ = 1, 30 do
    row = row_of(id)
    if row then break end
    press_now "Group/Right"
    step(math.random(0, 3))
  end
  -- A long area scrolls its row out of sight: that pick is given up.
  if not row then
    back()
    return wait(1)
  end
  local style = math.random(4)
  if style == 1 then
    touch(1, row.x, row.y)
    step()
    release(1)
    step()
    touch(1, row.x, row.y)
    step()
    release(1)
  else
    tap(row)
    if style == 2 then poke(1) end
  end
  local from, span, kind = math.random(0, 40), math.random(1, 60), math.random(4)
  for tick = 1, 240 do
    if tick >= from and tick < from + span and math.random(3) == 1 then poke(kind) end
    step()
    if not home() then break end
  end
  print(("%4d style %d, pokes of kind %d from tick %d, then %s"):format(id, style, kind, from, sequence()))
end

map.skip_first_match()
map.settle()
map.open_up_to(611)
admit_all_events()
store_position(602)
map.reload()
map.settle()
for done = 0, picks - 1 do
  if done % 4 == 0 then
    local lost = LOST[(done // 4) % #LOST + 1]
    map.play_stage(lost, skill)
    settle_on_map()
  end
  local target = TARGETS[math.random(#TARGETS)]
  if target == home().stage then target = target == 510 and 602 or 510 end
  pick(target)
  settle_on_map()
end
print(picks .. " picks")
