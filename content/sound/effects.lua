-- The effect sheets. A cue is a sound of _foley.lua, or the result of `cue`, `loop` or `layered` where it needs more.
local f = require "sound._foley"
local mix, after, louder, times, strewn, phrase = f.mix, f.after, f.louder, f.times, f.strewn, f.phrase
local wood, tin, bell, marimba, horn, thump = f.wood, f.tin, f.bell, f.marimba, f.horn, f.thump
local spring, slide, whoosh, burst, whistle, buzz = f.spring, f.slide, f.whoosh, f.burst, f.whistle, f.buzz
local ratchet, sparkle, clatter, air, hum = f.ratchet, f.sparkle, f.clatter, f.air, f.hum

-- Loudness of the loudest tenth of a second, in dB below full scale.
local LOUD, NORMAL, SOFT, FAINT = -11, -14, -16, -24

local function layer(sound, level, seconds, controls, room)
  return { wave = { strokes = sound, level = level, loop = seconds, room = room or 0.08 }, controls = controls }
end
local function layered(category, ...) return { category = category, blocks = { { layers = { ... } } } } end
local function cue(sound, level) return layered(nil, layer(sound, level)) end
local function soft(sound) return cue(sound, SOFT) end
local function loud(sound) return cue(sound, LOUD) end
local function loop(seconds, sound, level) return layered(nil, layer(sound, level or SOFT, seconds)) end
local function stands(sound, level, seconds) return layered("se_cheer", layer(sound, level, seconds, nil, 0.35)) end
-- A cue that cuts itself off when it starts again, so that blows or steps landing together are heard as one.
local function alone(entry) return { category = entry.category, blocks = entry.blocks, limit = 1 } end
local function gain_by(name, ...) return { name = name, curve = { ... } } end
local function pitch_by(name, low, high)
  return { name = name, target = "Pitch", curve = { { 0, low }, { 1, high } } }
end

-- Families that several sheets share

-- A murmur that "crowd_x" turns into applause and then into a roar.
local crowd = layered("se_cheer",
  layer(mix(f.voices(210, 6, 0.4, 560, { 0.85, 0.95, 0.75 }), louder(0.9, air(6, 500, 0.9))), -24, 6,
        { gain_by("crowd_x", { 0, 0.35 }, { 0.3, 1 }, { 1, 0.6 }) }, 0.4),
  layer(mix(f.voices(120, 5, 1.3, 880, { 1, 1.25, 1.2, 1 }), louder(2, air(5, 1050, 0.9)),
            strewn(330, 5, 6, louder(0.8, f.clap)),
            strewn(4, 5, 3, louder(0.3, slide(0.45, 1800, 2600, 2100)))), -17, 5,
        { gain_by("crowd_x", { 0, 0 }, { 0.2, 0.08 }, { 0.6, 0.45 }, { 1, 1 }), pitch_by("crowd_x", -120, 80) }, 0.4))
local applause, cheer, roar = stands(f.cheer(1), SOFT), stands(f.cheer(2), -18), stands(f.cheer(3), NORMAL)
local groan = stands(f.groan, -19)
local clap_together = strewn(14, 0.035, 5, f.clap)
local function clapping(every)
  return stands(mix(clap_together, after(every, louder(0.85, clap_together))), -19, every * 2)
end

local ready = phrase(marimba, 0.16, { 7, 7 }, 0.5)
local pistol = loud(mix(burst(0.3, 2600, 700), thump(150, 0.18), louder(0.4, tin(1300, 0.25))))
local start = mix(phrase(horn, 0.1, { -5, 0, 7 }, 0.45), after(0.2, louder(0.4, bell(1568))))
local finish = mix(whistle(0.14), after(0.2, whistle(0.6)))
local goal = mix(burst(0.12, 3000, 1500), phrase(bell, 0.07, { 0, 4, 7, 12, 16 }, 1.2), after(0.25, sparkle(0.6)))
local win = mix(phrase(horn, 0.12, { -5, 0, 4, 7, 4, 12 }, 0.7), after(0.6, mix(louder(0.5, bell(2093)), sparkle(0.6))))
local lose = mix(phrase(horn, 0.26, { -8, -9, -10 }, 0.25), after(0.78, louder(0.8, spring(270, 130, 0.8))))
local foul = mix(buzz(196, 0.16), after(0.2, buzz(165, 0.4)))
local score = phrase(bell, 0.08, { 7, 12 }, 0.6)
local cog = mix(phrase(bell, 0.055, { 14, 21 }, 0.4), louder(0.35, tin(2400, 0.07)))
local cogs_lost = mix(times(7, 0.06, bell(2300, 0.25), -1.6), clatter(0.45))
local boost = mix(whoosh(0.6, 500, 3200), louder(0.5, ratchet(12, 0.35, 900, 14)), louder(0.4, slide(0.4, 500, 1500)))
local winding = loop(1, mix(ratchet(14, 1, 1150), louder(0.5, hum(1, 330, 14))))
local special = loud(mix(whoosh(0.5, 400, 4000), phrase(bell, 0.045, { 0, 4, 7, 11, 14, 19 }, 0.9),
                         after(0.2, sparkle(0.6))))
