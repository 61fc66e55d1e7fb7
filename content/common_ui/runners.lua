-- The athletes of the loading screen's parade, in two frames of a stride.
local cast = require "lib.cast"
local drawing = require "cast._drawing"
local make_figure = require "cast._figure"
local poses = require "lib.poses"
local svg = require "lib.svg"

local MEMBERS = { tavrin = 1, brugo = 3, korrin = 8 }

local function stride(side)
  local pose = { lift = { 0, 3 }, hips = { 7 }, legR = { -35, 0, 55, 30 }, legL = { 65, 0, 70, 0 } }
  return poses.with(side == 1 and pose or poses.mirror(pose), { arms = { 50, 12, 60 } })
end

--- 300 x 400, feet at the bottom, leaning into the run.
local function runner(member, side)
  local made = make_figure(member)
  local painted = drawing.paint(made, { expression = "Laugh", pose = poses.with(poses.stand, stride(side)), skew = 0.8 })
  return svg.sprite(300, 400, svg.group { x = 150, y = 392, scale = math.min(384 / (made.top + 8), 2.25), painted },
    { atlas = "Tips" })
end

local assets = {}
for name, index in pairs(MEMBERS) do
  for side = 1, 2 do assets[("Sprites/Tips/%s_run%d"):format(name, side)] = runner(cast[index], side) end
end
return assets
