-- Short ways of writing the facts of an event's first stage for tests/play/lessons.lua (docs/testing.md).
local guides = require "guides"
local lesson_facts = {}

--- A gesture that the play needs once the shared input guide shows it: `lesson_facts.guide("tap", "Touch")`.
function lesson_facts.guide(name, kind)
  return { name = name, needed = function() return guides.shown()[kind] ~= nil end }
end

--- Whether a label or control whose path ends in `path` is on the screen, outside the lesson's own window: for a
--- thing of the HUD that must be taught once it shows.
function lesson_facts.on_screen(path)
  for _, entry in ipairs(ui()) do
    if entry.path:sub(-#path) == path and not entry.path:find("UIWindowTutorial", 1, true) then return true end
  end
  return false
end

--- A check that the player has mastered the special action `id`, for a card that speaks of it.
function lesson_facts.special(id)
  return function()
    for _, mastered in ipairs(saved_items().special_actions) do
      if mastered == id then return true end
    end
    return false, "the special action " .. id .. " is not mastered"
  end
end

--- A check that the first live component of `class` has `fields` with these values, as `inspect` reads them.
function lesson_facts.state(class, fields)
  return function()
    local found = inspect(class)
    if not found then return false, "there is no " .. class end
    for field, value in pairs(fields) do
      if found[field] ~= value then return false, ("%s.%s is %s"):format(class, field, tostring(found[field])) end
    end
    return true
  end
end

--- A check that the UI node `path`, which has no label of its own, is active and stands inside the screen, 750 x 1334:
--- a card that rises in from below the screen is not on it until it has risen.
function lesson_facts.placed(path)
  return function()
    local found = node(path)
    if not (found and found.active) then return false, path .. " is not shown" end
    if found.x < 0 or found.x > 750 or found.y < 0 or found.y > 1334 then
      return false, ("%s stands off the screen, at %.0f, %.0f"):format(path, found.x, found.y)
    end
    return true
  end
end

return lesson_facts
