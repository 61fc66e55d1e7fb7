-- Writes the full ABC score of a tune for a band: the melody handed from player to player, and bass, chords,
-- figures and drums worked out from the chord symbols.
local bands = require "sound._bands"

local STEPS_PER_BAR = { ["4/4"] = 16, ["3/4"] = 12, ["6/8"] = 12 }
local PITCH_CLASS = { C = 0, D = 2, E = 4, F = 5, G = 7, A = 9, B = 11 }
local QUALITY = { [""] = { 0, 4, 7 }, m = { 0, 3, 7 }, ["7"] = { 0, 4, 7, 10 }, m7 = { 0, 3, 7, 10 } }
local SPELLING = { "=C", "^C", "=D", "^D", "=E", "=F", "^F", "=G", "^G", "=A", "^A", "=B" }
local DRUM_KEYS = { kick = 36, rim = 37, snare = 38, clap = 39, hat = 42, tom = 43, crash = 49, tambourine = 54,
                    conga = 63, shaker = 70, block = 76, low_block = 77 }
local GLOCKENSPIEL = { program = 9, octave = 1, volume = 112 }
local DRUM_KIT = { program = 0, volume = 86 }
local DRUM_CHANNEL = 10

local function spell(key)
  local name, octave = SPELLING[key % 12 + 1], key // 12 - 5
  return octave > 0 and name:lower() .. ("'"):rep(octave - 1) or name .. (","):rep(-octave)
end

local function together(keys)
  table.sort(keys)
  local names = {}
  for i, key in ipairs(keys) do names[i] = spell(key) end
  return #names == 0 and "z" or #names == 1 and names[1] or "[" .. table.concat(names) .. "]"
end

local function parse_chord(symbol, transpose)
  local letter, accidental, quality = symbol:match("^([A-G])([#b]?)(.*)$")
  local intervals = assert(QUALITY[quality], "unknown chord " .. symbol)
  local shift = accidental == "#" and 1 or accidental == "b" and -1 or 0
  return { root = PITCH_CLASS[letter] + shift + transpose, intervals = intervals }
end

