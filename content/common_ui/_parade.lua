-- Three athletes who race across the foot of the loading screen, over and over, while a tip is read.
local clips = require "lib.clips"
local controllers = require "lib.controllers"
local ui = require "lib.ui"

local SECONDS = 4.2 -- once across and a breath
local CROSSING = 3.4
local REACH = 470 -- from the middle to off the screen, either way
local STRIDE = 0.14 -- seconds a frame of the stride shows
local GROUND = -500 -- the feet, on the track of the town backdrop

local RUNNERS = { { "brugo", 0.1, 26 }, { "tavrin", 0, 0 }, { "korrin", 0.2, -18 } } -- name, lag, depth

local tracks, nodes = {}, {}
for index, runner in ipairs(RUNNERS) do
  local name, lag, depth = table.unpack(runner)
  local path = "Runner" .. index
  local function share(t) return math.max(0, math.min(1, (t - lag * CROSSING) / CROSSING)) end
  tracks[path] = { position = function(t)
    local bounce = 9 * math.abs(math.sin(math.pi * t / STRIDE))
    return { -REACH + 2 * REACH * share(t), GROUND + depth + bounce, 0 }
  end }
  for frame = 1, 2 do
    tracks[path .. "/Frame" .. frame] = { active = function(t) return math.floor(t / STRIDE) % 2 + 1 == frame end }
  end
  local size = 1 - depth / 200
  nodes[#nodes + 1] = ui.node { path, size = { 180 * size, 240 * size }, pivot = { 0.5, 0 },
    ui.node { "Shadow", size = { 120 * size, 24 * size }, anchor = "bottom", at = { 0, 6 },
      ui.image { sprite = "circle", color = "#1B214030", fill = true } },
    ui.image { "Frame1", sprite = ("Sprites/Tips/%s_run1"):format(name), fill = true },
    ui.image { "Frame2", sprite = ("Sprites/Tips/%s_run2"):format(name), fill = true },
  }
end
-- The nearest runs in front.
table.sort(nodes, function(a, b) return a.name < b.name end)

local clip = clips.tracks { seconds = SECONDS, loop = true, nodes = tracks }

return ui.node { "Parade", size = { 640, 0 },
  components = { { type = "Animator", m_Controller = controllers.new { default = "Run", states = { Run = clip } } } },
  nodes,
}
