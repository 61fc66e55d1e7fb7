-- The line-ups of the town band. `lead` plays section A, `second` takes it over on the repeat, and both play B.
-- A pattern has one character per sixteenth of a bar: 1, 3, 5 and 8 are those notes of the chord, c is the whole
-- chord, x is a drum stroke, - holds and . rests.

-- General MIDI programs, with the octave that suits a melody written around the treble staff, and the volume that
-- makes them all about equally loud. The faintest ones also play their melodies with more force.
local function instrument(program, octave, volume, force)
  return { program = program, octave = octave, volume = volume, force = force }
end
local trumpet, muted_trumpet = instrument(56, 0, 84), instrument(59, 0, 94)
local trombone, horn, tuba = instrument(57, -1, 64), instrument(60, -1, 78), instrument(58, 0, 92)
local brass, clarinet, flute = instrument(61, 0, 84), instrument(71, 0, 90), instrument(73, 0, 80)
local marimba, xylophone, vibraphone = instrument(12, 0, 104), instrument(13, 0, 127, 18), instrument(11, 0, 116)
local music_box, steel_pan, accordion = instrument(10, 0, 127, 18), instrument(114, 0, 122), instrument(21, 0, 114)
local guitar, banjo, harp = instrument(24, 0, 96), instrument(105, 0, 86, 18), instrument(46, 0, 98)
local pizzicato, koto, upright = instrument(45, 0, 112, 18), instrument(107, 0, 104), instrument(32, 0, 94)

local bands = {}

-- Four beats to the bar

bands.march = { lead = trumpet, second = trombone, pad = horn,
  bass = { tuba, "1--.....5--....." }, chords = { banjo, "....c-......c-.." }, figure = { marimba, "1.3.5.3.8.5.3.5." },
  drums = { kick = "x.......x.......", snare = "....x..x....x.xx" } }

bands.gallop = { lead = trumpet, second = xylophone, pad = horn,
  bass = { tuba, "1-..5-..1-..5-.." }, chords = { banjo, "..c...c...c...c." }, figure = { marimba, "1.358.5.1.358.53" },
  drums = { kick = "x...x...x...x...", snare = "..x...xx..x...xx", block = "x.......x......." } }

bands.stroll = { lead = marimba, second = clarinet, pad = horn,
  bass = { upright, "1-----..5-----5." }, chords = { guitar, "....c-.c....c-.." },
  figure = { pizzicato, "1...5...3...5..." },
  drums = { kick = "x.......x.......", rim = "....x.......x...", shaker = "x.x.x.x.x.x.x.x." } }

bands.shuffle = { lead = muted_trumpet, second = marimba, pad = trombone,
  bass = { upright, "1---3---5---3---" }, chords = { guitar, "c-....c-....c..." },
  figure = { vibraphone, "......5-....8---" },
  drums = { kick = "x.....x.x.......", rim = "....x.......x...", hat = "x.x.x.x.x.x.x.xx" } }

bands.anthem = { lead = horn, second = trumpet, pad = trombone,
  bass = { tuba, "1-----1.5-----5." }, chords = { pizzicato, "c...c...c...c.c." },
  figure = { harp, "1.3.5.8.5.3.5.8." },
  drums = { kick = "x.......x.......", snare = "....x.xx....x..." } }

bands.parlour = { lead = marimba, second = flute, pad = clarinet,
  bass = { upright, "1-------5-------" }, chords = { pizzicato, "....c.......c..." },
  figure = { guitar, "1-5-8-5-3-5-8-5-" },
  drums = { block = "....x.......x...", shaker = "x...x.x.x...x.x." } }

bands.prowl = { lead = pizzicato, second = muted_trumpet, pad = horn,
  bass = { upright, "1.1...1.1...5..." }, chords = { marimba, "....c.......c..." },
  figure = { vibraphone, "8-------5-------" },
  drums = { block = "x.......x.......", low_block = "....x.......x...", kick = "x.....x........." } }

bands.toybox = { lead = xylophone, second = clarinet, pad = accordion,
  bass = { tuba, "1-......5-....5." }, chords = { pizzicato, "..c...c...c...c." },
  figure = { marimba, "8.5.3.5.8.5.3.5." },
  drums = { kick = "x.......x.......", block = "....x.......x.x.", low_block = "......x.........",
            shaker = "x.x.x.x.x.x.x.x." } }