local gauge_full = mix(phrase(bell, 0.06, { 12, 16, 19, 24 }, 0.7), sparkle(0.35))
local shimmer = loop(2, mix(hum(2, 784, 8), louder(0.6, hum(2, 1176, 6)), sparkle(2)), FAINT)
local dizzy = loop(1.2, times(4, 0.3, slide(0.17, 1900, 2700, 2200)), FAINT)
local hop = mix(louder(0.7, wood(330)), spring(260, 620, 0.25))
local big_spring = mix(tin(420, 0.15), spring(170, 820, 0.7))
local slack_spring = mix(wood(200), spring(360, 110, 0.6))
local land = mix(thump(105), louder(0.6, wood(260)))
local tumble = mix(thump(90, 0.35), times(4, 0.11, louder(0.7, wood(340)), -2), clatter(0.35))
local footstep = alone(cue(mix(wood(310, 0.07), louder(0.6, burst(0.05, 1800))), NORMAL))
local tick = cue(wood(1250, 0.09), NORMAL)
local scatter_toy = loud(mix(thump(80, 0.5), burst(0.5, 1800, 300), clatter(0.55),
                             after(0.1, louder(0.5, spring(300, 900, 0.45)))))
local step_blast = mix(thump(130), burst(0.25, 900, 3000), louder(0.7, spring(330, 1100, 0.4)))

-- Two steps; `ring` seconds long, 0.07 unless given.
local function running(every, ring)
  return mix(wood(340, ring or 0.07), after(every, wood(290, ring or 0.07)))
end
local function hoop(size)
  return mix(whoosh(0.25 + size * 0.1, 900, 3600),
             louder(0.6, phrase(bell, 0.05, { 5 + size * 2, 12 + size * 2 }, 0.5)))
end
local function swish(size) return whoosh(0.12 + size * 0.07, 2300 - size * 400, 3000 - size * 400, 800) end
local function hit(size)
  return cue(mix(wood(620 - size * 110, 0.1 + size * 0.04),
                 louder(size * 0.4, thump(150 - size * 18, 0.15 + size * 0.08)),
                 louder(0.7, burst(0.05 + size * 0.05, 2600, 900)), louder(size * 0.12, tin(700, size * 0.2))),
                 -17 + size * 1.5)
end
local function spin(turns, seconds, hz)
  return soft(mix(times(turns, seconds / turns, whoosh(seconds / turns * 1.3, hz, hz * 2.4, hz), 0.8),
                  louder(0.25, ratchet(turns * 3, seconds, hz * 1.5, 5))))
end
local function special_spin(turns, hz)
  local seconds = 0.35 + turns * 0.14
  return mix(times(turns, seconds / turns, whoosh(0.22, hz, hz * 2.6), 1), louder(0.3, slide(seconds, hz, hz * 2)),
             sparkle(seconds))
end
local function praise(rank)
  return mix(phrase(marimba, 0.06, { table.unpack({ 4, 7, 12, 16, 19 }, 1, rank + 1) }),
             louder(rank * 0.15, after(rank * 0.06, bell(1047 * 2 ^ (rank / 4)))))
end
local function flight(hz) return loop(2, mix(air(2, hz, 3), louder(0.25, hum(2, hz * 1.5, 9)))) end
local function wind(strength)
  return loop(5, mix(air(5, 260 + strength * 110, 2.5), louder(strength * 0.25, whoosh(3, 800, 1400, 700))),
              -34 + strength * 3)
end
local function motor(hz) return loop(1, mix(hum(1, hz, 20), louder(0.5, ratchet(20, 1, hz * 5))), -23) end

