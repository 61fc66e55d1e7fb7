-- The crane game's prizes and props. Genuine prizes have an animation with "Shake", which gives them away every four
-- seconds, and "Open", their reveal; a fake one looks the same with its eyes shut, and never moves by itself.
local clips = require "lib.clips"
local controllers = require "lib.controllers"
local shapes = require "lib.shapes"
local C = require("lib.theme").color

local assets = {}
local NS = "QuestCraneGame::Layoutables::"

local function eyes(open, at, gap, size)
  local x, y, z = at[1], at[2], at[3]
  local function eye(side)
    if open then return shapes.sphere { radius = size, segments = 8, rings = 5 }:move(x + side * gap, y, z):color(C.ink) end
    return shapes.box { size = { size * 2.4, size * 0.6, size } }:move(x + side * gap, y, z):color(C.ink)
  end
  return shapes.merge { eye(-1), eye(1),
    shapes.sphere { radius = size * 1.3, segments = 8, rings = 5 }:scale(1, 0.6, 0.4):move(x - gap * 1.9, y - size * 2.2, z):color("#FF9A8A"),
    shapes.sphere { radius = size * 1.3, segments = 8, rings = 5 }:scale(1, 0.6, 0.4):move(x + gap * 1.9, y - size * 2.2, z):color("#FF9A8A") }
end

--- The figures, each built round its middle; `size` is the collider's.
local FIGURES = {
  squonk = { collider = { type = "SphereCollider", m_Radius = 0.042 }, body = function(open)
    return shapes.merge {
      shapes.sphere { radius = 0.042, segments = 14, rings = 9 }:scale(1, 0.9, 0.95):color("#8FE3C0"),
      shapes.cylinder { radius = 0.026, from = { 0, 0.034, 0 }, to = { 0, 0.042, 0 }, segments = 12 }:color(C.brass),
      shapes.sphere { radius = 0.022, segments = 10, rings = 6 }:scale(1, 0.55, 1):move(0, 0.043, 0):color(C.paper),
      shapes.sphere { radius = 0.007, segments = 8, rings = 5 }:move(0, 0.056, 0):color(C.brass),
      shapes.cylinder { radius = 0.008, from = { 0.03, -0.005, 0 }, to = { 0.062, 0.02, 0 }, segments = 8 }:color("#8FE3C0"),
      shapes.torus { radius = 0.016, tube = 0.004, segments = 10 }:rotate(90, 0, 0):move(-0.046, 0.004, 0):color(C.brass),
      eyes(open, { 0, 0.008, 0.038 }, 0.012, 0.005),
    }
  end },
  glimbo = { collider = { type = "BoxCollider", m_Size = { 0.084, 0.1, 0.05 }, m_Center = { 0, -0.004, 0 } }, body = function(open)
    return shapes.merge {
      shapes.cylinder { radius = 0.04, from = { 0, 0, -0.018 }, to = { 0, 0, 0.018 }, segments = 16 }:color("#2E3660"),
      shapes.cylinder { radius = 0.034, from = { 0, 0, 0.017 }, to = { 0, 0, 0.02 }, segments = 16 }:color(C.paper),
      shapes.cylinder { radius = 0.007, from = { 0, 0.038, 0 }, to = { 0, 0.05, 0 }, segments = 8 }:color(C.brass),
      shapes.box { size = { 0.004, 0.022, 0.003 } }:move(0, 0.012, 0.021):color(C.coral),
      shapes.cylinder { radius = 0.013, from = { -0.03, -0.04, -0.022 }, to = { -0.03, -0.04, 0.022 }, segments = 10 }:color(C.ink),
      shapes.cylinder { radius = 0.013, from = { 0.03, -0.04, -0.022 }, to = { 0.03, -0.04, 0.022 }, segments = 10 }:color(C.ink),
      eyes(open, { 0, -0.008, 0.021 }, 0.012, 0.005),
    }
  end },
  pellow = { collider = { type = "BoxCollider", m_Size = { 0.09, 0.058, 0.07 } }, body = function(open)
    return shapes.merge {
      shapes.box { size = { 0.09, 0.058, 0.07 }, round = 0.022 }:color(C.coral),
      shapes.box { size = { 0.094, 0.01, 0.074 }, round = 0.004 }:color(C.paper),
      shapes.sphere { radius = 0.008, segments = 8, rings = 5 }:move(-0.046, 0.028, 0.034):color(C.paper),
      shapes.sphere { radius = 0.008, segments = 8, rings = 5 }:move(0.046, 0.028, 0.034):color(C.paper),
      eyes(open, { 0, 0.006, 0.036 }, 0.014, 0.005),
    }
  end },
  spudrelle = { collider = { type = "CapsuleCollider", m_Radius = 0.034, m_Height = 0.1, m_Direction = "X" }, body = function()
    return shapes.merge {
      shapes.sphere { radius = 0.05, segments = 14, rings = 9 }:scale(1, 0.68, 0.7):color("#C9955A"),
      shapes.sphere { radius = 0.005, segments = 6, rings = 4 }:move(-0.02, 0.02, 0.03):color("#8A5A3B"),
      shapes.sphere { radius = 0.004, segments = 6, rings = 4 }:move(0.028, -0.01, 0.03):color("#8A5A3B"),
      shapes.cone { radius = 0.008, height = 0.02, segments = 6 }:move(0.01, 0.038, 0):color(C.turf),
      eyes(false, { 0, 0.004, 0.034 }, 0.014, 0.005),
    }
  end },
}

