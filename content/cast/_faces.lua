-- The parts of a face, as dots and strokes on the front of the head, and the expressions made of them. In a model
-- each part has a bone, which the face layer shrinks away into the head when the part is not wanted.
local p = require "cast._pieces"

local faces = { EYE_LEVEL = -3, HIDDEN = 0.02 }

local INK, TONGUE = p.INK, "#FF7A6B"
local EYE = faces.EYE_LEVEL

local function dot(x, y, width, height, color, layer)
  return { x = x, y = y, width = width, height = height, color = color or INK, layer = layer or 0 }
end

local function stroke(points, radius) return { points = points, radius = radius or 1.15, color = INK } end

local function both(make)
  local marks = make(-1)
  return table.move(make(1), 1, #marks, #marks + 1, marks)
end

faces.CHEEKS = both(function(s) return { dot(s * 18.5, -11, 4.4, 3.6, "#FF9C8A", -0.4) } end)

faces.PARTS = {
  EyesOpen = both(function(s) return { dot(s * 10.5, EYE, 3.5, 4.5),
    dot(s * 10.5 - 1.1, EYE + 1.7, 1.15, 1.15, "#FFFFFF", 1) } end),
  EyesHappy = both(function(s) return { stroke(p.arc({ s * 10.5, EYE - 2 }, 4.2, 15, 165, 4), 1.3) } end),
  EyesShut = both(function(s)
    return { stroke({ { s * 14, EYE + 3.5 }, { s * 7.5, EYE } }, 1.3),
      stroke({ { s * 14, EYE - 3.5 }, { s * 7.5, EYE } }, 1.3) }
  end),
  BrowsCross = both(function(s) return { stroke({ { s * 15.5, 5 }, { s * 6, 1.9 } }, 1.3) } end),
  BrowsSad = both(function(s) return { stroke({ { s * 15.5, 2.4 }, { s * 7, 5.4 } }) } end),
  MouthSmile = { stroke(p.arc({ 0, -8.5 }, 7.5, 220, 320, 4)) },
  MouthOpen = { dot(0, -14.5, 6.2, 4.8), dot(0, -16.4, 3.8, 2.2, TONGUE, 1) },
  MouthGrit = { dot(0, -14.5, 7, 3.5), dot(0, -14.5, 5.6, 2.1, "#FFFFFF", 1) },
  MouthFrown = { stroke(p.arc({ 0, -20.5 }, 6.5, 45, 135, 4)) },
  MouthRound = { dot(0, -15, 3, 3.7) },
  Tear = { dot(-14.5, -10, 1.9, 3, p.SKY, 1) },
}

faces.PART_NAMES = {}
for name in pairs(faces.PARTS) do table.insert(faces.PART_NAMES, name) end
table.sort(faces.PART_NAMES)

--- The parts shown, each with its height as a share of the drawn one.
faces.EXPRESSIONS = {
  Normal = { EyesOpen = 1, MouthSmile = 1 },
  Fight = { EyesOpen = 1, BrowsCross = 1, MouthSmile = 1 },
  Laugh = { EyesHappy = 1, MouthOpen = 1 },
  Anger = { EyesOpen = 0.85, BrowsCross = 1, MouthGrit = 1 },
  Sad = { EyesOpen = 0.9, BrowsSad = 1, MouthFrown = 1, Tear = 1 },
  Tired = { EyesOpen = 0.45, BrowsSad = 1, MouthRound = 1 },
  Damage = { EyesShut = 1, MouthGrit = 1 },
  Surprise = { EyesOpen = 1.25, MouthRound = 1 },
}

return faces
