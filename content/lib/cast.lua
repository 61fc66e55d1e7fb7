-- The cast, indexed by character id. Models and pictures are both made from these rows.
--
-- height  top of the hat, in world units
-- main    the coat; trim: the collar and shoes
-- build   legs, torso, girth and head, as multiples of the standard athlete's
-- toy     a household thing on legs: its head is its body

local MAPLE, OAK, WALNUT = "#F6D7AE", "#E8B985", "#C08A58"

local cast = {
  { name = "Tavrin", short = "tav", height = 0.1537, main = "#FFB020", trim = "#14B8A6", hair = "#8A4B2A" },
  { name = "Corvy", short = "cor", height = 0.1347, main = "#8FE3C0", trim = "#FF5A4E", hair = "#E8833A" },
  { name = "Brugo", short = "brg", height = 0.1546, main = "#14B8A6", trim = "#FF5A4E", hair = "#5B3A29",
    build = { girth = 1.3 } },
  { name = "Lisse", short = "lisse", height = 0.1474, main = "#2D4A8A", trim = "#FFF8EC", hair = "#F4C95D",
    build = { girth = 0.92 } },
  { name = "Gravon", short = "gra", height = 0.1888, main = "#64748B", trim = "#FF8A2B", hair = "#3B2A22",
    skin = WALNUT, build = { girth = 1.5, torso = 1.2, head = 0.92 } },
  { name = "Jexon", short = "jex", height = 0.1666, main = "#4DB36B", trim = "#FFB020", hair = "#6B4226",
    skin = OAK, build = { legs = 1.15 } },
  { name = "Dastro", short = "das", height = 0.1537, main = "#FF5A4E", trim = "#6B3FA0", hair = "#2B2440" },
  { name = "Korrin", short = "krn", height = 0.1537, main = "#6B3FA0", trim = "#FFB020", hair = "#D9DEE8" },
  { name = "Vorlune", short = "vor", height = 0.2426, main = "#FFF8EC", trim = "#7CD4F7", hair = "#E9EEF5",
    skin = OAK, build = { legs = 1.25, torso = 1.35, girth = 1.15, head = 0.92 } },
  { name = "Quenth", short = "que", height = 0.2245, main = "#D8B35A", trim = "#14B8A6", skin = OAK,
    build = { girth = 1.5, torso = 1.25, head = 0.9 } },
  { name = "Pimbo", short = "pim", height = 0.2664, main = "#7CD4F7", trim = "#FFB020", hair = "#FF5A4E",
    trousers = "#C08A58", build = { legs = 2.5, girth = 0.9 } },
  { name = "Yselle", short = "yse", height = 0.1600, main = "#FFF8EC", trim = "#6B3FA0", hair = "#3B2A22",
    skin = WALNUT, build = { girth = 0.92, legs = 1.1 } },
  { name = "Mordax", short = "mor", height = 0.2426, main = "#1F6B4F", trim = "#D8B35A", hair = "#AEB6C4",
    build = { legs = 1.55, torso = 1.3, girth = 0.78, head = 0.9 } },
  { name = "Stelvix", short = "ste", height = 0.1612, main = "#FF8A2B", trim = "#2E3660", hair = "#B5402A",
    skin = OAK, build = { legs = 1.1, girth = 1.08 } },
  { name = "Harlo", short = "harlo", height = 0.1444, main = "#F58CAB", trim = "#2E3660", hair = "#2B2440" },
  { name = "Tessaly", short = "tes", height = 0.1493, main = "#C4823F", trim = "#8FE3C0", hair = "#5B3A29",
    build = { girth = 0.95 } },
  { name = "Tazzle", short = "taz", height = 0.1594, main = "#FBE555", trim = "#2D4A8A", hair = "#2B2440",
    skin = WALNUT, build = { legs = 1.15, girth = 0.88 } },
  { name = "Glimbo", short = "gli", height = 0.0921, main = "#FFF8EC", trim = "#2E3660", toy = true, wheels = true },
  { name = "Squonk", short = "squ", height = 0.1114, main = "#8FE3C0", trim = "#D8B35A", toy = true },
  { name = "Wendle", short = "wen", height = 0.1114, main = "#4DB36B", trim = "#FFF8EC", toy = true },
  { name = "Nibbit", short = "nib", height = 0.0686, main = "#FF5A4E", trim = "#FFF8EC", toy = true },
  { name = "Tovvit", short = "tov", height = 0.0686, main = "#7CD4F7", trim = "#FFF8EC", toy = true },
  { name = "Oddrin", short = "odd", height = 0.1081, main = "#6B3FA0", trim = "#D8B35A", toy = true },
  { name = "Ostrel", short = "ost", height = 0.1537, main = "#D9C08F", trim = "#6F9A4E", hair = "#BFA36F",
    skin = "#E6D2A8", trousers = "#BFA36F", build = { girth = 1.15 } },
}

for id, member in ipairs(cast) do
  member.id = id
  member.file = member.name:lower()
  member.skin = member.skin or MAPLE
  member.trousers = member.trousers or "#262E57"
  member.build = member.build or (member.toy and { legs = 0.62 } or {})
  cast[member.file] = member
end

return cast