-- The genuine prizes' motions: a still pose, a wobble that shows they are alive, and the reveal, a hop and a turn.
local STILL = clips.tracks { seconds = 1, loop = true, nodes = { Body = { position = { { 0, { 0, 0, 0 } } } } } }
local SHAKE = clips.tracks { seconds = 0.8, nodes = { Body = {
  rotation = { { 0, { 0, 0, 0 } }, { 0.1, { 0, 0, 14 } }, { 0.2, { 0, 0, -14 } }, { 0.3, { 0, 0, 12 } }, { 0.4, { 0, 0, -12 } },
    { 0.5, { 0, 0, 8 } }, { 0.6, { 0, 0, -6 } }, { 0.8, { 0, 0, 0 }, "smooth" } },
  position = { { 0, { 0, 0, 0 } }, { 0.15, { 0, 0.008, 0 }, "out" }, { 0.3, { 0, 0, 0 }, "in" }, { 0.45, { 0, 0.006, 0 }, "out" },
    { 0.6, { 0, 0, 0 }, "in" } } } } }
local OPEN = clips.tracks { seconds = 1.2, nodes = {
  Body = {
    position = { { 0, { 0, 0, 0 } }, { 0.12, { 0, -0.006, 0 } }, { 0.4, { 0, 0.03, 0 }, "out" }, { 0.7, { 0, 0, 0 }, "in" },
      { 0.8, { 0, -0.004, 0 } }, { 1.0, { 0, 0, 0 }, "out" } },
    rotation = { { 0, { 0, 0, 0 } }, { 0.12, { 0, 0, 0 } }, { 0.7, { 0, 360, 0 }, "smooth" } },
    scale = { { 0, { 1, 1, 1 } }, { 0.12, { 1.12, 0.86, 1.12 } }, { 0.3, { 0.92, 1.12, 0.92 }, "out" }, { 0.7, { 1, 1, 1 } },
      { 0.8, { 1.1, 0.9, 1.1 } }, { 1.0, { 1, 1, 1 }, "back" } },
  },
  Closed = { active = { { 0, true }, { 0.3, false, "step" } } },
  Opened = { active = { { 0, false }, { 0.3, true, "step" } } },
} }
local CONTROLLER = "Prefabs/Characters/Animators/QuestCraneGame/prize_animation"
assets[CONTROLLER] = controllers.new { default = "Still", states = {
  Still = STILL, Shake = { clip = SHAKE, next = "Still" }, Open = { clip = OPEN },
} }

local MASS = 1

