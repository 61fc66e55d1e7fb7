-- Playing the campaign's main route as a player does: each slot from the map, the result's retries and relief taken
-- where they are offered, and a tally of each district's tries, relief, TP and materials.
local flows, map, matches, quests, results = require "flows", require "map", require "matches", require "quests",
  require "results"

local campaign = {}

--- Tries of one slot after which the player is taken to be stuck.
campaign.MOST_TRIES = 12

--- The main route's slots of the districts `first` to `last`, in play order.
function campaign.route(first, last)
  local ids, id = {}, 101
  while id ~= 0 and slot(id).area <= last do
    if slot(id).area >= first then ids[#ids + 1] = id end
    id = slot(id).next
  end
  return ids
end

--- A new tally for a district.
function campaign.tally(area)
  local items = saved_items()
  return { area = area, stages = 0, tries = 0, relief = 0, easier = 0, most = 0, tp = items.tp, materials = items.materials,
    relief_tp = 0, tp_earned = 0, tp_spent = 0, items_earned = 0, items_spent = 0, ticks = stats().tick, wall = clocks().wall }
end

--- Adds to the tally what the save gained and lost since it last looked, `spent` TP being known to have gone on relief.
local function count_items(tally, spent)
  local items = saved_items()
  local tp = items.tp - tally.tp + (spent or 0)
  tally.tp_earned = tally.tp_earned + math.max(tp, 0)
  tally.tp_spent = tally.tp_spent + math.max(-tp, 0) + (spent or 0)
  for index, count in ipairs(items.materials) do
    local change = count - (tally.materials[index] or 0)
    tally.items_earned, tally.items_spent = tally.items_earned + math.max(change, 0), tally.items_spent + math.max(-change, 0)
  end
  tally.tp, tally.materials = items.tp, items.materials
end

local function stage_row(id)
  for _, row in ipairs(master_rows "stage") do
    if row.id == id then return row end
  end
end

--- On a failed result: takes the relief if it is offered and affordable, and returns its cost.
local function take_relief(id)
  local help, cost = flows.find "HelpSlot/Help", stage_row(id).helpTpCost
  if not (help and help.clickable) or saved_items().tp < cost then return nil end
  local before = saved_items().tp
  flows.leave_result "Help"
  flows.press "Yes"
  flows.wait_for_screen "HomeSequence"
  assert(saved_items().tp == before - cost, "relief did not cost what it said")
  return cost
end

--- Plays a stage from its before-match screen until it is cleared; a chain's battles count as one try.
local function play_stage(id, skill, tally, outcomes)
  flows.start_match()
  local tries = 0
  while true do
    tries = tries + 1
    assert(tries <= campaign.MOST_TRIES,
      ("%s cannot clear %d in %d tries: %s"):format(skill, id, campaign.MOST_TRIES, table.concat(outcomes, " ")))
    local result = matches.finish(skill)
    results.wait_for_buttons()
    -- A chain goes on after each battle won until its last.
    local battle = 1
    while not slot(id).clear and result[1].rank == 0 and results.text "Next/Battle" do
      flows.leave_result()
      result = matches.finish(skill)
      results.wait_for_buttons()
      battle = battle + 1
    end
    outcomes[#outcomes + 1] = (battle > 1 and ("b%d:"):format(battle) or "") .. ("r%d"):format(result[1].rank)
    if slot(id).clear then
      flows.leave_result()
      break
    end
    local cost = take_relief(id)
    if cost then
      tally.relief, tally.relief_tp = tally.relief + 1, tally.relief_tp + cost
      break
    end
    flows.leave_result "Again"
  end
  return tries
end

--- Plays a quest until it is won; after a failure it is tried again at the next easier level while there is one.
local function play_quest(skill, tally, outcomes)
  local tries = 0
  while true do
    tries = tries + 1
    assert(tries <= campaign.MOST_TRIES, ("%s cannot win quest %d"):format(skill, quest().id))
    local _, before = last_quest()
    quests.run_bot(skill)
    wait_for(function() return select(2, last_quest()) > before end, 10, "the quest's result")
    local result = last_quest()
    outcomes[#outcomes + 1] = ("L%d:%s"):format(result.level, result.success and "won" or "lost")
    if result.success then
      quests.leave "exit"
      return tries
    end
    local easier = result.level < 2
    if easier then tally.easier = tally.easier + 1 end
    quests.leave(easier and "easier" or "retry")
  end
end

--- Plays the slot `id` from the map at `skill` until it is cleared, and adds it to the tally.
function campaign.play_slot(id, skill, tally, watch)
  assert(slot(id).open and not slot(id).clear, id .. " is not the next slot to play")
  local screen = map.start_slot(id, watch)
  local outcomes, relief, relief_tp = {}, tally.relief, tally.relief_tp
  local tries = screen:find "^Quest" and play_quest(skill, tally, outcomes) or play_stage(id, skill, tally, outcomes)
  map.settle(watch)
  if tries > 1 then
    print(("  %d %s: %s%s"):format(id, slot(id).name, table.concat(outcomes, " "), tally.relief > relief and ", relief" or ""))
  end
  assert(slot(id).clear, id .. " was played but is not cleared")
  local next = slot(id).next
  assert(next == 0 or home().stage == next, ("after %d the player stands on %d"):format(id, home().stage))
  tally.stages, tally.tries, tally.most = tally.stages + 1, tally.tries + tries, math.max(tally.most, tries)
  count_items(tally, tally.relief_tp - relief_tp)
  return tries
end

--- Closes a district's tally.
function campaign.close(tally)
  count_items(tally)
  tally.seconds = (stats().tick - tally.ticks) / 60
  tally.wall_seconds = (clocks().wall - tally.wall) / 1000
  return tally
end

campaign.HEADER = "district  stages  tries  most  relief  easier  TP earned  TP spent  items earned  items spent  game min  wall s"

function campaign.line(tally)
  return ("%8d  %6d  %5d  %4d  %6d  %6d  %9d  %8d  %12d  %11d  %8.1f  %6.1f"):format(tally.area, tally.stages,
    tally.tries, tally.most, tally.relief, tally.easier, tally.tp_earned, tally.tp_spent, tally.items_earned,
    tally.items_spent, tally.seconds / 60, tally.wall_seconds)
end

return campaign
