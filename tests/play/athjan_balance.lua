-- Who wins the javelin's stages, booted as the map boots them, on seeds that its tuning never saw. Arguments: the
-- seeds ("31-33").
local event_checks = require "event_checks"

--- Places (0 first) that each skill must reach on a stage, and the metres of its best throw.
event_checks.play_places({
  { stage = 205, skill = "idle", from = 3, to = 3 },
  { stage = 205, skill = "average", from = 0, to = 0, metres = { 40, 110 } },
  { stage = 205, skill = "expert", from = 0, to = 0, metres = { 80, 115 } },
  { stage = 513, skill = "average", from = 1, to = 3, metres = { 10, 70 } },
  { stage = 513, skill = "expert", from = 0, to = 0, metres = { 72, 95 } },
  { stage = 307, skill = "expert", from = 0, to = 0 },
}, arg[1] or "31-33")
