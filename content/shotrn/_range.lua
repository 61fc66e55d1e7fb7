-- The measures of the clay range, shared by its scene, its stadium root, the launcher and the tuning. World units;
-- the shooter stands at +z and shoots towards -z, where the clays fly.
local range = {}

range.FIELD = { 7, 12 }
--- The shooter's stand, and the trap house in front of it whose three arms throw the clays.
range.SHOOTER_Z = 4.6
range.TRAP_Z = 3.1
range.TRAP_ARMS = { -0.22, 0, 0.22 }
range.ARM_HEIGHT = 0.05
--- The fence round the field, and the grass bank where the clays come down.
range.FENCE_Z = -5.4

return range
