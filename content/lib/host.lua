-- A quest's host as its screen shows her: one picture for each of her three poses, of which the view's host poses
-- show one at a time: at ease while play stands, leaping at a success and slumped at a miss.
local cast = require "lib.cast"
local make_figure = require "cast._figure"
local standing = require "cast._standing"
local ui = require "lib.ui"

local tween = ui.tween
local host = {}

--- The host's figure of `size`, standing on the foot of its node: `member` names the cast's folder of pictures, and
--- `leap` how high she springs when glad (26 unless the screen has less room above her); a toy shown `close` takes
--- its close pictures, which its frame fills (its size is then the close picture's shape).
function host.figure(member, size, leap, close)
  local function pose(name, picture, active, motion)
    if close then picture = picture:gsub("^figure", "figure_close") end
    return ui.image { name, sprite = ("Cast/%s/%s"):format(member, picture), size = size, anchor = "bottom",
      active = active, tweens = { motion } }
  end
  return ui.node { "Figure", size = size, anchor = "bottom",
    pose("Idle", "figure", true, tween.move { from = { 0, 0 }, to = { 0, 6 }, time = 1.3, loop = true, yoyo = true }),
    pose("Right", "figure_cheer", false,
      tween.move { from = { 0, 0 }, to = { 0, leap or 26 }, time = 0.26, loop = true, yoyo = true, ease = "out" }),
    pose("Wrong", "figure_sad", false, tween.sway { from = -3, to = 3, time = 0.5 }) }
end

--- The size of a frame `width` wide in the shape of the close pictures of the toy `member`, which it fills.
function host.close_size(member, width)
  local w, h = standing.size(make_figure(cast[member]), true)
  return { width, math.floor(width * h / w + 0.5) }
end

--- The host's speech bubble at her right, its tail towards her: `props` gives its `anchor`, `size`, `at` and `padding`
--- and the `inset` of its line, and may give its `name` (else "Bubble"), `active` and its line's `font_size`.
function host.bubble(props)
  return ui.panel { props.name or "Bubble", color = "paper", anchor = props.anchor, size = props.size, at = props.at,
    padding = props.padding, active = props.active,
    ui.image { "Tail", sprite = "circle", color = "paper", size = 30, anchor = "left", at = { -12, -10 } },
    ui.label { "Line", text = "", style = "strong", font_size = props.font_size, fill = props.inset } }
end

--- The view's references to the poses of the figure in the node at `path`.
function host.poses(path)
  return { m_Idle = path .. "/Figure/Idle", m_Right = path .. "/Figure/Right", m_Wrong = path .. "/Figure/Wrong" }
end

return host
