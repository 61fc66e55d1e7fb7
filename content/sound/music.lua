-- The music sheets: which tune each cue plays, and in which arrangement.
local arrange = require "sound._arranger"
local tunes = require "sound._tunes"

local function piece(tune, options)
  return { blocks = { { layers = { { wave = arrange(tunes[tune], options) } } } } }
end

-- A shorter setting of a tune for another band.
local function cover(tune, band, tempo, transpose)
  return piece(tune, { band = band, tempo = tempo, transpose = transpose, form = "AB" })
end

-- The long jump's music follows the attempt: it claps along during the warm-up, as loud as "Volume" says, then moves
-- to the tune, where "Crossfade" brings in the whole band.
local CLAPPING, FULL_BAND = { band = "clapping", form = "A" }, { band = "showdown", full = true, level = -23 }
local function long_jump_in_blocks()
  local volume = { name = "Volume", initial = 1, curve = { { 0, 0.15 }, { 1, 1 } } }
  local function crossfade(from, to) return { name = "Crossfade", curve = { { 0, from }, { 0.5, 0.7 }, { 1, to } } } end
  local clapping, bar_seconds = arrange(tunes.long_jump, CLAPPING)
  return { blocks = {
    { name = "BGM_ATHLJN_CLAPPING", exitEvery = bar_seconds / 4,
      layers = { { wave = clapping, controls = { volume } } } },
    { name = "ATHLJN_MAIN", exitEvery = bar_seconds, layers = {
      { wave = arrange(tunes.long_jump), controls = { volume, crossfade(1, 0) } },
      { wave = arrange(tunes.long_jump, FULL_BAND), controls = { volume, crossfade(0, 1) } },
    } },
  } }
end

local ready = piece("on_your_marks", { form = "AB", level = -24 })
local goal = piece("fanfare", { full = true, transpose = -2 })

local sheets = {}

sheets.bgm_inapp = {
  TITLE = piece("wind_the_key"),
  TITLE_FULL = piece("wind_the_key", { form = "AABA", full = true }),
  HOME_NORMAL = piece("morning_round", { form = "AABA" }),
  MENU_COMMON = piece("workbench"),
  JINGLE_RIVAL = piece("enter_the_rival", { full = true }),
  JINGLE_BOSS = piece("enter_the_guild", { full = true }),
  RESULT_CLEAR = piece("lap_of_honour"),
  RESULT_FAILED = piece("run_down", { level = -24 }),
  STORY_NORMAL = piece("small_talk", { level = -23 }),
  STORY_KINPAKU = piece("stopped_hands", { level = -23 }),
  STORY_HAPPY = piece("bunting", { level = -24 }),
  ATH10N_MAIN = piece("sprint"), ATH10N_READY = ready, ATH10N_GOAL = goal,
}

sheets.bgm_download = {
  HOME_URBAN = piece("tram_bells"),
  HOME_SEASIDE = piece("ferry_waltz", { form = "AABAB" }),
  HOME_FINALE = piece("seventh_clock"),
  QUEST1 = piece("odd_jobs"),
  ATH20N_MAIN = piece("sprint", { band = "hoedown", tempo = 156, transpose = -2 }), ATH20N_READY = ready,
  ATH20N_GOAL = goal,
  ATH40N_MAIN = piece("sprint", { band = "march", tempo = 148, transpose = -4 }), ATH40N_READY = ready,
  ATH40N_GOAL = goal,
  ATHHUN_MAIN = piece("hurdles"), ATHHUN_READY = ready, ATHHUN_GOAL = goal,
  ATH3SN = cover("long_jump", "toybox", 144),
  ATHDIN = piece("hammer", { form = "AABAB" }),
  ATHLJN_CLAPPING = piece("long_jump", CLAPPING),
  ATHLJN_NORMAL = piece("long_jump"),
  ATHLJN_HARD = piece("long_jump", FULL_BAND),
  ATHLJN_REPLAY = piece("long_jump", { band = "stroll", tempo = 112, form = "B" }),
  ATHLJN_FANFARE = goal,
  ATHLJN_BLOCK = long_jump_in_blocks(),
  ATHJAN = piece("javelin"),
  AQUDVN = piece("diving"),
  ARCINN = piece("archery", { level = -23 }),
  SHOTRN_MAIN = piece("clays"),
  SHOTRN_SP = cover("clays", "gallop", 172, 2),
  SHOTKN = cover("clays", "shuffle", 128, -2),
  BADSIN = piece("badminton", { form = "AABAB" }),
  TABSIN = piece("table_tennis"),
  KARINN = piece("karate"),
  FENEIN = piece("fencing"),
  CYCBMN = piece("cobbles"),
  GYMTRN = piece("trampoline", { form = "AABAB" }),
  SPOCLN = piece("climbing"),
  BOSS_VOR = piece("clock_guild"),
  BOSS_QUE = cover("clock_guild", "anthem", 132, -1),
  BOSS_PIM = cover("clock_guild", "toybox", 160, 2),
  BOSS_MOR = piece("tower_keeper", { full = true }),
  BOSS_STE = cover("clock_guild", "gallop", 168, 1),
  BOSS_HARLO = cover("tower_keeper", "march", 144, -2),
  BOSS_TES = cover("tower_keeper", "dojo", 140, 2),
  BOSS_TAZ = cover("clock_guild", "tango", 136, 2),
  RIVAL_DAS1 = piece("squall", { form = "AABAB" }),
  RIVAL_DAS2 = piece("squall", { band = "circus", tempo = 216, transpose = 2, full = true }),
  ANIME_01 = piece("closing_day"),
  EX6_1 = cover("closing_day", "parlour", 104),
  EX6_2 = cover("closing_day", "march", 128),
  EX6_3 = cover("seventh_clock", "showdown", 152),
}

-- The six albums of extra tracks: four tunes each, by one band.
local albums = {
  { "gallop", 160, "wind_the_key", "morning_round", "odd_jobs", "lap_of_honour" },
  { "calypso", 120, "tram_bells", "workbench", "sprint", "climbing" },
  { "tango", 128, "stopped_hands", "tower_keeper", "cobbles", "archery" },
  { "hoedown", 144, "small_talk", "hurdles", "table_tennis", "javelin" },
  { "lullaby", 120, "ferry_waltz", "hammer", "badminton", "bunting" },
  { "shuffle", 136, "fencing", "karate", "diving", "clock_guild" },
}
for number, album in ipairs(albums) do
  local cues = {}
  for track = 1, 4 do cues[("EX%d_%d"):format(number - 1, track)] = cover(album[track + 2], album[1], album[2]) end
  sheets["bgm_purchase" .. number - 1] = cues
end

local assets = {}
for name, cues in pairs(sheets) do
  local named = {}
  for cue_name, cue in pairs(cues) do named["BGM_" .. cue_name] = { categories = { "bgm" }, blocks = cue.blocks } end
  assets["Sound/" .. name] = { type = "CueSheet", streamed = true, cues = named }
end
return assets
