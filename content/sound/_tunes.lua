-- Every tune of the game: a melody in ABC notation (unit note 1/8) with chord symbols, in sections A and B.
-- A bar carries one chord, or two that share it equally. _arranger.lua turns a tune and a band into a score.
local tunes = {}

-- The town

tunes.wind_the_key = { meter = "4/4", key = "C", tempo = 126, band = "march",
  A = [[ "C"G2 c>d e2 c2 | "F"f2 a>g f2 c2 | "C"e2 g>e c2 e2 | "G"d3 B G4 |
         "C"G2 c>d e2 g2 | "F"a2 f>g a2 f2 | "C"g2 e>c "G"d2 B>d | "C"c6 z2 ]],
  B = [[ "Am"e3 d c2 A2 | "Em"B3 A G4 | "F"A2 c2 f2 e>d | "C"e6 c2 |
         "Dm"f3 e d2 A2 | "D7"^F2 A2 d2 c2 | "G"B2 d2 g2 f2 | "G7"e2 d2 B2 A2 ]] }

tunes.morning_round = { meter = "4/4", key = "F", tempo = 108, band = "stroll",
  A = [[ "F"A2 cA F2 GA | "Bb"B2 dB F4 | "F"A2 cf e2 dc | "C"G3 A G2 z2 |
         "F"A2 cA F2 Ac | "Bb"d2 fd B2 cd | "F"c2 AF "C7"G2 AG | "F"F6 z2 ]],
  B = [[ "Dm"f2 ed A2 de | "Am"e2 dc A4 | "Bb"Bc df g2 fd | "F"c6 A2 |
         "Gm"B2 AG d2 cB | "F"A2 GF c4 | "G7"=B2 dg f2 dB | "C7"c2 B2 G2 z2 ]] }

tunes.tram_bells = { meter = "4/4", key = "G", tempo = 118, band = "shuffle",
  A = [[ "G"zB dB e d2 B | "Em"G2 zE GA B2 | "Am"zc ec g e2 c | "D7"d3 A z4 |
         "G"zB dB e d2 g | "E7"^g2 ze dB e2 | "Am"ce a2 "D7"fd cA | "G"G4 z4 ]],
  B = [[ "C"e3 g z2 ec | "Cm"_e3 g z2 ec | "G"d2 Bd z g2 d | "E7"e6 z2 |
         "A7"^c2 eg z a2 g | "A7"e2 ^cA z4 | "D7"d2 fa z f2 d | "D7"c2 AF D2 z2 ]] }

tunes.ferry_waltz = { meter = "3/4", key = "D", tempo = 138, band = "waltz",
  A = [[ "D"F2 A2 d2 | "D"f4 ed | "G"B3 d g2 | "D"f4 d2 | "Em"e3 f g2 | "Bm"f2 d2 B2 | "A7"A3 c e2 | "D"d4 z2 ]],
  B = [[ "G"g3 f g2 | "A"a4 e2 | "F#m"f3 e c2 | "Bm"d4 B2 | "Em"G2 B2 e2 | "E7"^G2 B2 d2 | "A"c3 d e2 | "A7"A4 G2 ]] }

tunes.seventh_clock = { meter = "4/4", key = "Dm", tempo = 112, band = "anthem",
  A = [[ "Dm"D2 A2 A3 G | "Bb"F2 B2 d4 | "F"c2 A>B c2 f2 | "C"e4 c4 |
         "Dm"d2 f2 a3 g | "Bb"f2 d2 B2 d2 | "Gm"g3 f "A7"e2 ^c2 | "Dm"d6 z2 ]],
  B = [[ "F"A2 c2 f3 g | "C"g2 e2 c4 | "Bb"d2 f2 b2 a>g | "F"a6 f2 |
         "Gm"g2 d2 B2 g2 | "Dm"f2 d2 A2 f2 | "Bb"d2 e2 f2 g2 | "A7"a4 ^c2 e2 ]] }