-- The whirr of the runner's spring at one of five speeds; "Pitch" carries it up to the next one. It dies away by
-- itself, since the runner starts the next speed's without stopping it.
local function speed_meter(level)
  local hz, seconds = 300 * 2 ^ (level / 4), level == 5 and 2.4 or 1.3
  local whirr = { { wave = "triangle", hz = { hz }, length = seconds, attack = 0.05, hold = 0.5,
                    tremolo = { 14 + level * 3, 0.7 } } }
  return layered(nil, layer(mix(marimba(hz * 2), louder(0.5, whirr)), SOFT, nil, { pitch_by("Pitch", 0, 300) }))
end

-- Tyres on the ground, louder and higher with "speed".
local function riding(sound)
  return layered(nil, layer(mix(sound, louder(0.3, ratchet(36, 2, 1700))), SOFT, 2,
                            { gain_by("speed", { 0, 0 }, { 0.2, 0.5 }, { 1, 1 }), pitch_by("speed", -700, 500) }))
end

local function track_race(cues)
  cues.TRACKRACE_READY, cues.TRACKRACE_START, cues.TRACKRACE_GOAL = ready, pistol, goal
  cues.TRACKRACE_BOOST, cues.CHEER, cues.STARTCHARGE = boost, crowd, winding
  for level = 1, 5 do cues["SPEED_METER_" .. level] = speed_meter(level) end
  return cues
end

local assets = {}

local function sheet(name, cues, options)
  options = options or {}
  local named = {}
  for suffix, entry in pairs(cues) do
    if not entry.blocks then entry = cue(entry, NORMAL) end
    named[("SE_%s_%s"):format(options.prefix or name:upper(), suffix)] =
      { categories = { entry.category or options.category or "se" }, limit = entry.limit, blocks = entry.blocks }
  end
  assets["Sound/se_" .. name] = { type = "CueSheet", cues = named }
end

-- The events

sheet("ath10n", track_race {})

sheet("athhun", track_race {
  HURDLE_HIT = mix(wood(240, 0.2), tin(520), after(0.12, times(3, 0.09, louder(0.5, wood(400)), -2))),
  TRACKRACE_JUMP_TAKEOFF = hop, SPRING_JUMP = big_spring, SPRING_FALSE = slack_spring,
})

sheet("athljn", {
  START = start, FINISH = finish, FOUL = foul, SP = special, JUMP = mix(hop, swish(3)),
  RUN = cue(times(4, 0.26, running(0.13, 0.12)), NORMAL), LAND = mix(thump(95), burst(0.5, 2200, 900)),
  ORANGE_STEP_BLAST = step_blast, AIR_DASH_RING = hoop(2), FLAG = soft(times(3, 0.07, burst(0.07, 900, 500))),
  BARRIER = mix(tin(330, 0.6), spring(300, 280, 0.5)), BARRIER_DESTROY = mix(burst(0.3, 3500, 1200), clatter(0.5)),
  CHEER = crowd, CLAP = stands(clap_together, -17), CLAP_LOOP = clapping(0.4545), CLAP_FAST = clapping(0.2273),
  DISAPPOINT = groan, CROWD_LANDING_1 = applause, CROWD_LANDING_2 = cheer, CHEER_RECORD = roar,
  CHEER_RECORD_SMALL = cheer,
})

sheet("athjan", {
  TRACKRACE_READY = ready, TRACKRACE_START = start, FINISH = finish, FOUL = foul, CHEER = crowd, STARTCHARGE = winding,
  RUN = loop(0.56, times(2, 0.28, running(0.14)), -24), STEP = loop(0.8, times(2, 0.4, running(0.12)), -24),
  THROW = mix(swish(3), louder(0.5, spring(400, 900, 0.3))), FLY = flight(1100),
  DROPDOWN_OK = mix(thump(130), wood(420), louder(0.6, spring(210, 200, 0.7))), DROPDOWN_NG = tumble,
  RING = cog, AIR_DASH_RING_M = hoop(2), AIR_DASH_RING_S = hoop(1), ENEMY = scatter_toy,
})

local function hammer_throw(size)
  return mix(whoosh(0.3 + size * 0.2, 300, 900 + size * 500), louder(0.6, tin(500)),
             louder(size * 0.2, slide(0.5, 400, 600 + size * 300)))
