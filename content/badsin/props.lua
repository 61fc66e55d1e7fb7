-- The racket in the hand and the shuttlecock. The racket hangs from the grip along the hand's -y, as the hand's
-- other items do; the shuttle's feathers open along its +y, so that it flies cork first along its -y.
local C = require("lib.theme").color
local controllers = require "lib.controllers"
local shapes = require "lib.shapes"

local assets = {}

local LENGTH, HEAD_WIDTH, HEAD_HEIGHT = 0.066, 0.022, 0.028

local function racket()
  local head_y = -LENGTH + HEAD_HEIGHT / 2
  local strings = {}
  for i = -3, 3 do
    strings[#strings + 1] = shapes.box { size = { 0.0005, HEAD_HEIGHT * 0.9, 0.0005 } }:move(i * HEAD_WIDTH / 8, head_y, 0):color(C.paper)
    strings[#strings + 1] = shapes.box { size = { HEAD_WIDTH * 0.9, 0.0005, 0.0005 } }:move(0, head_y + i * HEAD_HEIGHT / 8, 0):color(C.paper)
  end
  return shapes.merge {
    shapes.cylinder { radius = 0.0028, height = 0.016, segments = 8 }:move(0, -0.008, 0):color(C.coral),
    shapes.cylinder { from = { 0, -0.016, 0 }, to = { 0, -LENGTH + HEAD_HEIGHT, 0 }, radius = 0.0011, segments = 6 }:color(C.ink),
    shapes.torus { radius = HEAD_WIDTH / 2, tube = 0.0014, segments = 16 }:rotate(90, 0, 0):scale(1, HEAD_HEIGHT / HEAD_WIDTH, 1)
        :move(0, head_y, 0):color(C.saffron),
    shapes.merge(strings),
  }
end

assets = controllers.for_cast("Prefabs/Items/itm_{file}_badminton",
  { type = "Template", root = racket():node { name = "itm_badsin_racket" } }, assets)

--- Cork and skirt, about 8 cm long.
local function shuttlecock()
  return shapes.merge {
    shapes.sphere { radius = 0.0016, segments = 10, rings = 6 }:color(C.paper),
    shapes.lathe { { 0.0014, 0.0008 }, { 0.0032, 0.005 }, { 0.0034, 0.0058 }, { 0.0012, 0.0012 }, segments = 12 }
        :color(C.paper):two_sided(),
    shapes.torus { radius = 0.0024, tube = 0.0003, segments = 12 }:move(0, 0.0032, 0):color(C.coral),
  }
end

assets["Prefabs/Objects/o_badsin_shuttlecock"] = { type = "Template", root = { name = "o_badsin_shuttlecock", layer = "Shuttle",
  components = {
    { type = "Rigidbody", m_Mass = 0.005, m_IsKinematic = true, m_UseGravity = false, m_Drag = 2 },
    { type = "SphereCollider", m_Radius = 0.003 },
  },
  -- A high lob passes close under the play shot's camera: the shuttle fades there to a ghost of itself rather than
  -- swelling into a white blot. In the other shots, the serve's close view of it in the hand among them, it is whole.
  children = { shuttlecock():scale(2.2, 2.2, 2.2):node { name = "Model", material = "Materials/ToonFading",
    components = { { type = "NearCameraFade", m_FadedAt = 0.75, m_WholeFrom = 0.95, m_Ghost = 0.3,
      m_Shots = { "BadsinCameraPlay" } } } } } } }

return assets
