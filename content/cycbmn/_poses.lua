-- A rider's key poses on the bike, for the motions and the lesson pictures. The rider stands on the pedals: the whole
-- figure is lifted to pedal height, leans over the bars and holds them, and its feet go round the crank.
local poses = require "lib.poses"
local with = poses.with

local rider = {}

--- Pedal height, the crank's throw and where the bars are, in centimetres of the standard athlete.
rider.PEDAL, rider.THROW = 22, 8
rider.BARS = { 13, 74, 27 }

local function bars(o)
  local b = rider.BARS
  return { handR = { b[1], b[2], b[3] }, handL = { -b[1], b[2], b[3] }, table.unpack(o or {}) }
end

--- The feet at a turn of the crank, phase 0..1.
function rider.pedals(phase, throw)
  local a, r = 2 * math.pi * phase, throw or rider.THROW
  return { footR = { 0, r * math.sin(a), r * math.cos(a), 10 }, footL = { 0, -r * math.sin(a), -r * math.cos(a), 10 } }
end

rider.riding = with(bars(), { lift = { 0, rider.PEDAL }, hips = { 34 }, spine = { 16 }, head = { -40 } })
rider.crouched = with(rider.riding, { lift = { 0, rider.PEDAL - 3 }, hips = { 46 }, spine = { 22 }, head = { -52 } })
rider.standing_tall = with(rider.riding, { hips = { 18 }, spine = { 8 }, head = { -20 } })
--- At the gate: one foot down on the ground, the other on the pedal.
rider.waiting = with(bars(), { lift = { 0, 4 }, hips = { 20 }, spine = { 6 }, head = { -18 },
  footL = { -6, -4, 0, 0 }, footR = { 0, rider.PEDAL - 4, 8, 10 } })
--- Set over the bars, weight back, ready to spring.
rider.set = with(rider.crouched, { lift = { 0, rider.PEDAL - 2, -5 }, hips = { 52 }, head = { -60 } }, rider.pedals(0.125))
--- In the air: knees up, bike tucked under.
rider.tuck = with(rider.crouched, { lift = { 0, rider.PEDAL + 6 }, hips = { 40 }, spine = { 18 } }, rider.pedals(0.25, 4))
--- The tricks: legs flung back off the pedals, one leg kicked out, and a no-hander.
rider.superman = with(rider.riding, { lift = { 0, rider.PEDAL + 8 }, hips = { 12 }, spine = { 4 }, head = { -30 },
  legR = { -60, 4, 20, 40 }, legL = { -50, 4, 30, 40 } })
rider.kick = with(rider.riding, { lift = { 0, rider.PEDAL + 6 }, legR = { 20, 55, 10, 30 }, spine = { 10, 0, -10 } })
rider.no_hands = with(rider.standing_tall, { lift = { 0, rider.PEDAL + 6 }, armR = { 20, 80, 10 }, armL = { 20, 80, 10 },
  head = { -10 } })
--- A fist in the air, the bike coasting.
rider.win = with(rider.standing_tall, { armR = { 170, 10, 20 }, head = { -5, 10 } }, rider.pedals(0.0))
rider.slide = with(rider.crouched, { spine = { 10, 20 }, head = { -30, 20 }, footL = { -14, -8, 10, 0 } })
rider.rest = with(rider.waiting, { head = { -10, 18 }, armR = { 10, 20, 40 } })

return rider
