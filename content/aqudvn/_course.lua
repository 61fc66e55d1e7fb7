-- The numbers of the high dive's course that the tuning and the stages share: where the diver stands on the
-- board's tip, gravity, and the take-off speeds and angles, so that rings can be hung along the arcs a drag can fly.
local course = {}

course.GRAVITY = 0.8
course.START = { 0, 0.428, 5.88 }
course.VELOCITY = { 0.9, 1.95 }
course.ANGLE = { 45, 86 }
course.WATER = -0.2
course.CEILING = 3
course.POOL = { 3.15, 6.1 }

--- Where an arc of take-off `rate` (0 the least speed, 1 the most) and `angle` (degrees above the horizon) is after
--- `t` seconds, with `gravity` (GRAVITY) and from `start` (START): y and z. The flight goes toward -z.
function course.at(rate, angle, t, gravity, start)
  local v = course.VELOCITY[1] + (course.VELOCITY[2] - course.VELOCITY[1]) * rate
  local a, g, s = math.rad(angle), gravity or course.GRAVITY, start or course.START
  local vy, vz = v * math.sin(a), -v * math.cos(a)
  -- The body's middle, which is what passes a ring: half a figure above the feet.
  return s[2] + 0.075 + vy * t - 0.5 * g * t * t, s[3] + vz * t
end

return course
