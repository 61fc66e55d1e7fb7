-- Who wins the hammer throw's stages, booted as the map boots them, on seeds that its tuning never saw. Arguments:
-- the seeds ("31-33").
local event_checks = require "event_checks"

--- Places (0 first) that each skill must reach on a stage, and the metres of its throws.
event_checks.play_places({
  { stage = 302, skill = "idle", from = 3, to = 3 },
  { stage = 302, skill = "average", from = 0, to = 0, metres = { 45, 75 } },
  { stage = 314, skill = "expert", from = 0, to = 0 },
  { stage = 603, skill = "average", from = 1, to = 3, metres = { 45, 75 } },
  { stage = 603, skill = "expert", from = 0, to = 0, metres = { 70, 95 } },
  { stage = 407, skill = "expert", from = 0, to = 0 },
}, arg[1] or "31-33")
