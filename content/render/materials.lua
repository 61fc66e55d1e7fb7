-- The materials that everything shares.
local materials = require "lib.materials"

return {
  ["Materials/Toon"] = materials.toon(),
  ["Materials/Tin"] = materials.toon{ gloss = 0.5 },
  ["Materials/Unlit"] = materials.unlit(),
  ["Materials/Translucent"] = materials.unlit{ blend = "Alpha", two_sided = true },
  ["Materials/Particle"] = materials.particle(),
  ["Materials/Glow"] = materials.particle{ blend = "Additive" },
}
