-- Records what the player hears on the title, the map and one match of each event and quest, for
-- tools/scripts/check_sound.sh to measure:
--     build/bin/playtest tests/play/tools/sound_mix.lua FOLDER [SCREEN...]
-- A screen is "title", "map", "music" (every tune), a sport's name ("Ath10n") or a quest's id ("quest104"); all of them
-- by default. For each screen it leaves the mix as SCREEN.wav, every cue that sounded in it played again alone as
-- SCREEN.N.CUE.wav, and the list of those cues, with the seconds at which each began and ended, as SCREEN.cues.tsv.
local flows, map, matches = require "flows", require "map", require "matches"

local folder = assert(arg[1], "usage: sound_mix.lua FOLDER [SCREEN...]")
local EVENTS = { "Ath10n", "Ath20n", "Ath40n", "Athhun", "Athljn", "Athjan", "Athdin", "Arcinn", "Shotrn",
  "Aqudvn", "Gymtrn", "Cycbmn", "Spocln", "Badsin", "Tabsin", "Fenein", "Karinn" }
local QUESTS = { 104, 204, 209, 304, 308, 409 }
-- Looping music is measured over this long; a looping effect only needs to be heard at all.
local MUSIC_SECONDS, LOOP_SECONDS, LONGEST_SECONDS = 20, 4, 30

local function kind_of(categories)
  local set = {}
  for _, category in ipairs(categories) do set[category] = true end
  if set.bgm then return "music" end
  if set.voice_chara then return "voice" end
  if set.se_cheer then return "crowd" end
  return "effect"
end

--- For each cue, the index of its entrance that sounded loudest.
local function loudest_of_each(heard)
  local chosen = {}
  for index, entrance in ipairs(heard) do
    local best = chosen[entrance.cue]
    if not best or entrance.gain > heard[best].gain then chosen[entrance.cue] = index end
  end
  return chosen
end

local function seconds_alone(entrance, kind)
  if entrance.loops then return kind == "music" and MUSIC_SECONDS or LOOP_SECONDS end
  return math.min(entrance.length + 0.25, LONGEST_SECONDS)
end

--- Ends the recording of `screen` and writes the cues alone and their list.
local function finish(screen)
  local heard = stop_recording()
  local chosen = loudest_of_each(heard)
  local list = assert(io.open(("%s/%s.cues.tsv"):format(folder, screen), "w"))
  list:write("cue\tkind\tloops\tbegan\tended\tgain\tfile\n")
  for index, entrance in ipairs(heard) do
    local kind = kind_of(entrance.categories)
    local file = ("%s.%d.%s.wav"):format(screen, chosen[entrance.cue], entrance.cue)
    if chosen[entrance.cue] == index then render_alone(index, folder .. "/" .. file, seconds_alone(entrance, kind)) end
    list:write(("%s\t%s\t%s\t%.3f\t%s\t%.4f\t%s\n"):format(entrance.cue, kind, entrance.loops and "loop" or "once",
      entrance.began, entrance.ended and ("%.3f"):format(entrance.ended) or "-", entrance.gain, file))
  end
  list:close()
  local count = 0
  for _ in pairs(chosen) do count = count + 1 end
  print(("%s: %d cues began, %d of them different"):format(screen, #heard, count))
end

local function record(screen, play)
  record_sound(("%s/%s.wav"):format(folder, screen))
  play()
  finish(screen)
end

local PLAYS = {
  title = function()
    wait(10)
  end,
  -- Every tune of the table, each started as a screen starts it, for what no screen above reaches: the story, the
  -- bosses, the rivals and the collection's albums.
  music = function()
    for _, row in ipairs(master_rows("bgm")) do
      play_music(row.id)
      wait(0.1)
    end
  end,
  map = function()
    flows.to_home()
    wait(10)
  end,
}

local function play_event(name)
  return function()
    matches.boot { sport = name }
    matches.finish("expert")
    wait(4)
  end
end

local function play_quest(id)
  return function()
    flows.play_quest { quest = id, level = 1, skill = "expert" }
    wait(2)
  end
end

local screens = { table.unpack(arg, 2) }
if #screens == 0 then
  screens = { "title", "map", "music" }
  for _, name in ipairs(EVENTS) do screens[#screens + 1] = name end
  for _, id in ipairs(QUESTS) do screens[#screens + 1] = "quest" .. id end
end

-- The title as a new player first meets it, then the map with the first stage cleared.
flows.to_title()
for _, screen in ipairs(screens) do
  local quest_id = tonumber(screen:match("^quest(%d+)$"))
  local play = PLAYS[screen] or (quest_id and play_quest(quest_id)) or (sport(screen) and play_event(screen))
  assert(play, "no such screen: " .. screen)
  if screen ~= "title" and not home() then
    store_clear(101)
    map.reload()
    flows.to_home()
  end
  record(screen, play)
end