tunes.workbench = { meter = "4/4", key = "C", tempo = 100, band = "parlour",
  A = [[ "C"eg ec G2 z2 | "Am"ce cA E2 z2 | "Dm"FA df e2 d2 | "G"B2 d2 G2 z2 |
         "C"eg ec G2 c2 | "F"Ac fa g2 f2 | "C"e2 ce "G7"d2 GB | "C"c4 z4 ]],
  B = [[ "F"a3 g f2 c2 | "Em"g3 e B4 | "Dm"f3 e d2 A2 | "C"Gc eg e4 |
         "F"a3 g f2 a2 | "C"g2 e2 "A7"^c2 e2 | "Dm"d2 fd A2 c2 | "G7"B2 G2 z2 df ]] }

-- The story

tunes.small_talk = { meter = "4/4", key = "G", tempo = 92, band = "parlour",
  A = [[ "G"D2 GA B2 z2 | "C"cB AG E2 z2 | "G"D2 GA B2 d2 | "D"A6 z2 |
         "Em"B2 ef g2 e2 | "C"ed cB c2 E2 | "Am"A2 c2 "D7"F2 A2 | "G"G6 z2 ]],
  B = [[ "C"e2 z e dc G2 | "Bm"d2 z d BA F2 | "Am"c2 z c BA E2 | "G"GA Bc d4 |
         "C"e2 z g ed c2 | "G"d2 z g dc B2 | "A7"A2 ^c2 e2 G2 | "D7"F2 A2 c2 z2 ]] }

tunes.stopped_hands = { meter = "4/4", key = "Em", tempo = 104, band = "prowl",
  A = [[ "Em"E2 z G z2 B^A | "Em"B2 z2 G2 z2 | "C"E2 z G z2 cB | "B7"B2 z2 ^D2 z2 |
         "Em"E2 z G z2 Be | "Am"c2 z2 A2 z2 | "C"G2 E2 "B7"F2 ^D2 | "Em"E4 z4 ]],
  B = [[ "Am"e4 c2 A2 | "Em"B4 G2 E2 | "F"=F2 A2 c2 =f2 | "B7"^d6 z2 |
         "C"e4 g2 e2 | "Am"c4 e2 c2 | "B7"B2 c2 B2 A2 | "B7"F2 z2 ^D2 z2 ]] }

tunes.bunting = { meter = "6/8", key = "D", tempo = 168, band = "jig",
  A = [[ "D"A2 d f2 d | "G"gfe d2 B | "D"A2 d fed | "A"e3 A3 |
         "D"A2 d f2 a | "G"b2 g efg | "D"f2 d "A7"ecA | "D"d3 z3 ]],
  B = [[ "Bm"f2 f fed | "F#m"c2 c cBA | "G"Bcd g2 B | "D"A3 F3 |
         "Em"GAB e2 g | "D"f2 d A2 f | "E7"ed B ^G2 B | "A7"A3 G3 ]] }

tunes.closing_day = { meter = "4/4", key = "Bb", tempo = 96, band = "anthem",
  A = [[ "Bb"F2 B2 d3 c | "F"c2 A2 F4 | "Gm"G2 B2 g3 f | "Dm"f4 d4 |
         "Eb"e2 g2 f2 e2 | "Bb"d2 f2 B2 d2 | "Cm"c3 d "F7"e2 A2 | "Bb"B6 z2 ]],
  B = [[ "Eb"g3 f e2 B2 | "F"a3 g f2 c2 | "Dm"d2 f2 a2 f2 | "Gm"g6 d2 |
         "Cm"e2 d2 c2 g2 | "Bb"f2 d2 B2 d2 | "C7"c2 =e2 g2 e2 | "F7"f4 e2 c2 ]] }

-- Results, quests and opponents

tunes.lap_of_honour = { meter = "4/4", key = "F", tempo = 120, band = "stroll",
  A = [[ "F"c>c c2 f2 a2 | "Bb"g>f d2 f4 | "F"c>c c2 A2 c2 | "C"g>f e2 g4 |
         "F"a>g f2 c2 f2 | "Bb"d>e f2 b2 g2 | "F"a2 f2 "C7"g2 e2 | "F"f6 z2 ]],
  B = [[ "Bb"d4 Bc d2 | "F"c4 AB c2 | "Gm"B2 G2 d2 B2 | "F"A2 c2 f4 |
         "Bb"d4 de f2 | "Dm"a4 fe d2 | "G7"d2 g2 f2 d2 | "C7"e2 c2 B2 G2 ]] }