-- The bars of the whole piece, each with its melody, its chords and its place in the form.
local function lay_out(tune, form, transpose)
  local bars, heard = {}, {}
  local function append(text, role)
    local first = #bars + 1
    for source in text:gmatch("[^|]+") do
      local chords = {}
      for symbol in source:gmatch('"(.-)"') do chords[#chords + 1] = parse_chord(symbol, transpose) end
      assert(#chords > 0, "a bar without a chord: " .. source)
      bars[#bars + 1] = { melody = source:gsub('".-"', ""):gsub("%s+", " "), chords = chords, role = role }
    end
    bars[first].opens, bars[#bars].closes = true, true
  end
  for section in form:gmatch(".") do
    append(tune[section], section == "B" and "tutti" or heard[section] and "repeat" or "statement")
    heard[section] = true
  end
  if tune.ending then append(tune.ending, "ending") end
  return bars
end

-- The key of a pitch class within the octave that starts at `floor`.
local function above(floor, pitch) return floor + (pitch - floor) % 12 end

local function chord_keys(chord, symbol, floor)
  if symbol == "c" then
    local keys = {}
    for i, interval in ipairs(chord.intervals) do keys[i] = above(floor, chord.root + interval) end
    return keys
  end
  local interval = ({ ["1"] = 0, ["3"] = chord.intervals[2], ["5"] = 7, ["8"] = 12 })[symbol]
  return { above(floor, chord.root) + interval }
end

local function held(symbol, steps) return symbol .. ("-"):rep(steps - 1) end

local function pattern_bar(bar, pattern, floor)
  local notes, chord_before = {}, nil
  for position, symbol, hold in pattern:gmatch("()([^-])(%-*)") do
    local chord = bar.chords[(position - 1) * #bar.chords // #pattern + 1]
    if symbol == "." then
      notes[#notes + 1] = "z" .. #hold + 1
    else
      -- A chord that arrives in the middle of the bar is announced by its root.
      if chord_before and chord ~= chord_before and symbol ~= "c" then symbol = "1" end
      notes[#notes + 1] = together(chord_keys(chord, symbol, floor)) .. #hold + 1
      chord_before = chord
    end
  end
  return table.concat(notes, " ")
end

local function drum_bar(bar, drums, steps)
  local notes = {}
  for step = 1, steps do
    local struck = {}
    if bar.role ~= "ending" then
      for name, pattern in pairs(drums) do struck[name] = pattern:sub(step, step) == "x" end
      if bar.closes and drums.snare and step > steps - 4 then struck.snare = true end
    end
    if step == 1 and bar.opens and bar.role ~= "statement" and drums.kick then
      struck.crash, struck.kick = true, true
    end
    local keys = {}
    for name, on in pairs(struck) do keys[#keys + 1] = on and DRUM_KEYS[name] or nil end
    notes[step] = together(keys)
  end
  return table.concat(notes, " ")
end

local function roles(list)
  local set = {}
  for role in list:gmatch("%a+") do set[role] = true end
  return set
end

-- Who plays when, how loud and from where on the bandstand.
local function seating(band, tune, transpose, is_full)
  local steps = STEPS_PER_BAR[tune.meter]
  local always = "statement repeat tutti ending"
  local function melody(instrument, when, velocity, pan)
    return { instrument = instrument, roles = roles(when), velocity = velocity + (instrument.force or 0), pan = pan,
             key = tune.key, unit = 8, transpose = transpose + 12 * instrument.octave,
             write = function(bar) return bar.melody end }
  end
  local function backing(part, when, velocity, pan, floor, last)
    assert(#part[2] == steps, "the band does not play in " .. tune.meter)
    return { instrument = part[1], roles = roles(when), velocity = velocity, pan = pan, write = function(bar)
      return pattern_bar(bar, bar.role == "ending" and held(last, steps // 2) .. ("."):rep(steps // 2) or part[2],
                         floor)
    end }
  end
  return {
    melody(band.lead, is_full and always or "statement tutti ending", 100, 58),
    melody(band.second, is_full and always or "repeat tutti ending", 94, 72),
    melody(GLOCKENSPIEL, is_full and always or "repeat ending", 52, 88),
    backing(band.bass, always, 88, 64, 34, "1"),
    backing(band.chords, always, 60, 36, 55, "c"),
    backing(band.figure, is_full and always or "repeat tutti", 58, 94, 53, "8"),
    backing({ band.pad, held("c", steps // 2):rep(2) }, is_full and always or "tutti ending", 35, 46, 52, "c"),
    { instrument = DRUM_KIT, roles = roles(always), velocity = is_full and 84 or 68, pan = 64, channel = DRUM_CHANNEL,
      write = function(bar) return drum_bar(bar, band.drums, steps) end },
  }
end

local function write_voice(lines, number, seat, bars, steps)
  local unit = seat.unit or 16
  local function add(...) lines[#lines + 1] = string.format(...) end
  add("V:%d\nL:1/%d\nK:%s", number, unit, seat.key or "C")
  add("%%%%MIDI channel %d\n%%%%MIDI program %d", seat.channel or number, seat.instrument.program)
  add("%%%%MIDI transpose %d\n%%%%MIDI chordattack %d", seat.transpose or 0, seat.channel and 0 or 6)
  add("%%%%MIDI control 7 %d\n%%%%MIDI control 10 %d\n%%%%MIDI control 91 48", seat.instrument.volume, seat.pan)
  add("%%%%MIDI beat %d %d %d 2", seat.velocity + 8, seat.velocity, seat.velocity - 8)
  for _, bar in ipairs(bars) do
    add("%s |", seat.roles[bar.role] and seat.write(bar) or "z" .. steps * unit // 16)
  end
end

--- The recipe of one recording. Options: `band`, `tempo` (quarter notes a minute), `transpose` (semitones), `form`
--- (such as "AAB") and `full` (everybody plays throughout). A tune with an `ending` plays once; the others loop.
return function(tune, options)
  options = options or {}
  local tempo, transpose = options.tempo or tune.tempo, options.transpose or 0
  local steps = STEPS_PER_BAR[tune.meter]
  local bars = lay_out(tune, options.form or (tune.B and "AAB" or "A"), transpose)
  local lines = { "X:1", "M:" .. tune.meter, "L:1/8", "Q:1/4=" .. tempo, "%%MIDI ratio 3 1", "K:C" }
  for number, seat in ipairs(seating(bands[options.band or tune.band], tune, transpose, options.full)) do
    write_voice(lines, number, seat, bars, steps)
  end
  local bar_seconds = steps * 15 / tempo
  return { score = table.concat(lines, "\n") .. "\n", loop = not tune.ending and #bars * bar_seconds or nil,
           level = options.level or -23 }, bar_seconds
end
