-- What effects are made of: wood, tin, springs, air and a crowd. Every function returns a sound, which is a list of
-- strokes (docs/sound.md lists their fields); `mix`, `after`, `louder` and `times` put sounds together.
local foley = {}

local function adjusted(sound, change)
  local result = {}
  for i, stroke in ipairs(sound) do
    result[i] = {}
    for key, value in pairs(stroke) do result[i][key] = value end
    change(result[i])
  end
  return result
end

local function mix(...)
  local result = {}
  for _, sound in ipairs { ... } do table.move(sound, 1, #sound, #result + 1, result) end
  return result
end

local function after(seconds, sound) return adjusted(sound, function(s) s.at = (s.at or 0) + seconds end) end
local function louder(factor, sound) return adjusted(sound, function(s) s.gain = (s.gain or 1) * factor end) end

--- Repeats a sound `count` times, `every` seconds apart, each `step` semitones above the one before.
local function times(count, every, sound, step)
  return adjusted(sound, function(s) s.count, s.every, s.step = count, every, step end)
end

--- Strews a sound `count` times over `seconds`, detuned by up to `spread` semitones.
local function strewn(count, seconds, spread, sound)
  return adjusted(sound, function(s) s.count, s.scatter, s.spread = count, seconds, spread end)
end

foley.mix, foley.after, foley.louder, foley.times, foley.strewn = mix, after, louder, times, strewn

-- A struck body: its partials are { frequency ratio, gain, share of the length }.
local function struck(partials, click)
  return function(hz, length)
    local sound = { { wave = "noise", hz = { math.min(hz * 3, 7000) }, q = 1, length = 0.02, gain = click } }
    for _, p in ipairs(partials) do
      sound[#sound + 1] = { hz = { hz * p[1] }, gain = p[2], length = (length or partials.length) * p[3] }
    end
    return sound
  end
end

foley.wood = struck({ { 1, 1, 1 }, { 2.57, 0.45, 0.5 }, { 4.2, 0.2, 0.3 }, length = 0.13 }, 0.5)
foley.tin = struck({ { 1, 1, 1 }, { 1.47, 0.7, 0.8 }, { 2.09, 0.6, 0.7 }, { 2.95, 0.4, 0.5 }, { 4.3, 0.3, 0.3 },
                     length = 0.4 }, 0.7)
foley.bell = struck({ { 1, 1, 1 }, { 2, 0.35, 0.7 }, { 2.76, 0.25, 0.45 }, { 5.4, 0.1, 0.2 }, length = 0.9 }, 0.1)
foley.marimba = struck({ { 1, 1, 1 }, { 4, 0.3, 0.3 }, { 9.2, 0.06, 0.1 }, length = 0.45 }, 0.15)

function foley.horn(hz, length)
  local function reed(detune)
    return { wave = "saw", hz = { hz * detune * 0.98, hz * detune, hz * detune, hz * detune },
             formant = math.min(hz * 2.5, 1800),
             q = 0.9, attack = 0.02, hold = 0.7, length = length or 0.2, vibrato = { 6, 0.12 } }
  end
  return { reed(1), reed(1.006) }
end

function foley.thump(hz, length)
  length = length or 0.25
  return { { hz = { hz * 2.2, hz, hz * 0.8, hz * 0.7 }, length = length },
           { wave = "noise", hz = { hz * 6, hz * 2 }, q = 0.8, length = length * 0.5, gain = 0.6 } }
end

function foley.spring(from, to, length)
  return { { wave = "triangle", hz = { from, to }, length = length, hold = 0.2, vibrato = { 21, 2.5 } },
           { hz = { from * 2.7, to * 2.7 }, length = length * 0.7, gain = 0.25, vibrato = { 21, 3 } } }
end

--- A slide whistle through the given frequencies.
function foley.slide(length, ...)
  return { { hz = { ... }, length = length, attack = 0.02, hold = 0.7, vibrato = { 7, 0.25 }, gain = 0.7 },
           { wave = "noise", hz = { ... }, q = 12, length = length, attack = 0.02, hold = 0.7, gain = 0.2 } }
end

function foley.whoosh(length, ...)
  return { { wave = "noise", hz = { ... }, q = 2.2, length = length, attack = length * 0.35, hold = 0.15 } }
end

function foley.burst(length, ...) return { { wave = "noise", hz = { ... }, q = 0.7, length = length } } end

function foley.whistle(length)
  return { { hz = { 2350 }, length = length, attack = 0.015, hold = 0.85, vibrato = { 34, 0.9 }, tremolo = { 34, 0.5 },
             gain = 0.6 },
           { wave = "noise", hz = { 2400 }, q = 6, length = length, attack = 0.015, hold = 0.85, gain = 0.2 } }
end

function foley.buzz(hz, length)
  return { { wave = "square", hz = { hz, hz * 0.94 }, formant = 700, q = 1, length = length, attack = 0.008,
             hold = 0.8 } }
end

--- A key being wound: `count` clicks in `seconds`, rising by `rise` semitones in all.
function foley.ratchet(count, seconds, hz, rise)
  return times(count, seconds / count, foley.tin(hz, 0.05), (rise or 0) / count)
end

--- Notes on an instrument, in semitones above the C of 523 Hz; the last one rings for `last` seconds.
function foley.phrase(instrument, every, notes, last)
  local sound = {}
  for i, note in ipairs(notes) do
    local length = i == #notes and last or instrument == foley.horn and every * 0.95 or nil
    sound = mix(sound, after((i - 1) * every, instrument(523.25 * 2 ^ (note / 12), length)))
  end
  return sound
end

function foley.sparkle(seconds)
  return louder(0.25, strewn(math.ceil(seconds * 18), seconds, 7, { { hz = { 3100 }, length = 0.25 } }))
end
function foley.clatter(seconds)
  return louder(0.5, strewn(math.ceil(seconds * 16), seconds, 8, foley.tin(900, 0.18)))
end

function foley.splash(size)
  return mix(foley.burst(0.35 + size * 0.35, 2600, 1500 - size * 200), louder(size * 0.3, foley.thump(110)),
             after(0.08, strewn(5 + size * 7, 0.25 + size * 0.2, 9,
                                { { hz = { 600, 1400 }, length = 0.07, gain = 0.3 } })))
end

--- A bed of noise that lasts through a loop of `seconds`.
function foley.air(seconds, hz, q)
  return { { wave = "noise", hz = { hz * 0.9, hz * 1.15, hz * 0.9 }, q = q, length = seconds / 2, swell = true,
             count = 4, every = seconds / 4 } }
end

--- A wavering tone that lasts through a loop of `seconds`.
function foley.hum(seconds, hz, flutter)
  return { { wave = "triangle", hz = { hz }, length = seconds, swell = true, count = 2, every = seconds / 2,
             tremolo = { flutter, 0.6 }, vibrato = { flutter / 2, 0.4 }, gain = 0.5 } }
end

foley.clap = { { wave = "noise", hz = { 1500 }, q = 1.6, length = 0.07 } }

--- `count` people calling out over `seconds`: each follows the pitch `contour` on a vowel with the given formant.
function foley.voices(count, seconds, length, formant, contour)
  local function section(pitch, resonance, gain)
    local hz = {}
    for i, factor in ipairs(contour) do hz[i] = pitch * factor end
    return strewn(count // 3, seconds, 5,
                  { { wave = "saw", hz = hz, formant = resonance, q = 3, length = length, swell = true,
                                             vibrato = { 5.5, 0.5 }, gain = gain } })
  end
  return mix(section(190, formant, 0.5), section(310, formant * 1.15, 0.45), section(400, formant * 1.9, 0.3))
end

--- A cheer that rises and dies away; `size` runs from 1 (polite) to 3 (the whole town).
function foley.cheer(size)
  local seconds = 1.2 + size * 0.6
  return mix(foley.voices(size * 18, seconds * 0.3, seconds * 0.7, 850, { 0.9, 1.2, 1.2, 1 }),
             louder(size * 0.7, foley.whoosh(seconds, 800, 1200, 900)),
             after(0.15, strewn(size * 45, seconds * 0.7, 6, louder(0.6, foley.clap))),
             after(0.3, strewn(30, seconds, 6, louder(0.25, foley.clap))))
end

foley.groan = mix(foley.voices(42, 0.3, 1.4, 520, { 1.15, 1.05, 0.85, 0.7 }), foley.whoosh(1.6, 600, 350))

return foley
