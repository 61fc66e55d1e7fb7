-- Short ways of writing the facts of an event's first stage for tests/play/lessons.lua (docs/testing.md).
local guides = require "guides"
local lesson_facts = {}

--- A gesture that the play needs once the shared input guide shows it: `lesson_facts.guide("tap", "Touch")`.
function lesson_facts.guide(name, kind)
  return { name = name, needed = function() return guides.shown()[kind] ~= nil end }
end

--- A gesture that the play needs once the shared input guide of `kind` shows, and that the guide teaches when it
--- points at the control whose path ends in `path`: its picture, the ripple where the finger goes, stands on it.
function lesson_facts.guide_on(name, kind, path)
  local gesture = lesson_facts.guide(name, kind)
  gesture.guided = function()
    local guide = guides.shown()[kind]
    local control
    for _, entry in ipairs(ui()) do
      if entry.path:sub(-#path) == path then control = entry end
    end
    local ripple = guide and node(guide .. "/Content/Normal/Picture")
    if not (ripple and ripple.w and control) then return false end
    return math.abs(ripple.x - control.x) < control.w / 2 and math.abs(ripple.y - control.y) < control.h / 2
  end
  return gesture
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

--- The share of the box `a` that the box `b` covers; both are `{x, y, w, h}` about their centres, as `node` gives them.
function lesson_facts.covered(a, b)
  local function overlap(a_at, a_size, b_at, b_size)
    return math.max(0, math.min(a_at + a_size / 2, b_at + b_size / 2) - math.max(a_at - a_size / 2, b_at - b_size / 2))
  end
  return overlap(a.x, a.w, b.x, b.w) * overlap(a.y, a.h, b.y, b.h) / (a.w * a.h)
end

--- A check that the UI node `path` is in sight as the card shows: at most a quarter of it lies under the card's window
--- or under any of the nodes `over`, which are drawn over it, such as the other marker of a race bar.
function lesson_facts.in_sight(path, over)
  return function()
    local found = node(path)
    if not (found and found.active and found.w) then return false, path .. " is not shown" end
    for _, cover in ipairs { "UIWindowTutorial/Window", table.unpack(over or {}) } do
      local above = node(cover)
      local share = above and above.active and above.w and lesson_facts.covered(found, above) or 0
      if share > 0.25 then return false, ("%.0f%% of %s lies under %s"):format(share * 100, path, cover) end
    end
    return true
  end
end

--- A check that the card's message says each of `words`, numbers standing as whole numbers: for a card that tells the
--- figures of the first match, such as its goal and its time. Figures are held in every language; a word with a letter
--- in it is English, and held only where the game speaks English.
function lesson_facts.says(words)
  return function(card)
    local english = language() == "en"
    for _, word in ipairs(words) do
      local pattern = word:gsub("%p", "%%%0")
      if word:match "^%d" then pattern = "%f[%d]" .. pattern end
      if word:match "%d$" then pattern = pattern .. "%f[%D]" end
      if (english or not word:find "%a") and not card.message:find(pattern) then
        return false, ("the card does not say %q"):format(word)
      end
    end
    return true
  end
end

--- A check that the card's message holds the game's text `id` as it stands in the game's language: for a card that
--- names a banner or a button by its words, such as the GO! of a start, which must be the words the screen shows.
function lesson_facts.names(id)
  return function(card)
    local words = text(id)
    if card.message:find(words, 1, true) then return true end
    return false, ("the card does not name %q as the screen shows it"):format(words)
  end
end

--- A check that the card's picture shows the game's text `id` as it stands in the game's language: for a picture that
--- draws a banner of the play, such as the GO! of a start, whose word the window letters over it.
function lesson_facts.pictures(id)
  return function()
    local words = text(id)
    for _, entry in ipairs(ui()) do
      if entry.path:find("UIWindowTutorial/", 1, true) and entry.path:find("/Picture/", 1, true) and entry.text == words then
        return true
      end
    end
    return false, ("the card's picture does not show %q as the screen shows it"):format(words)
  end
end

--- A check that an English card names the button whose path ends in `path` by the arrow that its picture shows, "right
--- arrow" for a button drawn with the right-pointing arrow: for a button whose only words say how to press it, such as
--- "Hold", so that the card names what the player sees. Other languages are held to nothing.
function lesson_facts.names_arrow(path)
  return function(card)
    local button = node(path)
    local icon = button and inspect("Image", button.path .. "/Icon")
    local way = icon and tostring(icon.m_Sprite):match "arrow_(%a+)$"
    if not way then return false, path .. " shows no arrow" end
    if language() ~= "en" or card.message:find(way .. " arrow", 1, true) then return true end
    return false, ("the card does not name the %s arrow that %s shows"):format(way, path)
  end
end

--- Capital letters of the Latin, Latin-1 and Cyrillic alphabets, each 32 code points before its small letter.
local CAPITALS = { { 0x41, 0x5A }, { 0xC0, 0xDE }, { 0x410, 0x42F } }

--- A check that the card's title or message holds the game's text `id` as a word of its own sentences, its first
--- letter small or not: for a card that names a caption by its word, such as the word over a count.
function lesson_facts.names_word(id)
  return function(card)
    local word = text(id)
    local first, rest = utf8.codepoint(word), word:sub(utf8.offset(word, 2))
    local small = word
    for _, range in ipairs(CAPITALS) do
      if first >= range[1] and first <= range[2] and first ~= 0xD7 then small = utf8.char(first + 32) .. rest end
    end
    for _, said in ipairs { card.title, card.message } do
      if said:find(word, 1, true) or said:find(small, 1, true) then return true end
    end
    return false, ("the card does not name %q as the screen shows it"):format(word)
  end
end

--- A check that a card which says the line is near opens in the last `share` of the race: the runner of `class` has
--- run at least the rest of `race` units. It reads the English word, and holds nothing in other languages.
function lesson_facts.line_near(class, race, share)
  return function(card)
    local runner = inspect(class)
    if not card.message:find("near", 1, true) or runner.m_RunDistance >= race * (1 - share) then return true end
    return false, ("the card says the line is near with %.0f%% of the race to run"):format(100 - runner.m_RunDistance / race * 100)
  end
end

--- A check for a card that opens before something it speaks of is on the screen, at a moment that the event fixes:
--- while `seen()` is false, its English title and message name it by `named` only with `said`, which tells that it
--- is still to come ("comes into view"), or not at all. Other languages are held to nothing.
function lesson_facts.to_come(seen, named, said)
  return function(card)
    if language() ~= "en" or seen() then return true end
    local text = card.title .. " " .. card.message
    if not text:find(named) or (said and text:find(said)) then return true end
    return false, ("it names %q, which is not on the screen yet, as if it were"):format(named)
  end
end

return lesson_facts