bands.showdown = { lead = brass, second = trumpet, pad = trombone,
  bass = { upright, "1.1.1.8.1.1.5.8." }, chords = { banjo, "c-....c-....c-.." },
  figure = { marimba, "1.5.8.5.1.5.8.53" },
  drums = { kick = "x.....x.x.......", snare = "....x.......x..x", hat = "x.x.x.x.x.x.x.x." } }

bands.still = { lead = flute, second = vibraphone, pad = horn,
  bass = { upright, "1-----------5---" }, chords = { harp, "c-------........" },
  figure = { guitar, "1-5-8-3-5-8-5-3-" },
  drums = { low_block = "............x...", shaker = "....x.......x..." } }

bands.hoedown = { lead = banjo, second = trumpet, pad = accordion,
  bass = { upright, "1--.5--.1--.5--." }, chords = { guitar, "..c...c...c...c." },
  figure = { marimba, "1..5..8.1..5..8." },
  drums = { kick = "x...x...x...x...", block = "..x...x...x...x.", tambourine = "....x.......x..." } }

bands.calypso = { lead = steel_pan, second = flute, pad = horn,
  bass = { upright, "1-----3-----5---" }, chords = { guitar, "..c.c...c.c...c." },
  figure = { marimba, "1..3..5.8..5..3." },
  drums = { kick = "x.......x.......", rim = "x.....x.....x...", conga = "....x.x.......xx",
            shaker = "x.xxx.xxx.xxx.xx" } }

bands.tango = { lead = accordion, second = trumpet, pad = horn,
  bass = { upright, "1-----5.8--.5--." }, chords = { pizzicato, "c.....c.c...c..." },
  figure = { guitar, "1-3-5-8-....5-3-" },
  drums = { kick = "x.......x.......", snare = "......x.....x.xx", block = "..xx....x......." } }

bands.dojo = { lead = koto, second = flute, pad = trombone,
  bass = { upright, "1--...1.1--.5--." }, chords = { pizzicato, "c.....c.....c..." },
  figure = { marimba, "1.5.8.5.1.5.8.5." },
  drums = { tom = "x.....x.x...x.x.", kick = "x.......x.......", block = "....x.......x..." } }

bands.clapping = { lead = marimba, second = marimba, pad = horn,
  bass = { tuba, "1--.....1--....." }, chords = { pizzicato, "....c.......c..." },
  figure = { marimba, "1.......5......." },
  drums = { kick = "x...x...x...x...", clap = "....x.......x...", tambourine = "..x...x...x...x." } }

-- Three beats to the bar

bands.waltz = { lead = accordion, second = flute, pad = horn,
  bass = { upright, "1-------...." }, chords = { guitar, "....c-..c-.." }, figure = { marimba, "1.3.5.8.5.3." },
  drums = { kick = "x...........", shaker = "....x...x..." } }

bands.oompah = { lead = trombone, second = trumpet, pad = horn,
  bass = { tuba, "1---........" }, chords = { banjo, "....c-..c-.." }, figure = { marimba, "1...5...8..." },
  drums = { kick = "x...........", snare = "....x...x.x." } }

bands.lullaby = { lead = music_box, second = clarinet, pad = horn,
  bass = { upright, "1-----------" }, chords = { pizzicato, "....c...c..." }, figure = { harp, "1-5-8-5-3-5-" },
  drums = { low_block = "x..........." } }

-- Six eighths to the bar

bands.jig = { lead = flute, second = trumpet, pad = accordion,
  bass = { upright, "1---..5---.." }, chords = { banjo, "c...c.c...c." }, figure = { marimba, "1.3.5.8.5.3." },
  drums = { kick = "x.....x.....", tambourine = "....x.x...x.", snare = "......x....." } }

bands.circus = { lead = clarinet, second = xylophone, pad = trombone,
  bass = { tuba, "1--...5--..." }, chords = { accordion, "....c.....c." }, figure = { pizzicato, "1...5.8...5." },
  drums = { kick = "x.....x.....", snare = "....x.....x.", block = "......x....." } }

return bands
