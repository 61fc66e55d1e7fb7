-- Where each stroke meets the ball, shared by the motions, which reach the hand there at the contact frame, and by
-- the shot offsets, which the game reads. Points are centimetres of the standard figure facing +z (x its right),
-- measured from the ground under its hips; the racket's face stands `FACE` further along the hand's aim.
local strokes = {}

strokes.FACE = 9
strokes.F = 1 / 60

--- Contact frames at motion speed 1, as the game times them.
strokes.FRAMES = { nrm = 2, drv = 5, cut = 3, smh = 10, mis = 0, serve = 10 }

--- The hand at contact, and the racket's aim then: fore strokes to the right, back strokes across the body.
strokes.CONTACT = {
  for_nrm = { hand = { 28, 84, 22 }, item = { -70, 20, 0 } },
  for_drv = { hand = { 30, 80, 20 }, item = { -50, 25, 0 } },
  for_cut = { hand = { 26, 82, 24 }, item = { -100, 15, 0 } },
  for_smh = { hand = { 24, 104, 22 }, item = { -120, 10, 0 } },
  for_mis = { hand = { 30, 74, 14 }, item = { -40, 30, 0 } },
  bac_nrm = { hand = { -16, 84, 24 }, item = { -70, -30, 0 } },
  bac_drv = { hand = { -18, 80, 22 }, item = { -50, -35, 0 } },
  bac_cut = { hand = { -14, 82, 26 }, item = { -100, -25, 0 } },
  bac_smh = { hand = { -12, 104, 24 }, item = { -120, -20, 0 } },
  bac_mis = { hand = { -18, 74, 16 }, item = { -40, -40, 0 } },
  serve = { hand = { 14, 96, 22 }, item = { -80, 10, 0 } },
}

--- The racket's face at contact, in world units relative to the player facing +z.
function strokes.offset(name)
  local c = strokes.CONTACT[name]
  local pitch, yaw = math.rad(c.item[1]), math.rad(c.item[2])
  -- The racket hangs along -y; a pitch of -90 lays it forward, a yaw turns it toward the figure's right.
  local forward = -math.sin(pitch)
  local dir = { forward * math.sin(yaw), -math.cos(pitch), forward * math.cos(yaw) }
  local cm = 0.001
  return { (c.hand[1] + dir[1] * strokes.FACE) * cm, (c.hand[2] + dir[2] * strokes.FACE) * cm,
    (c.hand[3] + dir[3] * strokes.FACE) * cm }
end

return strokes