--- A prize: its body, its collider, its pose in a node "Body" and, for a genuine one, its animation. A genuine prize
--- shows its open eyes only once it is revealed.
local function prize(address, figure, genuine, id)
  local f = FIGURES[figure]
  local components = {
    { type = "Rigidbody", m_Mass = MASS, m_AngularDrag = 0.6, m_IsContinuous = true },
    f.collider,
    { type = NS .. "Prize", id = id },
  }
  local body
  if genuine then
    components[#components + 1] = { type = "Animator", m_Controller = CONTROLLER }
    body = { name = "Body", children = { f.body(false):node { name = "Closed" }, f.body(true):node { name = "Opened", active = false } } }
  else
    body = { name = "Body", children = { f.body(false):node { name = "Closed" } } }
  end
  local name = address:match("[^/]*$")
  assets[address] = { type = "Template", root = { name = name, components = components, children = { body } } }
end

prize("Prefabs/Characters/chr_pellow_prize", "pellow", true, "Pellow")
prize("Prefabs/Objects/o_quest_cranegame_spudrelle_prize", "spudrelle", false, "Spudrelle")
prize("Prefabs/Characters/chr_squonk_l_quest", "squonk", true, "Squonk")
prize("Prefabs/Characters/chr_squonk_close_prize", "squonk", false, "SquonkFake")
prize("Prefabs/Characters/chr_glimbo_l_quest", "glimbo", true, "Glimbo")
prize("Prefabs/Characters/chr_glimbo_close_prize", "glimbo", false, "GlimboFake")

-- The props ---------------------------------------------------------------------------------------------------------------

local FELT = { type = "PhysicsMaterial", staticFriction = 0.9, dynamicFriction = 0.8 }

--- A prop whose origin is its foot: a solid collider on the layer "Object", and a trigger a little larger that stops
--- an arm that touches it.
local function prop(name, id, shape, size, o)
  o = o or {}
  local centre = { 0, size[2] / 2, 0 }
  local components = { { type = "BoxCollider", m_Size = size, m_Center = centre, m_Material = FELT },
    { type = NS .. "Prop", id = id, m_EulerAngleSpeeds = o.speed } }
  if o.turns then table.insert(components, 1, { type = "Rigidbody", m_IsKinematic = true, m_UseGravity = false }) end
  assets["Prefabs/Objects/" .. name] = { type = "Template", root = { name = name, layer = "Object", components = components,
    children = {
      shape:node { name = "Model" },
      { name = "Guard", components = { { type = "BoxCollider", m_IsTrigger = true,
        m_Size = { size[1] + 0.008, size[2] + 0.004, size[3] + 0.008 }, m_Center = centre } } },
    } } }
end

local function stand(width, height, top)
  return shapes.merge {
    shapes.box { size = { width, height - 0.01, width }, round = 0.008 }:move(0, (height - 0.01) / 2, 0):color(C.plum),
    shapes.box { size = { width + 0.008, 0.012, width + 0.008 }, round = 0.004 }:move(0, height - 0.006, 0):color(top),
  }
end
prop("o_quest_cranegame_stand01", "Stand01", stand(0.06, 0.05, C.brass), { 0.06, 0.05, 0.06 })
prop("o_quest_cranegame_stand02", "Stand02", stand(0.06, 0.1, C.saffron), { 0.06, 0.1, 0.06 })
local function pillar(height)
  return shapes.merge {
    shapes.cylinder { radius = 0.03, from = { 0, 0, 0 }, to = { 0, height, 0 }, segments = 10 }:color(C.ink),
    shapes.cylinder { radius = 0.05, from = { 0, 0, 0 }, to = { 0, 0.01, 0 }, segments = 14 }:color(C.brass),
  }
end
prop("o_quest_cranegame_stand11", "Stand11", pillar(0.03), { 0.06, 0.03, 0.06 })
prop("o_quest_cranegame_stand12", "Stand12", pillar(0.08), { 0.06, 0.08, 0.06 })
local table_top = shapes.merge {
  shapes.cylinder { radius = 0.12, from = { 0, 0, 0 }, to = { 0, 0.02, 0 }, segments = 24 }:color(C.teal),
  shapes.box { size = { 0.2, 0.003, 0.02 } }:move(0, 0.021, 0):color(C.paper),
  shapes.box { size = { 0.02, 0.003, 0.2 } }:move(0, 0.021, 0):color(C.paper),
}
prop("o_quest_cranegame_turntable", "TurnTable", table_top, { 0.24, 0.02, 0.24 }, { turns = true, speed = { 0, 24, 0 } })

return assets