end
sheet("athdin", {
  POWERCHARGE_L = praise(4), POWERCHARGE_M = praise(2), POWERCHARGE_S = praise(1),
  HAMMER_ROTATION = soft(whoosh(0.36, 260, 760, 300)),
  HAMMER_THROW_L = hammer_throw(3), HAMMER_THROW_M = hammer_throw(2), HAMMER_THROW_S = hammer_throw(1),
  HAMMER_FLY = flight(620), HAMMER_ACCELE = boost,
  HAMMER_DROPDOWN = loud(mix(thump(65, 0.6), tin(210, 0.4), burst(0.4, 700, 200))),
  POWER_GAUGE = soft(ratchet(12, 0.5, 800, 12)), TOUCH_COUNT = tick,
  CHEER = crowd, START = start, FINISH = finish, DISAPPOINT = groan,
})

local arrow = mix(spring(190, 170, 0.3), wood(700, 0.06), louder(0.7, whoosh(0.4, 3200, 1400)))
local arrow_hit = mix(wood(230, 0.16), thump(140, 0.15), louder(0.45, spring(150, 145, 0.5)))
sheet("arcinn", {
  ARCHERY_SE_ON = phrase(bell, 0.07, { 7, 14 }, 0.4), ARCHERY_SE_OFF = soft(phrase(marimba, 0.07, { 7, 0 })),
  STARTCHARGE = shimmer, ARCHERY_BEND = soft(times(22, 0.04, wood(260, 0.04), 0.45)),
  ARCHERY_SHOOT = arrow, ARCHERY_HIT = arrow_hit,
  ARCHERY_SP_SHOT = loud(mix(arrow, louder(0.6, boost), sparkle(0.5))), ARCHERY_SP_HIT = loud(mix(arrow_hit, goal)),
  WIND_S = wind(1), WIND_M = wind(2), WIND_L = wind(3),
  CHEER = crowd, CROWD_GLAD = cheer, CROWD_NORMAL = applause, CROWD_DISAPPOINT = groan, CROWD_END = roar,
  STICK_LAND = soft(mix(thump(120, 0.15), burst(0.15, 1200, 500))), STICK_CENTER = mix(arrow_hit, after(0.05, score)),
})

local cork = mix({ { hz = { 900, 260 }, length = 0.1 } }, burst(0.16, 2400, 800), louder(0.6, thump(140, 0.15)))
local function volley(shots)
  return loud(mix(times(shots, 0.07, cork, 1.5), after(shots * 0.07, louder(0.5, score))))
end
sheet("shotrn", {
  SHOOTING_START = start, FINISH = finish, CHEER = crowd,
  SHOOTING_FIRING = soft(mix(spring(240, 520, 0.22), whoosh(0.35, 700, 1900))), SHOOTING_SHOT = cork,
  SHOOTING_POINT = mix(strewn(6, 0.12, 6, wood(1500, 0.07)), louder(0.7, score)),
  SHOOTING_DAMAGE = mix(tin(260), buzz(150, 0.3)),
  SHOOTING_RELOAD = soft(mix(tin(900, 0.07), after(0.11, tin(1350, 0.09)))),
  POWERCHARGE_L = gauge_full, POWERDOWN_S = soft(slide(0.45, 900, 330)),
  LOCKON = soft(times(2, 0.05, bell(1976, 0.12))),
  SHOT_LOCK_3 = volley(3), SHOT_LOCK_4 = volley(4), SHOT_LOCK_5 = volley(5),
})

sheet("aqudvn", {
  SPLASH_XS = soft(f.splash(0)), SPLASH_S = cue(f.splash(1), -16), SPLASH_M = f.splash(2), SPLASH_L = loud(f.splash(3)),
  CHEER = crowd, START = start, FINISH = finish, SCORE = score, JUMP = mix(spring(120, 260, 0.5), wood(190), swish(2)),
  ACT_SPIN_SP = special_spin(4, 700), RING = cog, RING_GET_SP = mix(cog, gauge_full),
  SPRING_JUMP = big_spring, SPRING_FALSE = slack_spring,
  PULL_CHARACTER = loop(1, ratchet(12, 1, 700), FAINT),
  CHANGE_RINGS = soft(phrase(bell, 0.04, { 12, 14, 16, 19, 21 }, 0.4)),
})

