-- The lead's special form: a whirling top that wears his cap.
local cast = require "lib.cast"
local clips = require "lib.clips"
local looks = require "cast._looks"
local model = require "cast._model"
local p = require "cast._pieces"
local rig = require "lib.rig"
local shapes = require "lib.shapes"

local SECONDS, TURNS, LEAN = 0.6, 3, 14

local function top()
  local lead = cast.tavrin
  local cone = {}
  for wedge = 0, 5 do
    cone[wedge + 1] = shapes.lathe{ { 5, 12 }, { 20, 27 }, { 40, 43 }, { 50, 58 }, from = wedge * 60,
      to = wedge * 60 + 60, segments = 3 }
        :color(wedge % 2 == 0 and lead.main or p.PAPER)
  end
  local scarf = {}
  for step = 0, 7 do
    local angle, radius = math.rad(-step * 20), 30 + step * 5.5
    scarf[step + 1] = { radius * math.sin(angle), 80 - step * 0.6, radius * math.cos(angle) }
  end
  return shapes.merge{
    cone,
    model.shape{
      p.lathe({ { 1.5, 0 }, { 7, 14 } }, p.BRASS), p.band(57, 53, 11, lead.trim), p.dome(68, 48, 14, p.PAPER),
      p.tube(scarf, { 5, 2 }, lead.trim), p.tube({ { 0, 105, 0 }, { 0, 122, 0 } }, 2.6, p.BRASS),
      p.ball({ 8, 124, 0 }, { 7.5, 7.5, 2.6 }, p.BRASS), p.ball({ -8, 124, 0 }, { 7.5, 7.5, 2.6 }, p.BRASS),
    },
    model.shape(p.flatten(looks.tavrin(lead).hat)):move(0, 70, 0),
  }:scale(rig.CENTIMETRE):bone "Top"
end

local whirl = clips.tracks{ seconds = SECONDS, loop = true, nodes = {
  Top = { rotation = function(time) return { 0, 360 * TURNS * time / SECONDS, 0 } end },
  Lean = { rotation = function(time)
    local angle = 2 * math.pi * time / SECONDS
    return { LEAN + 4 * math.cos(angle), 0, 5 * math.sin(angle) }
  end },
} }

return function(material)
  return { type = "Template", root = {
    name = "chr_tavrin_l_spform",
    components = { { type = "ClipPlayer", m_Clip = whirl } },
    children = {
      { name = "Lean", children = { { name = "Top" } } },
      { name = "top_mesh", components = {
        { type = "SkinnedMeshRenderer", m_Mesh = top():mesh{ bones = { { name = "Top" } } }, m_Material = material },
      } },
    },
  } }
end
