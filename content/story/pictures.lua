local art = require "story._art"
local cast = require "lib.cast"
local drawing = require "cast._drawing"
local make_figure = require "cast._figure"
local poses = require "lib.poses"
local svg = require "lib.svg"
local theme = require "lib.theme"

local W, H = table.unpack(theme.screen)
local ATLAS = { atlas = "Story" }

--- By the last digit of a stamp's id; the digits before it are the character.
local MOODS = {
  { color = "cream", expression = "Laugh", pose = { head = { 0, 0, 6 }, arms = { 0, 110, 35, -90 } } },
  { color = "sky", expression = "Surprise", pose = { arms = { 0, 55, 85, -90 } } },
  { color = "rose", expression = "Anger", pose = { head = { 0, 0, -4 }, arms = { -10, 42, 80, 80 } } },
  { color = "mist", expression = "Sad", pose = { head = { 0, 0, 9 }, arms = { 0, 5, 5 } } },
}

local function stamp(id)
  local figure, mood = make_figure(cast[id // 10]), MOODS[id % 10]
  local painted, x, y = drawing.paint(figure, { expression = mood.expression, pose = poses.with(poses.stand, mood.pose) })
  local scale = math.min(1.75, 134 / math.max(figure.top - figure.skeleton.Face.position[2], 1))
  return svg.texture(256, 256, {
    svg.clip("disc", svg.circle(128, 136, 102, "white")),
    svg.clip("figure", { svg.circle(128, 136, 102, "white"), svg.rect(0, 0, 256, 150, 0, "white") }),
    svg.cog(128, 136, 117, 110, 22, "white"), svg.circle(128, 136, 102, mood.color, { width = 3 }),
    svg.group { clip = "disc", svg.rays(128, 136, 140, 10, "white", 0.45) },
    svg.group { clip = "figure", svg.group { x = 128 - x * scale, y = 140 - y * scale, scale = scale, painted } },
  }, 1.25)
end

local function tail(color, flip)
  return svg.sprite(30, 36, svg.group { flip = flip, about = { 15, 0 },
    svg.rect(21, 6, 9, 24, 0, color, svg.FLAT), svg.path("M24 5L4 20 24 31", color) }, ATLAS)
end

local function cog(x, y, radius)
  return svg.group { opacity = 0.07, svg.cog(x, y, radius, radius * 0.82, 12, "paper", svg.FLAT),
    svg.circle(x, y, radius * 0.34, "ink", svg.FLAT) }
end

local assets = {
  ["Sprites/Story/backdrop"] = svg.sprite(W, H, { svg.gradient("dusk", { "navy", "#4A3A86", "ink" }),
    svg.rect(0, 0, W, H, 0, "url(#dusk)", { stroke = false, opacity = 0.78 }),
    cog(560, 240, 190), cog(60, 700, 220), cog(400, 930, 150) }, { density = 1 }),
  ["Sprites/Story/bunting"] = svg.sprite(W, 72, svg.bunting(W, 4, 18, 13)),
  ["Sprites/Story/shelf"] = svg.sprite(148, 18, svg.rect(2, 2, 144, 14, 7, "brass", { width = 3.5 }), ATLAS),
  ["Sprites/Story/tail_left"] = tail("paper", false),
  ["Sprites/Story/tail_right"] = tail("cream", true),
  ["Texture/gui_talk_bg00"] = { type = "Alias", target = "Sprites/Background/harbour" },
}
for id, shapes in ipairs(art.marks) do assets["Sprites/Story/mark" .. id] = svg.sprite(96, 96, shapes, ATLAS) end
for id, shapes in ipairs(art.frames) do assets["Sprites/Story/frame" .. id] = svg.sprite(560, 180, shapes, ATLAS) end
-- Only the stamps that a scene uses are drawn: stampId is the eighth column.
for id in cook.read("tables/storyScript.csv"):gmatch("\n" .. ("[^,\n]*,"):rep(7) .. "(%d+)") do
  assets[("Textures/StampImages/stamp_icon_%04d"):format(id)] = stamp(tonumber(id))
end
return assets