sheet("gymtrn", {
  JUMP_SMALL = mix(thump(100), spring(150, 340, 0.4)), JUMP_LARGE = mix(thump(80, 0.35), spring(120, 620, 0.8)),
  COMMAND_FIRST = soft(marimba(784)), COMMAND_LAST = praise(2), LEVEL_UP = gauge_full,
  START = start, TIME_UP = finish, START_PERFECT = special,
  CHEER = crowd, CHEER_START = applause, CHEER_PERFECT = cheer, CHEER_GREAT = applause, CHEER_BONUS = roar,
  SPIN_1 = spin(1, 0.35, 500), SPIN_2 = spin(2, 0.55, 580), SPIN_3 = spin(3, 0.7, 660), SPIN_SP = special_spin(4, 660),
  SPIN_SP_6F = special_spin(6, 620), SPIN_SP_4A = special_spin(4, 560), SPIN_SP_4B = special_spin(4, 740),
  SPIN_SP_3A = special_spin(3, 560), SPIN_SP_3B = special_spin(3, 740), SPIN_SP_3_2F = special_spin(5, 660),
  SPIN_SP_2F_2FA = special_spin(4, 500), SPIN_SP_2F_2FB = special_spin(4, 830), SPIN_SP_2F_1_2F = special_spin(5, 560),
  SPIN_SP_2F_1A = special_spin(3, 500), SPIN_SP_2F_1B = special_spin(3, 830),
  SPIN_SP_1_4F = special_spin(5, 740), SPIN_SP_1_3F = special_spin(4, 620),
})

sheet("cycbmn", {
  START = mix(tin(240, 0.5), thump(100)), READY = ready, GOAL = goal, FINISH = finish, CHEER = crowd,
  STARTCHARGE = winding,
  START_SIGNAL = mix(times(3, 0.12, horn(622, 0.08)), after(0.36, horn(622, 0.7))),
  RING = cog, RING_LOST = cogs_lost, RING_DUSH = hoop(3), TRACKRACE_BOOST = boost, COMMAND_LAST = praise(2),
  HAMMER_ROTATION = spin(2, 0.55, 520), LANDING = mix(land, louder(0.4, tin(800, 0.2))), CALSH = loud(tumble),
  EXPLOSION = scatter_toy,
  MUD = mix(burst(0.35, 600, 250), strewn(7, 0.3, 7, { { hz = { 180, 480 }, length = 0.09, gain = 0.5 } })),
  RIDE = loop(1, ratchet(18, 1, 1700), FAINT),
  RUN_CONC = riding(mix(air(2, 420, 2.5), louder(0.4, hum(2, 140, 12)))),
  RUN_SAND = riding(mix(air(2, 1300, 0.8), strewn(120, 2, 8, louder(0.5, burst(0.02, 2600))))),
})

local function climber_start(note) return mix(hop, louder(0.6, phrase(marimba, 0.06, { note, note + 7 }))) end
sheet("spocln", {
  BUTTON = mix(wood(500), after(0.04, bell(1319))), READY = ready, START = start, GOAL = goal, RETIRE = lose,
  STAMINA_WARN = times(3, 0.17, horn(740, 0.1)), STAMINA_HEAL = phrase(bell, 0.07, { 5, 9, 12, 17 }, 0.6),
  SP_CHARGE = special, SP_JUMP = shimmer, JUMP = mix(hop, louder(0.5, swish(1))),
  CHARA_ROTATION = loop(0.9, times(2, 0.45, whoosh(0.5, 400, 1100, 450)), -24),
  HOLD_CATCH = mix(wood(520, 0.09), after(0.035, wood(690, 0.07))), FALL = flight(840), BODY_FALL = tumble,
  ORANGE_STEP_BLAST = step_blast,
  START_TAV = climber_start(0), START_JEX = climber_start(-5), START_KRN = climber_start(-3),
  START_TES = climber_start(4), START_COR = climber_start(7),
  CHEER = crowd, CHEER_1ST = roar, CHEER_2ND_3RD = cheer, CHEER_4TH = applause,
})

local function racket(hz)
  return mix(wood(hz, 0.08), louder(0.4, spring(hz * 0.7, hz * 0.7, 0.12)), louder(0.4, swish(0)))
end
sheet("badsin", {
  FOOT_STEP = footstep, SHOT1 = racket(760), SHOT2 = racket(920),
  SMASH = loud(mix(racket(620), burst(0.2, 3500, 1200), thump(160, 0.15))),
  MISS = soft(mix(swish(2), after(0.12, louder(0.5, slide(0.2, 600, 380))))), STARTCHARGE = winding,
  WHISTLE = cue(whistle(0.35), -17),
  SP_START = special, SP_HIT = loud(mix(racket(520), thump(100, 0.4), boost)),
  START = start, SCORE = score, FINISH = finish, WIN = win, LOSE = lose,
  CHEER = crowd, CHEER_POINT = applause, CHEER_POINT_SP = roar,
})

