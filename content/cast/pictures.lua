-- Icons, portraits, full figures and flags of the cast.
local cast = require "lib.cast"
local drawing = require "cast._drawing"
local make_figure = require "cast._figure"
local standing = require "cast._standing"
local poses = require "lib.poses"
local svg = require "lib.svg"

local SHADOW, PAPER = "#39406B", "#FFF8EC"
local WAVE = poses.with(poses.stand, { head = { 0, 0, -3 }, armL = { 0, 88, 62, -90 }, armR = { 0, 24, 10 } })
local LEAP = poses.with(poses.stand, { lift = { 0, 3 }, head = { 0, 0, 5 }, arms = { 0, 105, 35, -90 },
  legL = { 50, 22, 85, 20 } })
local DASH = { lift = { 0, 3 }, hips = { 7 }, spine = { 5 }, head = { -6 }, legR = { -35, 0, 55, 30 },
  legL = { 65, 0, 70, 0 },
  armR = { -65, 25, 70 }, armL = { 45, 25, 75 } }
local SLUMP = poses.with(poses.stand, { move = { 0, -3 }, head = { 0, 0, 11 }, arms = { 0, 9, 4 }, feet = { 0, 0, 0, 0, -16 } })
local PORTRAITS = {
  default = { expression = "Normal" },
  anger = { expression = "Anger", pose = poses.with(poses.stand, { arms = { -10, 42, 80, 80 } }) },
  smile = { expression = "Laugh", pose = WAVE },
  sad = { expression = "Sad", pose = poses.with(poses.stand, { head = { 0, 0, 7 }, arms = { 0, 5, 5 } }) },
  surprise = { expression = "Surprise", pose = poses.with(poses.stand, { arms = { 0, 55, 85, -90 } }) },
  silhouette = { solid = SHADOW },
}

--- The figure as large as fits a picture, from its top down to `below` centimetres under the middle of its face.
local function framed(figure, width, height, below, options)
  local painted, x, y = drawing.paint(figure, options)
  local above = math.max(figure.top - figure.skeleton.Face.position[2], 46) + 5
  local scale = math.min(height / (above + below), width / 108)
  local spare = options.head_only and (height - (above + below) * scale) / 2 or 0
  return svg.group{ x = width / 2 - x * scale, y = height - spare - (below + y) * scale, scale = scale, painted }
end

local function head(figure, size, solid)
  return framed(figure, size, size, figure.member.toy and 40 or 36, { head_only = true, solid = solid })
end

local function medallion(figure, size)
  local middle, trim = size / 2, figure.member.trim
  local painted, x, y = drawing.paint(figure, {})
  local scale = size / (figure.member.toy and 116 or 100)
  return {
    svg.clip("disc", svg.circle(middle, middle, middle - 4, "white")),
    svg.circle(middle, middle, middle - 4, drawing.mix(trim == PAPER and "#7CD4F7" or trim, PAPER, 0.5), svg.FLAT),
    svg.group{ clip = "disc", svg.group{ x = middle - x * scale, y = size * 0.58 - y * scale, scale = scale,
      painted } },
    svg.circle(middle, middle, middle - 4, "none", { width = 5 }),
  }
end

local function flag(figure)
  local member = figure.member
  return svg.texture(384, 256, {
    svg.rect(0, 0, 384, 256, 0, member.main, svg.FLAT),
      svg.polygon({ 0, 256, 384, 0, 384, 256 }, member.trim, svg.FLAT),
    svg.circle(192, 128, 112, "paper"), svg.group{ x = 102, y = 34, head(figure, 180) },
  })
end

local assets = {}
for _, member in ipairs(cast) do
  local figure, folder = make_figure(member), "Cast/" .. member.file .. "/"
  local ICON = { atlas = "CastIcons", density = 1.25 }
  assets[folder .. "icon"] = svg.sprite(128, 128, head(figure, 128), ICON)
  assets[folder .. "silhouette"] = svg.sprite(128, 128, head(figure, 128, "#FFFFFF"), ICON)
  assets[folder .. "icon_home"] = svg.sprite(128, 128, medallion(figure, 128), ICON)
  assets[folder .. "badge"] = svg.texture(128, 128, medallion(figure, 128), 1.5)
  assets[folder .. "icon_select"] = svg.sprite(192, 192, framed(figure, 192, 192, 54, { expression = "Fight" }))
  assets[folder .. "figure"] = standing.picture(figure, { pose = WAVE })
  assets[folder .. "figure_run"] = standing.picture(figure, { pose = DASH, expression = "Fight", skew = 0.8 })
  assets[folder .. "figure_cheer"] = standing.picture(figure, { pose = LEAP, expression = "Laugh" })
  assets[folder .. "figure_sad"] = standing.picture(figure, { pose = SLUMP, expression = "Sad" })
  assets[folder .. "figure_silhouette"] = standing.picture(figure, { pose = WAVE, solid = SHADOW })
  -- a toy that hosts a quest stands alone in its frame, which its close pictures fill
  if member.toy then
    assets[folder .. "figure_close"] = standing.picture(figure, { pose = WAVE }, true)
    assets[folder .. "figure_close_cheer"] = standing.picture(figure, { pose = LEAP, expression = "Laugh" }, true)
    assets[folder .. "figure_close_sad"] = standing.picture(figure, { pose = SLUMP, expression = "Sad" }, true)
  end
  for name, options in pairs(PORTRAITS) do
    assets[folder .. "portrait_" .. name] = svg.sprite(320, 320,
      svg.group{ x = 24, framed(figure, 272, 320, 64, options) })
  end
  assets["Textures/FlagImages/icon_flag_" .. member.file] = flag(figure)
end
return assets
