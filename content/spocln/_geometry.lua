-- Where the climbing wall stands: the plane x = WALL_X, seen along +x, so that +z is the screen's left.
local geometry = {}

--- The plane of the holds, and the face of the painted wall just behind it.
geometry.WALL_X = 4.507
geometry.FACE_X = 4.527
--- The middle of the lane, its half width (where a climber fouls), and the wall's width, the lane's.
geometry.LANE_Z = 1.55
geometry.HALF_LANE = 0.45
geometry.WALL_WIDTH = 0.9
--- How far the rock of the stack stands behind the back of the wall, and the level of the sea round it.
geometry.ROCK_GAP = 0.1
geometry.SEA = -0.3
--- The goal heights of the four walls.
geometry.HEIGHTS = { 2.5, 5, 7.5, 10 }

return geometry