tunes.run_down = { meter = "3/4", key = "Am", tempo = 96, band = "lullaby",
  A = [[ "Am"e3 d c2 | "Dm"d4 A2 | "G"d3 c B2 | "C"c4 G2 | "F"A2 c2 f2 | "Dm"f2 e2 d2 | "E7"B3 A ^G2 | "Am"A4 z2 ]],
  B = [[ "F"A3 B c2 | "C"e4 c2 | "G"B3 c d2 | "C"g4 e2 | "F"a2 g2 f2 | "C"e2 d2 c2 | "Dm"d3 e f2 | "E7"e4 z2 ]] }

tunes.odd_jobs = { meter = "4/4", key = "C", tempo = 132, band = "toybox",
  A = [[ "C"cz ez gf ed | "C"cz Gz E2 z2 | "Dm"dz fz ag fe | "G"dz Bz G2 z2 |
         "C"cz ez g^f ga | "F"fz cz A2 cf | "C"eg ce "G7"df Bd | "C"c2 G2 c2 z2 ]],
  B = [[ "Am"A^G AB c2 e2 | "E7"B^A Bc d2 ^G2 | "Am"A^G AB ce a2 | "E7"^g2 e2 B2 z2 |
         "F"ag fe f2 c2 | "C"gf ed e2 c2 | "D7"d^f ad cA ^FA | "G7"G2 z2 GA Bd ]] }

tunes.clock_guild = { meter = "4/4", key = "Cm", tempo = 148, band = "showdown",
  A = [[ "Cm"C2 zG c2 Bc | "Cm"e2 dc G4 | "Ab"A2 zc e2 de | "G"d2 =B2 G4 |
         "Cm"C2 zG c2 de | "Fm"f2 ef a2 gf | "Ab"e2 c2 "G7"d2 =B2 | "Cm"c6 z2 ]],
  B = [[ "Fm"f3 c A2 cf | "Cm"e3 c G2 ce | "Db"_d3 A F2 Ad | "G"=d2 g2 =B4 |
         "Ab"c2 e2 a3 g | "Bb"f2 d2 B2 df | "G"g2 ^f2 g2 d2 | "G7"f2 d2 =B2 G2 ]] }

tunes.tower_keeper = { meter = "4/4", key = "Gm", tempo = 138, band = "showdown",
  A = [[ "Gm"G2 D2 G2 B2 | "Gm"d^c d2 B2 G2 | "Eb"e2 B2 G2 B2 | "D7"A^G A2 ^F2 D2 |
         "Gm"G2 B2 d2 g2 | "Cm"g^f g2 e2 c2 | "Gm"d2 B2 "D7"A2 ^F2 | "Gm"G4 z4 ]],
  B = [[ "Eb"g6 fe | "Bb"f6 ed | "Cm"e3 d c2 e2 | "D"d4 A4 |
         "Eb"B2 e2 g2 b2 | "Cm"a2 g2 e2 c2 | "A7"^c2 =e2 g2 e2 | "D7"d2 c2 A2 ^F2 ]] }

tunes.squall = { meter = "6/8", key = "Dm", tempo = 198, band = "jig",
  A = [[ "Dm"D2 A A2 G | "Dm"FGA d3 | "C"c2 G E2 G | "C"cde g2 e |
         "Dm"f2 d A2 d | "Bb"fed B2 d | "Gm"g2 f "A7"e2 ^c | "Dm"d3 z3 ]],
  B = [[ "F"a3 f2 c | "C"g3 e2 c | "Bb"def b2 f | "F"a3 f3 | "Gm"gfg d2 B | "Dm"fef d2 A | "Bb"Bcd fed | "A7"^c3 A3 ]] }

-- The events

