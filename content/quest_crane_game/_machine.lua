-- The claw machine's measures, shared by the stage, the crane and the level data. World units; the prize field's
-- floor is y = 0, the camera stands at +z, and the outlet lies in the front corner at +x, under the crane's home.
local M = {}

M.HALF = 0.3            -- the glass box reaches x and z from -HALF to HALF
M.TOP = 0.86            -- the glass box's top
M.HEIGHT = 0.77         -- where the carriage travels
M.HOLE = { 0.15, 0.3 }  -- the outlet's opening spans x and z from HOLE[1] to HOLE[2]
M.HOME = { 0.225, 0.225 }
M.FAR = { -0.255, -0.255 }
M.GUARD = 0.055         -- the low glass round the outlet
M.BASE = -0.34          -- the cabinet's foot

return M
