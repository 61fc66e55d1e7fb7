-- The shared input guide as the player sees it: which gestures it shows now, and whether each one stands wholly on
-- the screen and clear of the buttons that a touch would reach.
local guides = {}

--- The texts of the hold guide ("Hold…") and of the let-go guide ("Let go!"), by their ids.
guides.HOLD, guides.LET_GO = 913031, 913032

--- Whether a label on the screen reads the text `id` as the game has it in its language, once its texts are loaded.
function guides.says(id) return require("flows").find_text(text(id)) ~= nil end

--- Steps `ticks` ticks, failing in any in which "Let go!" shows where it should not (`shown` false), or is gone where it
--- should show; `what` names the moment.
function guides.let_go_for(ticks, shown, what)
  for tick = 1, ticks do
    assert(guides.says(guides.LET_GO) == shown,
      ("%s, %d ticks on: \"Let go!\" %s"):format(what, tick, shown and "is gone" or "shows"))
    step()
  end
end

local WIDTH, HEIGHT = 750, 1334
--- Anything larger is a touch area over the play, not a button.
local BUTTON_AREA = WIDTH * HEIGHT / 4

--- The gestures shown now, each with the path of its guide: `{ LongTouch = "UISportsInput/UISportsInputNaviLongTouch" }`.
--- A guide counts as shown when it is switched on, wherever it stands. Paths start at the guide part, since an event
--- may hold two parts of one name and a path from the root would only reach the first.
function guides.shown()
  local shown, seen = {}, {}
  for _, hub in ipairs(inspect_all "UISportsInputController" or {}) do
    local name = hub.path:match "[^/]+$"
    local part = not seen[name] and node(name)
    seen[name] = true
    if part and part.active then
      for _, child in ipairs(part.children) do
        local kind = child:match "^UISportsInputNavi(%a+)$"
        local path = name .. "/" .. child
        if kind and node(path).active then shown[kind] = shown[kind] or path end
      end
    end
  end
  return shown
end

local function edges(box) return box.x - box.w / 2, box.y - box.h / 2, box.x + box.w / 2, box.y + box.h / 2 end

local function overlap(a, b)
  local left, bottom, right, top = edges(a)
  local left2, bottom2, right2, top2 = edges(b)
  return left < right2 and left2 < right and bottom < top2 and bottom2 < top
end

--- Whether the ripple of the guide at `root`, where the finger goes, stands on `entry`: the guide points at it.
local function points_at(root, entry)
  local ripple = node(root .. "/Content/Normal/Picture")
  return ripple and ripple.w and math.abs(ripple.x - entry.x) < entry.w / 2 and math.abs(ripple.y - entry.y) < entry.h / 2
end

--- Why the guide at `root` cannot be seen whole, or nil when it can: off an edge of the screen, or under a button
--- other than the one it points at.
function guides.fault(root)
  local box = node(root)
  local left, bottom, right, top = edges(box)
  if left < 0 or bottom < 0 or right > WIDTH or top > HEIGHT then
    return ("lies off the screen: x %.0f to %.0f, y %.0f to %.0f"):format(left, right, bottom, top)
  end
  for _, entry in ipairs(ui()) do
    if entry.clickable and entry.w * entry.h < BUTTON_AREA and not entry.path:find(root, 1, true) and overlap(box, entry)
      and not points_at(root, entry) then
      return "lies under the button " .. entry.path
    end
  end
end

--- Why the guide at `root` covers what the player must see, or nil when it stands clear: the user's figure, found by
--- its component class `figure`, and the nodes named in `parts` while they show (parts that take a touch without being
--- buttons of their own).
function guides.cover(root, figure, parts)
  local box = node(root)
  local user = figure and inspect(figure)
  local body = user and screen_box(user.path)
  if body and overlap(box, body) then
    return ("lies over the player at x %.0f to %.0f, y %.0f to %.0f"):format(body.x - body.w / 2, body.x + body.w / 2,
      body.y - body.h / 2, body.y + body.h / 2)
  end
  for _, path in ipairs(parts or {}) do
    local part = node(path)
    if part and part.active and part.w and overlap(box, part) then return "lies over " .. path end
  end
end

--- Whether the guide at `root` is drawn fainter than whole: in its opening or its closing, or stuck between.
function guides.faint(root) return inspect("CanvasGroup", root).m_Alpha < 0.99 end

--- Fails when the guide at `root` cannot be seen whole, or when it covers the figure or parts that `clear` names
--- (`{ figure = class, parts = { path, ... } }`, see `guides.cover`); `what` names it in the message.
function guides.check(root, what, clear)
  local fault = guides.fault(root) or (clear and guides.cover(root, clear.figure, clear.parts))
  assert(not fault, (what or root) .. " " .. (fault or ""))
end

return guides
