-- A rider's key poses on the bike, for the motions and the lesson pictures. The rider stands on the pedals: the whole
-- figure is lifted to pedal height, leans over the bars and holds them, and its feet go round the crank.
local poses = require "lib.poses"
local with = poses.with

local rider = {}

--- Pedal height and the crank's throw, in centimetres of the standard athlete; the bars lie `BARS` above and ahead
--- of the hips' "RotCenter", which carries the bike, `HIPS` above the ground when nothing lifts the figure, and
--- `GRIP` either side of the middle.
rider.PEDAL, rider.THROW = 22, 8
rider.HIPS, rider.GRIP = 42, 13
rider.BARS = { 0, 6, 32 }

--- The pose with its hands on the grips, wherever its lift has put the bike. A hand that lets go (an arm swung free)
--- is left as it is.
function rider.on_bike(pose)
  local lift = pose.lift or { 0, 0, 0 }
  local y = rider.HIPS + (lift[2] or 0) + rider.BARS[2]
  local z = rider.BARS[3] + (lift[3] or 0)
  local held = {}
  if pose.handR then held.handR = { rider.GRIP, y, z } end
  if pose.handL then held.handL = { -rider.GRIP, y, z } end
  return with(pose, held)
end

local GRIPS = { handR = { rider.GRIP, 0, 0 }, handL = { -rider.GRIP, 0, 0 } }

--- The feet at a turn of the crank, phase 0..1.
function rider.pedals(phase, throw)
  local a, r = 2 * math.pi * phase, throw or rider.THROW
  return { footR = { 0, r * math.sin(a), r * math.cos(a), 10 }, footL = { 0, -r * math.sin(a), -r * math.cos(a), 10 } }
end

local function pose(...) return rider.on_bike(with(...)) end

--- Up on the pedals over the bars, arms bent a little, eyes on the way ahead.
rider.riding = pose(GRIPS, { lift = { 0, rider.PEDAL }, hips = { 22 }, spine = { 10 }, head = { -26 } })
rider.crouched = pose(rider.riding, { lift = { 0, rider.PEDAL - 4, -2 }, hips = { 34 }, spine = { 16 }, head = { -40 } })
rider.standing_tall = pose(rider.riding, { lift = { 0, rider.PEDAL + 2 }, hips = { 10 }, spine = { 4 }, head = { -12 } })
--- At the gate: one foot down on the ground, the other on the pedal, sat back.
rider.waiting = pose(GRIPS, { lift = { 0, 6, -3 }, hips = { 12 }, spine = { 4 }, head = { -10 },
  footL = { -7, -6, 2, 0 }, footR = { 0, rider.PEDAL - 6, 8, 10 } })
--- Set over the bars, weight back, ready to spring.
rider.set = pose(rider.crouched, { lift = { 0, rider.PEDAL - 2, -6 }, hips = { 40 }, head = { -50 } }, rider.pedals(0.125))
--- In the air: knees up, bike tucked under.
rider.tuck = pose(rider.crouched, { lift = { 0, rider.PEDAL + 6 }, hips = { 30 }, spine = { 14 } }, rider.pedals(0.25, 4))
--- The tricks: legs flung back off the pedals, one leg kicked out, and a no-hander.
rider.superman = pose(rider.riding, { lift = { 0, rider.PEDAL + 8, -4 }, hips = { 8 }, spine = { 2 }, head = { -24 },
  legR = { -60, 4, 20, 40 }, legL = { -50, 4, 30, 40 } })
rider.kick = pose(rider.riding, { lift = { 0, rider.PEDAL + 6 }, legR = { 20, 55, 10, 30 }, spine = { 8, 0, -10 } })
rider.no_hands = pose(rider.standing_tall, { lift = { 0, rider.PEDAL + 6 }, armR = { 20, 80, 10 }, armL = { 20, 80, 10 },
  head = { -10 } })
--- A fist in the air, the other hand on the bars, the bike coasting.
rider.win = pose(rider.standing_tall, { armR = { 170, 10, 20 }, head = { -5, 10 } }, rider.pedals(0.0))
--- Both arms up at the line, knees gripping the frame.
rider.cheer = pose(rider.standing_tall, { armR = { 160, 20, 30 }, armL = { 160, 20, 30 }, head = { 4 }, spine = { -4 } },
  rider.pedals(0.0))
rider.slide = pose(rider.crouched, { spine = { 10, 20 }, head = { -30, 20 }, footL = { -14, -8, 10, 0 } })
rider.rest = pose(rider.waiting, { head = { -10, 18 }, armR = { 10, 20, 40 } })

return rider