sheet("tabsin", {
  SERVE = wood(1050, 0.07), NOR_SHOT = wood(900, 0.08),
  DRI_SHOT = mix(wood(820, 0.08), louder(0.5, whoosh(0.2, 1200, 3000))),
  CUT_SHOT = mix(wood(1150, 0.06), louder(0.5, whoosh(0.22, 3200, 1300))),
  SMH_SHOT = loud(mix(wood(700), burst(0.18, 3600, 1300), thump(170, 0.14))),
  MISS_SHOT = mix(wood(420), louder(0.5, spring(500, 260, 0.3))), BALL_HIT = cue(wood(1600, 0.05), -18),
  SP_MAX = gauge_full, SP = special, MOVE = soft(times(2, 0.11, wood(310, 0.07), -1)),
  STAMINA_OUT = soft(times(9, 0.08, tin(900, 0.06), -1.5)),
  CHEER = crowd, START = cue(whistle(0.35), -17), FINISH = finish, SCORE = score, START_LOGO = start,
  FINISH_LOGO = goal,
})

sheet("fenein", {
  START = start, WIN = win, LOSE = lose, SCORE = score, CHEER = crowd, FOOT_STEP = footstep,
  ATTACK = soft(swish(1)), HIT = mix(wood(480), tin(1500, 0.2), louder(0.4, horn(880, 0.3))), HIT_LAST = hit(4),
  IRON = tin(1900, 0.45), PRAD = mix(tin(2300, 0.5), louder(0.5, whoosh(0.25, 4200, 6000))),
  GUARDBREAK = loud(mix(tin(620, 0.6), clatter(0.4), thump(120))), NOACTION = soft(slack_spring), DOWN = tumble,
  BARRIER = loop(1, mix(hum(1, 294, 10), louder(0.5, hum(1, 442, 6))), FAINT), SPECIAL = special,
})

local gong = mix(tin(165, 2.2), louder(0.5, bell(330, 1.8)), thump(80))
sheet("karinn", {
  HIT_S = alone(hit(1)), HIT_M = alone(hit(2)), HIT_L = alone(hit(3)), HIT_SP = alone(hit(3.5)),
  HIT_SP_LAST = scatter_toy,
  PUNCH = soft(swish(1)), KICK = soft(swish(2.4)), KUZUSHI = mix(swish(3), after(0.15, slack_spring)),
  GUARD = mix(wood(850, 0.07), louder(0.5, tin(1100, 0.15))), DOWN = tumble, PIYOPIYO = dizzy, CHARGE = winding,
  SP_MAX = gauge_full, SP_LOOP = shimmer, BUTTON = tick, COMBO1 = soft(praise(1)), COMBO2 = soft(praise(2)),
  COMBO3 = soft(praise(3)),
  START = gong, END = times(3, 0.28, gong), WIN = win, LOSE = lose, CHEER = crowd, CHEER_DOWN = cheer,
  CHEER_SP_LAST = roar,
})

-- Menus, the map and results

