-- A runner's key poses, for the motions and for the tutorial's pictures.
local poses = require "lib.poses"
local with = poses.with

local runner = {}

-- In the blocks the whole figure is set back, so that its hands are behind the line.
runner.marks = { lift = { 0, 0, -26 }, move = { 0, -19, -2 }, hips = { 42 }, spine = { 26 }, head = { -42 },
  footL = { 0, 0, -12, 45 }, footR = { 0, 0, -28, 62 }, hands = { 22, 5, 24 } }
runner.set = with(runner.marks, { move = { 0, -8, 1 }, hips = { 66 }, spine = { 30 }, head = { -70 }, hands = { 22, 5, 26 } })

runner.take_off = { move = { 0, -2, 4 }, hips = { 10 }, spine = { 6, -10 }, head = { -12 }, legL = { 85, 4, 95, 10 },
  legR = { -28, 2, 10, 50 }, armR = { 75, 20, 70 }, armL = { -55, 22, 60 } }
runner.hurdling = { hips = { 20, 10 }, spine = { 24, -24 }, head = { -36, 12 }, legL = { 108, 2, 6, -12 },
  legR = { -38, 48, 85, 40 }, armR = { 125, 12, 12 }, armL = { -45, 42, 70 } }
runner.reaching = { hips = { 10 }, spine = { 10, -8 }, head = { -16 }, legL = { 36, 2, 8, 22 }, legR = { 40, 34, 115, 30 },
  armR = { 20, 40, 45 }, armL = { 15, 30, 75 } }
runner.soaring = { spine = { -10 }, head = { -34 }, legL = { -8, 6, 12, 50 }, legR = { 22, 6, 75, 40 },
  arms = { -12, 96, 8, -40 } }

return runner
