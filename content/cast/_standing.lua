-- A figure standing whole in a picture 384 wide, its feet on the foot. The full picture is 512 high for everyone, so
-- that the cast stand to one scale beside each other, the toys small; a toy's close picture is cut down to the toy's
-- own height, so that a screen that shows a toy alone can give it a frame that it fills.
local drawing = require "cast._drawing"
local svg = require "lib.svg"

local standing = {}

local WIDTH, HEIGHT, FOOT = 384, 512, 10

local function scale_of(figure) return math.min((HEIGHT - 22) / (figure.top + 8), 2.8) end

--- The picture's width and height in pixels, full or `close`.
function standing.size(figure, close)
  if not close then return WIDTH, HEIGHT end
  return WIDTH, math.min(HEIGHT, math.ceil((figure.top + 8) * scale_of(figure)) + FOOT)
end

--- The figure's picture painted with the drawing's `options`, full or `close`.
function standing.picture(figure, options, close)
  local width, height = standing.size(figure, close)
  return svg.sprite(width, height, svg.group{ x = width / 2, y = height - FOOT, scale = scale_of(figure),
    (drawing.paint(figure, options)) }, { density = 1.25 })
end

return standing