local function medal(notes)
  return mix(phrase(horn, 0.11, notes, 0.6), louder(0.5, phrase(bell, 0.11, notes, 1.2)),
             after(#notes * 0.11, sparkle(#notes * 0.12)))
end
local rumble = mix(air(2, 90, 1.5), louder(0.25, strewn(14, 2, 7, wood(170))))
sheet("system", {
  OK = cue(mix(wood(880, 0.06), phrase(marimba, 0.055, { 7, 12 }, 0.3)), -16),
  CANCEL = cue(phrase(marimba, 0.06, { 2, -5 }, 0.25), -17),
  WINDOW_OPEN = soft(mix(whoosh(0.16, 700, 2200), after(0.08, marimba(988, 0.22)))),
  WINDOW_CLOSE = soft(mix(whoosh(0.15, 2000, 650), after(0.08, wood(440, 0.1)))), CATEGORYSELECT = tick,
  RING = mix(ratchet(4, 0.16, 1200, 4), after(0.16, mix(cog, sparkle(0.3)))),
  DRAVIK_LOGO = mix(louder(0.5, ratchet(6, 0.42, 1000, 5)), after(0.5, phrase(bell, 0.13, { 0, 7, 4, 12 }, 1.3))),
  GOOD = praise(1), GREAT = praise(2), PERFECT = mix(praise(4), after(0.2, sparkle(0.3))),
  MISS = mix(wood(190), spring(260, 150, 0.35)),
  BOSS = loud(mix(gong, phrase(horn, 0.2, { -17, -17, -16 }, 0.8))),
  RIVAL = loud(mix(swish(3), after(0.15, mix(tin(1500, 0.6), phrase(horn, 0.12, { -10, -3, 2 }, 0.5))))),
  SP_GET = mix(gauge_full, after(0.25, medal { 0, 7, 12 })), PERSONALBEST = win, CLEAR_STAGE = goal,
  CLEAR_STAGE_GOLD = medal { -5, 0, 4, 7, 12 }, CLEAR_STAGE_SILVER = medal { -5, 0, 4, 7 },
  CLEAR_STAGE_BRONZE = medal { -5, 0, 4 }, CLEAR_STAGE_NORMAL = phrase(marimba, 0.1, { -5, 0, 4 }, 0.6),
  MAP_NEW_STAGE = phrase(marimba, 0.07, { 0, 2, 4, 7, 9, 12 }, 0.6),
  MAP_STAGE_APPEAR = mix(spring(300, 900, 0.3), after(0.16, bell(1568, 0.6))),
  MAP_NEW_STAGE_LOGO = start, MAP_CLEARAREA = mix(phrase(bell, 0.32, { -5, 0, -3, 4, 0 }, 2), after(1.2, sparkle(1))),
  MAP_ENDINGCLEAR = mix(win, after(0.6, phrase(bell, 0.2, { 12, 7, 4, 0, 7, 12 }, 2.2)),
                        after(0.6, louder(0.2, f.cheer(3)))),
  MAP_DUNMARROWSHAKE = loop(2, rumble, -17),
  MAP_DUNMARROWPINCH = loud(mix(gong, louder(0.6, spring(500, 90, 1.6)), clatter(1))),
  MAP_AMBIENT = loop(6, mix(air(6, 380, 0.7), louder(0.5, whoosh(4, 700, 1500, 600)),
                            times(6, 1, louder(0.3, wood(520))),
                            after(2.2, times(3, 0.28, louder(0.12, slide(0.22, 1500, 2000, 1300)), -0.7))), FAINT),
}, { category = "se_system" })

sheet("result", { CLEARSOUND = win, FAILEDSOUND = lose, COUNTUP = soft(times(8, 0.045, bell(1568, 0.1), 0.9)) })

-- The story

local exclaim = mix(wood(900), phrase(bell, 0.05, { 12, 19 }, 0.4))
local stomping = times(4, 0.42, mix(thump(70, 0.35), louder(0.4, tin(240, 0.2))))
local function tin_toy(hz) return mix(ratchet(8, 0.4, hz * 3), after(0.35, spring(hz, hz * 1.7, 0.35))) end
sheet("story", {
  TAVRIN_RUN = mix(times(6, 0.16, running(0.08)), louder(0.6, whoosh(1, 600, 2400))),
  RUN = soft(times(4, 0.28, running(0.14))),
  FOOTSTEPS_HEAVY = stomping, FLAP = soft(times(6, 0.12, burst(0.1, 800, 450))), GUN = cork,
  SMOKE = soft(whoosh(0.9, 2600, 900, 500)),
  RATTLE = clatter(0.7), OPEN = mix(tin(800, 0.1), after(0.1, louder(0.5, times(16, 0.035, wood(300, 0.04), 0.6)))),
  LOCK = mix(ratchet(3, 0.15, 1000), after(0.2, mix(tin(480, 0.2), thump(140, 0.12)))),
  NOICY = stands(f.voices(75, 1.6, 0.45, 650, { 0.9, 1.1, 0.8 }), SOFT), NOTICE = exclaim,
  ATENTION = times(2, 0.16, horn(587, 0.12), 5),
  BUTTON = mix(wood(600), after(0.07, wood(820, 0.07))), TRAP = mix(big_spring, after(0.3, mix(tin(260), thump(90)))),
  FLY = mix(slide(0.8, 400, 1700), whoosh(0.8, 600, 2400)), DOWN = tumble,
  BARRIER = mix(tin(330, 0.9), louder(0.6, spring(440, 450, 0.9))),
  ALARM = times(28, 0.05, bell(1760, 0.2)), BREAKEUP = scatter_toy, PYU = slide(0.25, 700, 2300),
  CONVERSATION = cue(marimba(880, 0.14), -22),
})

sheet("comic", {
  ["01_EXCLAMATION"] = exclaim, ["02_MORDAX_FS"] = stomping,
  ["05_POINT_TO"] = mix(swish(1), after(0.12, tin(1500, 0.5))),
  ["07_SPARK"] = mix(strewn(26, 0.5, 8, burst(0.025, 4200)), sparkle(0.5)),
  ["08_MORDAX_MACHINE"] = mix(ratchet(18, 1.6, 330, 4), times(4, 0.4, thump(75)), after(1.5, whoosh(0.7, 3500, 2200))),
  ["09_ENEMY"] = tin_toy(260), ["09_ENEMY_1"] = tin_toy(300), ["10_ENEMY_2"] = tin_toy(380),
  ["11_ENEMY_3"] = tin_toy(210),
  ["12_QUAKE"] = loud(mix(whoosh(2.2, 80, 130, 70), louder(0.3, strewn(16, 1.6, 7, wood(170))))),
  PAGE = soft(mix(whoosh(0.22, 1800, 4200), after(0.17, louder(0.5, burst(0.05, 1400))))),
})

-- The quests

local right, card = phrase(bell, 0.11, { 16, 12, 19 }, 0.7), burst(0.05, 2600, 1500)
sheet("quest_cmn", { CLEAR = win, FAILED = lose, START = start, COUNTDOWN = mix(wood(880), marimba(880)) })

sheet("quest_pelm", {
  CARD_SET = soft(mix(card, wood(380, 0.06))), CARD_OPEN = soft(mix(card, after(0.04, marimba(880, 0.2)))),
  CARD_CLOSE = soft(mix(card, after(0.04, wood(440, 0.08)))), CARD_MATCH = right, CARD_MISS = foul,
})

sheet("quest_quiz", { SET = mix(phrase(horn, 0.13, { -5, 2 }, 0.3), after(0.13, thump(130))), RIGHT = right,
                      WRONG = foul })

local function heavy_blow(hz)
  return loud(mix(swish(3), after(0.08, mix(thump(hz, 0.5), tin(hz * 4, 0.5), burst(0.4, 2200, 500)))))
end
sheet("quest_ldef", {
  MOVE_TRDL = loop(1, ratchet(14, 1, 520), FAINT),
  MOVE_BUNZEL = loop(0.9, times(2, 0.45, spring(420, 760, 0.22)), FAINT),
  EXPLOSION_TRDL = scatter_toy, EXPLOSION_BUNZEL = mix(cork, clatter(0.35), louder(0.5, spring(500, 1300, 0.35))),
  LINE_BREAK = loud(mix(tumble, foul)), MOVE_PLAYER = soft(mix(swish(0), after(0.06, wood(380, 0.07)))),
  ATTACK_BRUGO = mix(swish(2), after(0.06, wood(260))), CHARGE_BRUGO = motor(124),
  CHARGE_END_BRUGO = phrase(bell, 0.06, { 7, 12 }, 0.5), CHARGEATTACK_BRUGO = heavy_blow(75),
  ATTACK_JEXON = mix(swish(1), after(0.05, tin(900, 0.15))), CHARGE_JEXON = motor(176),
  CHARGE_END_JEXON = phrase(bell, 0.06, { 12, 19 }, 0.5), CHARGEATTACK_JEXON = heavy_blow(105),
})

sheet("quest_jh", {
  CLOUD_BOUND = mix(louder(0.6, burst(0.15, 600, 300)), spring(220, 520, 0.3)), SPRING_JUMP = big_spring,
  SPRING_FALSE = slack_spring,
  BUNZEL_UPSET = mix(tin(700, 0.2), spring(700, 300, 0.35)),
  BUNZEL_PIYORI = soft(times(4, 0.25, slide(0.17, 1900, 2700, 2200))),
  RING_GET = cog, RING_LOST = cogs_lost, AIR_DASH = hoop(2), OBSTACLE_HIT = hit(2.5), KRN_SPEED_UP = boost,
  COUNT = tick,
})

sheet("quest_elock", {
  PANEL = bell(1047, 0.35), INPUT = mix(wood(700, 0.06), marimba(1047, 0.25)), MISS = foul,
  SUCCESS = mix(ratchet(4, 0.2, 900, 5), after(0.22, right)),
  CLOSE = mix(whoosh(0.3, 900, 300), after(0.25, mix(thump(90), tin(330)))),
})

sheet("quest_crane", {
  CRANE = motor(150), UPDOWN = motor(210), SUCCESS = goal, MISS = slack_spring, FALL = soft(slide(0.5, 1200, 420)),
  MIX = strewn(22, 0.9, 7, wood(560, 0.08)), OPEN = mix(tin(950, 0.12), after(0.05, spring(500, 760, 0.18))),
  POYO = soft(spring(330, 560, 0.25)),
}, { prefix = "QUEST_CRANEGAME" })

return assets
