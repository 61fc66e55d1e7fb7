-- How much of a figure an effect hides, measured on the drawn frame: of the pixels that the figure covers, the share
-- that changes when the effect is passed over.
local covering = {}

--- Three channels that differ by more than this together tell two pixels apart.
local CHANGED = 24

local function differs(a, b, at)
  local r1, g1, b1 = a:byte(at, at + 2)
  local r2, g2, b2 = b:byte(at, at + 2)
  return math.abs(r1 - r2) + math.abs(g1 - g2) + math.abs(b1 - b2) > CHANGED
end

--- The share of the pixels of the figure at `figure` (its mesh at `figure .. "/mesh"`, or at `mesh` where the figure is
--- drawn otherwise) that what is drawn at and below `effect` changes, or nil when the figure does not show. The figure's
--- pixels are those that it changes with the effect taken away too, and with its shadow left on the ground, so that
--- what the effect draws beside him in his box, on the ground or over his shadow, is not taken for him.
function covering.share(figure, effect, mesh)
  local box = screen_box(mesh or figure .. "/mesh")
  if not box then return nil end
  local seen, bare = screen_pixels(box, effect), screen_pixels(box, { effect, figure }, true)
  local pixels, hidden = 0, 0
  for at = 1, #seen.rgb, 3 do
    if differs(seen.behind, bare.behind, at) then
      pixels = pixels + 1
      if differs(seen.rgb, seen.behind, at) then hidden = hidden + 1 end
    end
  end
  return pixels > 0 and hidden / pixels or nil
end

--- How many pixels of the whole screen what is drawn at and below `effect` changes: how much of it shows.
function covering.shown(effect)
  local seen = screen_pixels({ x = 375, y = 667, w = 750, h = 1334 }, effect)
  local changed = 0
  for at = 1, #seen.rgb, 3 do
    if differs(seen.rgb, seen.behind, at) then changed = changed + 1 end
  end
  return changed
end

--- How thick what is drawn at and below `effect` stands on the screen, in pixels: the fewer of the widest row and the
--- tallest column that it changes, from its first changed pixel to its last. A streak's two lines count with the gap
--- between them, so that lines far apart read as wide as a band from one to the other.
function covering.across(effect)
  local W, H = 750, 1334
  local seen = screen_pixels({ x = W / 2, y = H / 2, w = W, h = H }, effect)
  local rows, columns = {}, {}
  for at = 1, #seen.rgb, 3 do
    if differs(seen.rgb, seen.behind, at) then
      local row, column = (at - 1) // (3 * W), (at - 1) % (3 * W) // 3
      local r, c = rows[row], columns[column]
      if r then r[1], r[2] = math.min(r[1], column), math.max(r[2], column) else rows[row] = { column, column } end
      if c then c[1], c[2] = math.min(c[1], row), math.max(c[2], row) else columns[column] = { row, row } end
    end
  end
  local function widest(spans)
    local most = 0
    for _, span in pairs(spans) do most = math.max(most, span[2] - span[1] + 1) end
    return most
  end
  return math.min(widest(rows), widest(columns))
end

return covering