tunes.sprint = { meter = "4/4", key = "D", tempo = 164, band = "gallop",
  A = [[ "D"A2 df a2 fd | "G"g2 Bd g2 fe | "D"f2 df A2 df | "A"e3 c A4 |
         "D"A2 df a2 fa | "G"b2 gd B2 dg | "D"fa fd "A7"eg ec | "D"d4 z4 ]],
  B = [[ "Bm"B3 d f3 d | "G"B3 d g4 | "D"a3 f d3 f | "A"e2 ce a4 |
         "Bm"b3 f d3 f | "G"g3 d B4 | "E7"^G2 Be ^g2 e2 | "A7"a2 g2 e2 c2 ]] }

tunes.hurdles = { meter = "4/4", key = "F", tempo = 156, band = "gallop",
  A = [[ "F"FG AB c2 f2 | "F"z2 c2 A2 F2 | "Gm"GA Bc d2 g2 | "C7"z2 e2 c2 G2 |
         "F"AB cd c2 a2 | "Bb"z2 f2 d2 B2 | "F"Ac f2 "C7"Gc e2 | "F"f4 z4 ]],
  B = [[ "Bb"d2 z f z2 d2 | "F"c2 z f z2 c2 | "C"e2 z g z2 e2 | "Dm"fe dc d4 |
         "Bb"d2 z f z2 b2 | "F"a2 z f z2 c2 | "G7"=Bc de f2 d2 | "C7"e2 c2 G2 E2 ]] }

tunes.long_jump = { meter = "4/4", key = "G", tempo = 132, band = "march",
  A = [[ "G"G2 G2 B2 d2 | "G"g6 d2 | "C"e2 e2 c2 e2 | "G"d6 B2 |
         "Am"A2 A2 c2 e2 | "D"a4 f2 d2 | "C"e2 g2 "D7"f2 a2 | "G"g6 z2 ]],
  B = [[ "Em"e>f g2 e2 B2 | "Bm"d>e f2 d2 B2 | "C"c>d e2 g2 e2 | "G"d2 B2 G4 |
         "Am"c>d e2 a2 e2 | "G"B>c d2 g2 d2 | "A7"^c2 e2 a2 g2 | "D7"f2 d2 c2 A2 ]] }

tunes.javelin = { meter = "4/4", key = "Eb", tempo = 124, band = "anthem",
  A = [[ "Eb"E2 B4 GB | "Bb"f6 d2 | "Cm"c2 g4 eg | "Ab"a4 e4 |
         "Eb"g2 b4 ge | "Ab"c2 e4 ce | "Fm"f3 e "Bb7"d2 B2 | "Eb"e6 z2 ]],
  B = [[ "Cm"G2 ce g2 e2 | "Gm"d2 Bd g4 | "Ab"A2 ce a2 g>f | "Eb"g4 e4 |
         "Fm"F2 Ac f2 c2 | "Cm"e2 ce g4 | "F7"=A2 cf e2 c2 | "Bb7"d2 f2 B4 ]] }

tunes.hammer = { meter = "3/4", key = "Gm", tempo = 176, band = "oompah",
  A = [[ "Gm"G2 B2 d2 | "Gm"g3 d B2 | "Cm"c2 e2 g2 | "Gm"d4 B2 |
         "Eb"G2 B2 e2 | "Cm"g3 e c2 | "D7"A2 d2 ^F2 | "Gm"G4 z2 ]],
  B = [[ "Bb"Bc d2 f2 | "F"cd c2 A2 | "Eb"GA B2 e2 | "Bb"d4 f2 |
         "Cm"ef g2 e2 | "Gm"de d2 B2 | "A7"A2 ^c2 =e2 | "D7"d2 c2 A2 ]] }

tunes.archery = { meter = "4/4", key = "Am", tempo = 90, band = "still",
  A = [[ "Am"A4 e3 d | "G"B4 G4 | "F"A2 c2 f3 e | "C"e6 z2 |
         "Dm"d4 a3 g | "Am"e4 c2 A2 | "F"c2 A2 "G"B2 G2 | "Am"A6 z2 ]],
  B = [[ "C"g4 e2 ga | "G"g4 d4 | "F"c2 f2 a2 gf | "Em"e4 B4 |
         "F"A2 c2 e2 f2 | "C"g3 e c4 | "Dm"d2 f2 e2 d2 | "Em"B6 z2 ]] }

