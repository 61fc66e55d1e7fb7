-- The measures of the archery range, shared by its scene, its stadium root and the targets. World units; the
-- archer stands at +z and shoots towards -z.
local range = {}

range.FIELD = { 7, 11 }
range.SHOOTING_Z = 3.5
range.TARGET_Z = -3.5
range.LANES = { -2.4, -1.2, 0, 1.2, 2.4 }
range.LANE_WIDTH = 1.2
--- Behind the targets: the hay wall that stops a low arrow.
range.BACKSTOP = { z = -4.15, width = 5.6, height = 0.34, depth = 0.16 }
range.WINDSOCKS = { { 1.9, 0, 1.6 }, { -1.9, 0, -1.2 } }
--- Trees along both sides of the field, which bend with the wind.
range.TREE_X, range.TREE_STEP = 3.15, 1.1

--- The face: ten rings of `RING` units, their centre `CENTRE` above the ground and on the front of the boss.
range.RING, range.RINGS = 0.008, 10
range.CENTRE = 0.12
range.BOSS = { size = 0.17, depth = 0.022 }

return range
