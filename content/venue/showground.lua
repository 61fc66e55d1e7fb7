-- A sprint straight built from the venue kit alone: the kit's example, and the ground that drawing is measured on.
local venue = require "lib.venue"

return {
  ["Venues/Showground"] = { type = "Template", root = venue.arena{
    name = "Showground", size = { 13, 1.5 }, position = { 5, 0, 0 }, open = { east = true },
    field = venue.track{ length = 10, lanes = 6 }:move(-5, 0, 0)
        + venue.big_screen{ width = 0.9, height = 0.3 }:rotate(0, 90, 0):move(6.7, 0, 0),
  } },
}