tunes.clays = { meter = "4/4", key = "G", tempo = 140, band = "hoedown",
  A = [[ "G"GA Bd ed Bd | "G"g2 d2 B2 z2 | "C"ce ge ag ec | "G"d2 B2 G2 z2 |
         "G"GA Bd ed Bd | "Em"g2 e2 B2 eg | "A7"ae ^ce "D7"df af | "G"g2 d2 G2 z2 ]],
  B = [[ "F"=f3 c A2 c2 | "C"e3 c G2 c2 | "G"Bd gd Bd GB | "G"d6 z2 |
         "F"=f3 c A2 cf | "C"e3 g e2 c2 | "D"df af df ed | "D7"c2 A2 F2 D2 ]] }

tunes.diving = { meter = "4/4", key = "F", tempo = 112, band = "calypso",
  A = [[ "F"a3 f z c2 A | "Bb"B3 d z f2 d | "C"g3 e z c2 G | "F"A2 c2 z4 |
         "F"a3 f z c2 f | "Gm"b3 g z d2 g | "C7"e2 ge c B2 G | "F"F4 z4 ]],
  B = [[ "Dm"zd ef a f2 d | "Am"e3 c A4 | "Bb"zB cd f d2 B | "F"c3 A F4 |
         "Gm"zG AB d g2 f | "Dm"f3 d a4 | "G7"g2 fd =B d2 f | "C7"e2 g2 z4 ]] }

tunes.trampoline = { meter = "6/8", key = "C", tempo = 180, band = "circus",
  A = [[ "C"C2 c G2 g | "C"e^de c3 | "G7"D2 d B2 g | "G7"fef d3 |
         "C"E2 e c2 g | "F"a^ga f2 c | "C"e2 g "G7"d2 B | "C"c3 z3 ]],
  B = [[ "F"A3 f3 | "C"G3 e3 | "G7"FGA Bcd | "C"e2 c G3 | "F"A3 a3 | "C"g2 e c3 | "D7"d^fa c2 A | "G7"BAG FED ]] }

tunes.cobbles = { meter = "4/4", key = "Em", tempo = 168, band = "showdown",
  A = [[ "Em"EE zG A B2 d | "Em"e2 dB z A G2 | "G"GG zB d e2 d | "D"f2 ed z A3 |
         "Em"EE zG A B2 e | "C"g2 ec z e g2 | "Am"a2 ge "B7"f ^d2 B | "Em"e4 z4 ]],
  B = [[ "C"g3 e z c e2 | "D"a3 f z d f2 | "G"g2 fg z d B2 | "Em"e6 z2 |
         "C"g3 e z c e2 | "D"a3 f z a b2 | "B7"b2 af z ^d f2 | "B7"B2 A2 F2 ^D2 ]] }

tunes.climbing = { meter = "4/4", key = "A", tempo = 144, band = "toybox",
  A = [[ "A"A2 AB c2 A2 | "Bm"B2 Bc d2 B2 | "C#m"c2 cd e2 c2 | "D"d2 de f4 |
         "E"e2 ef g2 e2 | "F#m"f2 fg a2 f2 | "D"d2 f2 "E7"e2 G2 | "A"A6 z2 ]],
  B = [[ "F#m"a3 f c2 f2 | "D"a3 f d4 | "A"e3 c A2 c2 | "E"B2 e2 g4 |
         "F#m"a3 f c2 a2 | "D"b3 a f2 d2 | "Bm"B2 d2 f2 d2 | "E7"e2 d2 B2 G2 ]] }

tunes.badminton = { meter = "3/4", key = "G", tempo = 184, band = "waltz",
  A = [[ "G"d2 g2 z2 | "G"BA G2 z2 | "C"e2 a2 z2 | "Am"cB A2 z2 |
         "D7"FA df a2 | "G"g2 d2 B2 | "D7"c2 A2 F2 | "G"G4 z2 ]],
  B = [[ "Em"B2 ef g2 | "B7"f2 ^d2 B2 | "C"c2 ef g2 | "G"d4 B2 |
         "Am"A2 cd e2 | "G"d2 g2 b2 | "A7"a2 e2 ^c2 | "D7"d2 c2 A2 ]] }

