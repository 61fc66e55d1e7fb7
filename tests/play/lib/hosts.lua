-- A quest's host as the player sees her: one pose at a time, the one that the moment wants, and her box clear of
-- everything that the player reads or touches. Faults are gathered, the first twenty kept, for the script to assert.
local hosts = { faults = {}, seen = { Idle = 0, Right = 0, Wrong = 0 } }

local POSES = { "Idle", "Right", "Wrong" }

local function overlap(a, b)
  return math.abs(a.x - b.x) * 2 < a.w + b.w and math.abs(a.y - b.y) * 2 < a.h + b.h
end

local function fault(text)
  if #hosts.faults < 20 then hosts.faults[#hosts.faults + 1] = text end
end

--- Whether the speech bubble at `path` stands beside the `figure` as her own: its left edge just right of her box, its
--- middle level with her upper half, where her face is.
local function beside(figure, path)
  local bubble = node(path)
  if not (bubble and bubble.active and bubble.w) then return fault(path .. " does not show") end
  local gap = (bubble.x - bubble.w / 2) - (figure.x + figure.w / 2)
  if gap < 0 or gap > 0.15 * figure.w then fault(("%s stands %.0f px from her side"):format(path, gap)) end
  if bubble.y < figure.y or bubble.y > figure.y + figure.h / 2 then
    fault(("%s: its middle at %.0f, not beside her face (%.0f to %.0f)"):format(path, bubble.y, figure.y, figure.y + figure.h / 2))
  end
end

--- Looks at the host whose figure is at `path` (a node with a child for each pose), if she shows: `options.want` is the
--- pose that the moment wants (nil for any), `options.tallest` the least height of her figure, `options.foot` how high
--- above the screen's foot her feet stand (0 unless she stands behind another host), `options.bubble` the
--- path of the speech bubble that stands beside her, and `options.clear` the boxes that she may not cover, besides
--- every text on the screen. Returns the pose shown.
function hosts.look(path, options)
  local figure = node(path)
  if not (figure and figure.active and figure.w) then return end
  local shown = {}
  for _, pose in ipairs(POSES) do
    local each = node(path .. "/" .. pose)
    if each and each.active and each.w then shown[#shown + 1] = { pose = pose, box = each } end
  end
  if #shown ~= 1 then return fault(("%s shows %d poses at once"):format(path, #shown)) end
  local pose, box = shown[1].pose, shown[1].box
  hosts.seen[pose] = hosts.seen[pose] + 1
  if options.want and pose ~= options.want then fault(("%s: %s where %s was wanted"):format(path, pose, options.want)) end
  if figure.h < options.tallest then fault(("%s is %.0f high, under %.0f"):format(path, figure.h, options.tallest)) end
  local feet = figure.y - figure.h / 2 - (options.foot or 0)
  if math.abs(feet) > 0.05 * figure.h then fault(("%s: her feet at %.0f"):format(path, figure.y - figure.h / 2)) end
  if options.bubble then beside(figure, options.bubble) end
  for _, other in ipairs(options.clear or {}) do
    if overlap(box, other) then fault(("%s %s over %s"):format(path, pose, other.path or "a box")) end
  end
  for _, entry in ipairs(ui()) do
    if entry.text ~= "" and overlap(box, entry) then fault(("%s %s over %q"):format(path, pose, entry.text)) end
  end
  return pose
end

--- The lowest and highest rows (0 at the foot) in which two `screen_pixels` of one box differ, taken some ticks apart
--- while the figure in it bobs at ease over a background that stands still: its feet and its head. Nil when none do.
function hosts.moved_rows(before, after)
  local low, high
  for y = 0, math.min(before.h, after.h) - 1 do
    for x = 0, before.w - 1, 2 do
      local at = (y * before.w + x) * 3 + 1
      local r, g, b = before.rgb:byte(at, at + 2)
      local r1, g1, b1 = after.rgb:byte(at, at + 2)
      if math.abs(r - r1) + math.abs(g - g1) + math.abs(b - b1) > 60 then
        low, high = low or y, y
        break
      end
    end
  end
  return low, high
end

--- After the script's plays: every pose was seen, and nothing was out of place.
function hosts.assert_all()
  for _, pose in ipairs(POSES) do assert(hosts.seen[pose] > 0, "the host was never seen " .. pose) end
  assert(#hosts.faults == 0, table.concat(hosts.faults, "\n"))
end

return hosts
