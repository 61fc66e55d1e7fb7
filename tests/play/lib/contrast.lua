--- How clearly a figure stands out from what is drawn behind it, measured on the drawn frame: the figure's pixels
--- are those that change when its renderers are hidden, and what lies behind it is the frame without it, over the
--- figure's screen box grown by a quarter on each side. The two are compared by their mean colours in CIE L*a*b*.
local contrast = {}

local function linear(byte)
  local c = byte / 255
  return c <= 0.04045 and c / 12.92 or ((c + 0.055) / 1.055) ^ 2.4
end

local LINEAR = {}
for byte = 0, 255 do LINEAR[byte] = linear(byte) end

local function lab_of(x, y, z)
  local function f(t) return t > 0.008856 and t ^ (1 / 3) or 7.787 * t + 16 / 116 end
  local fx, fy, fz = f(x / 0.95047), f(y), f(z / 1.08883)
  return 116 * fy - 16, 500 * (fx - fy), 200 * (fy - fz)
end

--- The L*a*b* of the mean linear colour of the pixels that start at the indices given.
local function mean_lab(rgb, indices)
  local r, g, b = 0, 0, 0
  for _, at in ipairs(indices) do
    local pr, pg, pb = rgb:byte(at, at + 2)
    r, g, b = r + LINEAR[pr], g + LINEAR[pg], b + LINEAR[pb]
  end
  local n = #indices
  r, g, b = r / n, g / n, b / n
  return lab_of(0.4124 * r + 0.3576 * g + 0.1805 * b, 0.2126 * r + 0.7152 * g + 0.0722 * b, 0.0193 * r + 0.1192 * g + 0.9505 * b)
end

--- `{delta, lightness, pixels}` for the figure at `path` as the main camera shows it now: `delta` the distance in L*a*b*
--- between the figure's mean colour and that of the frame behind and round it, `lightness` the difference of their
--- L* (positive when the figure is the lighter), `pixels` how many pixels the figure covers. Nil when it does not show.
function contrast.of(path)
  local box = screen_box(path)
  if not box then return nil end
  local grown = { x = box.x, y = box.y, w = box.w * 1.5, h = box.h * 1.5 }
  local seen = screen_pixels(grown, path)
  if not seen then return nil end
  local figure, around = {}, {}
  for at = 1, #seen.rgb, 3 do
    local r1, g1, b1 = seen.rgb:byte(at, at + 2)
    local r2, g2, b2 = seen.behind:byte(at, at + 2)
    if math.abs(r1 - r2) + math.abs(g1 - g2) + math.abs(b1 - b2) > 24 then figure[#figure + 1] = at end
    around[#around + 1] = at
  end
  if #figure == 0 then return nil end
  local l1, a1, b1 = mean_lab(seen.rgb, figure)
  local l2, a2, b2 = mean_lab(seen.behind, around)
  return { delta = math.sqrt((l1 - l2) ^ 2 + (a1 - a2) ^ 2 + (b1 - b2) ^ 2), lightness = l1 - l2, pixels = #figure }
end

return contrast
