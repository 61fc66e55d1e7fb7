-- The scripts of the automatic sports test. The runner joins a script's lines with nothing between them, so every line
-- starts with a blank and none holds a comment; the sports ids exist only once `Update` runs, which must list its
-- matches before it first yields.
local gzip = require("lib.gzip").store

local LEVEL = 50
local WORST_LEVEL = 99
local BOSS_KINDS = { 1, 2, 3 }

-- Each sport's variations, as `{ variation, extra }`, and whether it has boss matches.
local SPORTS = {
  { "Ath10n", { { 0, false } }, boss = true },
  { "Ath20n", { { 0, false } }, boss = true },
  { "Ath40n", { { 0, false } }, boss = true },
  { "Athhun", { { 0, false }, { 1, false }, { 4, false }, { 5, false }, { 1, true }, { 2, true } }, boss = true },
  { "Athljn", { { 1, false }, { 2, false }, { 3, false }, { 3, true } } },
  { "Athjan", { { 0, false }, { 1, false }, { 2, false }, { 3, true } } },
  { "Athdin", { { 0, false }, { 0, true } }, boss = true },
  { "Arcinn", { { 0, false }, { 1, false }, { 2, false }, { 3, false }, { 4, true } }, boss = true },
  { "Shotrn", { { 0, false }, { 0, true } } },
  { "Aqudvn", { { 0, false }, { 2, false }, { 3, false }, { 4, false }, { 1, true } } },
  { "Gymtrn", { { 0, false }, { 1, false }, { 3, false }, { 2, true } }, boss = true },
  { "Cycbmn", { { 0, false }, { 0, true } }, boss = true },
  { "Spocln", { { 0, false }, { 2, false }, { 5, false }, { 3, true } } },
  { "Badsin", { { 0, false } }, boss = true },
  { "Tabsin", { { 0, false } }, boss = true },
  { "Fenein", { { 0, false } }, boss = true },
  { "Karinn", { { 0, false } }, boss = true },
}

-- The BMX courses that have scripts of their own.
local BMX_COURSES = { 10, 19, 20 }
local BMX_LAST_COURSE = 20

local function boot(sport, variation, level, boss, extra)
  return string.format("  SetSportsBootEx(SportsId.%s, 0, %d, %d, %d, false, %s, 0, 0)", sport, variation, level, boss or 0,
    tostring(extra or false))
end

--- A script whose `Update` sets the options and then boots the matches.
local function script(options, boots)
  local lines = { " function Update()", "  LogSetting(LogMode.All, true)" }
  for _, option in ipairs(options) do lines[#lines + 1] = "  " .. option .. "()" end
  for _, line in ipairs(boots) do lines[#lines + 1] = line end
  lines[#lines + 1] = " end"
  return { type = "TextAsset", text = bytes(gzip(table.concat(lines, "\n") .. "\n")) }
end

local function each_sport(level, pick)
  local boots = {}
  for _, sport in ipairs(SPORTS) do
    local variation = pick(sport[2])
    boots[#boots + 1] = boot(sport[1], variation[1], level, 0, variation[2])
  end
  return boots
end

local function first(variations) return variations[1] end
-- The last variation listed is the one that asks most of the machine.
local function heaviest(variations) return variations[#variations] end

local function walk(sport)
  local boots = {}
  for _, variation in ipairs(sport[2]) do boots[#boots + 1] = boot(sport[1], variation[1], LEVEL, 0, variation[2]) end
  if sport.boss then
    for _, kind in ipairs(BOSS_KINDS) do boots[#boots + 1] = boot(sport[1], sport[2][1][1], LEVEL, kind, false) end
  end
  return boots
end

local function bmx(variations, extra)
  local boots = {}
  for _, variation in ipairs(variations) do boots[#boots + 1] = boot("Cycbmn", variation, LEVEL, 0, extra) end
  return boots
end

local every_course = {}
for course = 0, BMX_LAST_COURSE do every_course[#every_course + 1] = course end

local scripts = {
  all = script({}, each_sport(LEVEL, first)),
  all_loop = script({ "SetLoop" }, each_sport(LEVEL, first)),
  all_skippable_loop = script({ "SetLoop", "EnableAllSkip" }, each_sport(LEVEL, first)),
  worst_skippable_loop = script({ "SetLoop", "EnableAllSkip" }, each_sport(WORST_LEVEL, heaviest)),
  cycbmn_all_variation_skip_loop = script({ "SetLoop", "EnableAllSkip" }, bmx(every_course, false)),
  cycbmn_point_variation_skip_loop = script({ "SetLoop", "EnableAllSkip" }, bmx(every_course, true)),
}
for _, course in ipairs(BMX_COURSES) do scripts["cycbmn_v" .. course .. "_loop"] = script({ "SetLoop" }, bmx({ course }, false)) end
for _, sport in ipairs(SPORTS) do scripts[sport[1]:lower() .. "_loop"] = script({ "SetLoop" }, walk(sport)) end

local assets = {}
for name, asset in pairs(scripts) do assets["Lua/AutoTest/" .. name] = asset end
return assets
