-- The events and quests that ./bench measures one by one, and how to start one: a match with `boot_match`, or a
-- quest with `boot_quest`, each played by its expert bot.
local matches, quests = require "matches", require "quests"

local events = {}

--- Every event and quest, by the short name that picks it on the command line. A sport boots with `boot`, a quest
--- with `quest`.
events.ALL = {
  { name = "sprint", boot = { sport = "Ath10n" } },
  { name = "200m", boot = { sport = "Ath20n" } },
  { name = "400m", boot = { sport = "Ath40n" } },
  { name = "hurdles", boot = { sport = "Athhun" } },
  { name = "long-jump", boot = { sport = "Athljn", variation = 1 } },
  { name = "javelin", boot = { sport = "Athjan" } },
  { name = "hammer", boot = { sport = "Athdin" } },
  { name = "archery", boot = { sport = "Arcinn" } },
  { name = "clay", boot = { sport = "Shotrn", variation = 4 } },
  { name = "diving", boot = { sport = "Aqudvn", variation = 4, special = true } },
  { name = "trampoline", boot = { sport = "Gymtrn" } },
  { name = "bmx", boot = { sport = "Cycbmn", variation = 3 } },
  { name = "climbing", boot = { sport = "Spocln", variation = 5, special = true } },
  { name = "badminton", boot = { sport = "Badsin", com_level = 60 } },
  { name = "table-tennis", boot = { sport = "Tabsin", com_level = 60 } },
  { name = "fencing", boot = { sport = "Fenein", com_level = 60 } },
  { name = "karate", boot = { sport = "Karinn", com_level = 60 } },
  { name = "pelmanism", quest = 104 },
  { name = "quiz", quest = 204 },
  { name = "lock", quest = 308 },
  { name = "crane", quest = 304 },
  { name = "hopper", quest = 708 },
  { name = "defence", quest = 409 },
}

--- The events that the script's arguments name, or all of them; an unknown name is an error.
function events.chosen(names)
  if #names == 0 then return events.ALL end
  local by_name, chosen = {}, {}
  for _, event in ipairs(events.ALL) do by_name[event.name] = event end
  for i, name in ipairs(names) do
    chosen[i] = by_name[name] or error(("no event %q; the names are those of tests/bench/events.lua"):format(name))
  end
  return chosen
end

--- Whether the event's play is under way: the athletes or the quest's player take input.
function events.playing()
  local state = match() or quest()
  return state ~= nil and state.playing
end

--- Starts the event and waits until it is loaded.
function events.start(event)
  if event.quest then
    wait_for(function() return not select(2, sequence()) end, 60, "the screen to open")
    boot_quest { quest = event.quest, level = 0 }
    quests.wait_for_quest()
  else
    matches.boot(event.boot)
  end
end

--- Plays the event that is started to its end with the expert bot, calling `watch` after each tick (true stops the
--- play early), and leaves a quest's result for the map.
function events.finish(event, watch)
  if event.quest then
    local _, before = last_quest()
    quests.run_bot("expert", watch)
    local q = quest()
    if q and not q.result then return end
    wait_for(function() return select(2, last_quest()) > before end, 10, "the result")
    quests.leave()
  else
    matches.run_bot("expert", watch)
  end
end

--- Starts and plays one match or quest; `watch` as for `finish`.
function events.play(event, watch)
  events.start(event)
  events.finish(event, watch)
end

return events