tunes.table_tennis = { meter = "4/4", key = "Bb", tempo = 150, band = "shuffle",
  A = [[ "Bb"fz Bz fz Bd | "Eb"gz Bz g2 fe | "Bb"dz Fz dz FB | "F7"cz Az F2 z2 |
         "Bb"fz Bz fz df | "Eb"gz ez b2 ag | "Bb"fd Bd "F7"ec Ac | "Bb"B2 z2 b2 z2 ]],
  B = [[ "D7"^f2 ad z f2 d | "Gm"g2 dB z G3 | "C7"=e2 gc z e2 c | "F"f2 cA z F3 |
         "Eb"GB eg z e2 g | "Bb"f2 dB z d2 f | "C7"=eg ec BG Bc | "F7"A2 c2 e2 z2 ]] }

tunes.fencing = { meter = "4/4", key = "Dm", tempo = 126, band = "tango",
  A = [[ "Dm"A3 d f2 ed | "A7"^c2 z A e2 z2 | "A7"G3 ^c e2 dc | "Dm"d2 z A f2 z2 |
         "D7"^f3 a c2 BA | "Gm"B2 z d g2 z2 | "Dm"fe dA "A7"^c2 e2 | "Dm"d2 z2 D2 z2 ]],
  B = [[ "F"c4 f3 g | "C"e4 G4 | "Bb"B4 d3 f | "A7"e4 A4 |
         "Gm"ga bg d2 g2 | "Dm"fg af d2 f2 | "E7"e2 ^g2 =B2 d2 | "A7"^c2 z2 A2 z2 ]] }

tunes.karate = { meter = "4/4", key = "Am", tempo = 136, band = "dojo",
  A = [[ "Am"A2 z A c2 d2 | "Am"e3 g e2 dc | "G"d2 z d G2 A2 | "Am"cd cG A4 |
         "Am"A2 z A e2 g2 | "F"a3 g a2 c2 | "G"d2 ed "Em"G2 E2 | "Am"A6 z2 ]],
  B = [[ "F"a4 g2 a2 | "C"g2 e2 c4 | "Dm"d2 de g2 ed | "Am"e6 z2 |
         "F"a4 c'2 a2 | "G"g2 d2 G4 | "Dm"A2 cd e2 d2 | "Em"e2 z e E2 z2 ]] }

-- Short pieces

tunes.on_your_marks = { meter = "4/4", key = "D", tempo = 120, band = "prowl",
  A = [[ "D"D2 z2 A2 z2 | "D"F2 z A d2 z2 | "C"=c2 z2 G2 z2 | "A"A2 z c e2 z2 ]],
  B = [[ "Bb"_B2 z d =f2 z2 | "C"=c2 z e g2 z2 | "A"a2 z2 e2 z2 | "A7"A2 AA A2 z2 ]] }

tunes.fanfare = { meter = "4/4", key = "C", tempo = 144, band = "march",
  A = [[ "C"G>c e>c g2 e2 | "F"f>g a2 "G"g>f d2 ]], ending = [[ "C"c'4 z4 ]] }

tunes.enter_the_rival = { meter = "4/4", key = "Dm", tempo = 150, band = "tango",
  A = [[ "Dm"DF Ad z2 A2 | "Bb"Bd f2 "C"ce g2 | "Gm"g3 d B2 g2 | "A7"ag fe ^c2 e2 ]], ending = [[ "Dm"d4 z4 ]] }

tunes.enter_the_guild = { meter = "4/4", key = "Cm", tempo = 132, band = "showdown",
  A = [[ "Cm"C3 C E2 G2 | "Ab"A3 A c2 e2 | "Db"_d3 d f2 a2 | "G"g2 d2 =B2 G2 ]], ending = [[ "Cm"c4 z4 ]] }

return tunes
