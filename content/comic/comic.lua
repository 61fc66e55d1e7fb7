-- Builds the comic's page, its one clip and its beat times from the panels.
local clips = require "lib.clips"
local controllers = require "lib.controllers"
local panels = require "comic._panels"
local ui = require "lib.ui"

local TEXT = { tap = 916209, drag = 916210, close = 901002, title = 916211 }
local SCREEN_HEIGHT, FOOT = ui.theme.screen[2], 196
local BAND = 132 -- the strip at the foot of the screen that holds the hint and the close button; panels stop above it
local REST = 280 -- the page's height while its top is in view; ComicController drags it no lower
local GAP = 6 -- frames after a beat in which nothing moves, since the clip stops a little late
local HEAD = 102 -- the title band above the panels, whose boxes are measured from below it
local RULES = 8 -- how far a waiting frame's pencil rules run past its corners

local tracks, events, waits, nodes, waiting, beats = {}, {}, {}, {}, {}, {}

local VECTORS = {
  position = function(v) return { v[1], v[2], 0 } end,
  rotation = function(v) return { 0, 0, v } end,
  scale = function(v) return { v, v, 1 } end,
}

--- Keys or a function in a panel's time, as a track in the clip's.
local function timed(motion, vector, start, seconds)
  if type(motion) == "function" then
    return function(t) return vector(motion(math.max(0, math.min(seconds, t - start)))) end
  end
  local keys = {}
  for i, key in ipairs(motion) do keys[i] = { start + key[1], vector(key[2]), key[3] } end
  return keys
end

local function lettering(name, layer)
  local place = { name, size = layer.size, at = layer.at }
  if layer.kind == "noise" then
    return ui.label(ui.with(place, { text = layer.text, style = "title", font_size = 48, color = "coral", rotation = 6 }))
  end
  return ui.node(ui.with(place, { [2] = {
    ui.image { sprite = layer.kind == "speech" and "card_paper" or "card_cream", sliced = true },
    layer.tail and ui.image { "Tail", sprite = "bubble_tail", size = { 40, 30 }, anchor = "bottom", at = { layer.tail, -19 } } or false,
    ui.label { text = layer.text, style = "strong", font_size = layer.kind == "speech" and 26 or 22, fill = { 14, 10, 14, 4 } },
  } }))
end

local function picture(name, layer)
  local sprite = layer[1] and (layer[1]:find("/") and layer[1] or "Sprites/Comic/" .. layer[1])
  return ui.node { name, size = layer.size, at = layer.at, ui.image { sprite = sprite, color = layer.color, fill = true } }
end

local function add_layer(name, layer, start, seconds)
  local track = {}
  if layer.text then layer.scale = { { layer.from, 0.4 }, { layer.from + 0.2, 1, "back" } } end
  for property, vector in pairs(VECTORS) do track[property] = layer[property] and timed(layer[property], vector, start, seconds) end
  local when = layer.when or (layer.from or layer.to) and function(t) return t >= (layer.from or 0) and t < (layer.to or math.huge) end
  track.active = when and timed(when, function(seen) return seen end, start, seconds)
  tracks[name] = next(track) and track
  return (layer.text and lettering or picture)(name, layer)
end

--- A layer's motion where its panel ends.
local function final(motion, seconds)
  if type(motion) == "function" then return motion(seconds) end
  return motion and motion[#motion][2]
end

local function seen_at(layer, t)
  if layer.when then return layer.when(t) end
  return t >= (layer.from or 0) and t < (layer.to or math.huge)
end

--- How the penciller left a layer as it stands when its panel ends: a cut-out in blue lines, a bare balloon for words.
--- Backdrops and washes are left to the colourist.
local function sketch(layer, seconds)
  if not seen_at(layer, seconds) or layer.kind == "noise" then return false end
  local place = { size = layer.size, at = final(layer.position, seconds) or layer.at,
    rotation = final(layer.rotation, seconds), scale = final(layer.scale, seconds) }
  if layer.text then return ui.image(ui.with(place, { sprite = "Sprites/Comic/pencil_balloon", sliced = true })) end
  if not layer[1] or layer[1]:find("/") then return false end
  return ui.node(ui.with(place, { ui.image { sprite = "Sprites/Comic/" .. layer[1] .. "_rough", fill = true } }))
end

--- Every panel's frame is ruled and pencilled on the page from the start, so that the page looks laid out before it is
--- inked; the frame goes once its panel has come in over it. The first panel comes in at once, and needs none.
local function add_frame(index, panel, start)
  if start == 0 then return end
  local left, top, width, height = table.unpack(panel.box)
  local name, sketches = "Frame" .. index, {}
  for i, layer in ipairs(panel.layers) do sketches[i] = sketch(layer, panel.seconds) end
  waiting[#waiting + 1] = ui.node { name, anchor = "top_left", at = { left - RULES, RULES - top - HEAD },
    size = { width + 2 * RULES, height + 2 * RULES },
    ui.image { sprite = "Sprites/Comic/pencil_frame", sliced = true },
    ui.node { "Sketch", fill = RULES + 3, clip = true, alpha = 0.7, sketches } }
  tracks[name] = { active = function(t) return t < start + 0.25 end }
end

local function add_panel(name, panel, start)
  local left, top, width, height = table.unpack(panel.box)
  top = top + HEAD
  local layers = {}
  for i, layer in ipairs(panel.layers) do layers[i] = add_layer(name .. "_" .. i, layer, start, panel.seconds) end
  for _, sound in ipairs(panel.sounds or {}) do events[#events + 1] = { start + sound[1], "PlaySE", sound[2] } end
  if panel.loop then
    events[#events + 1] = { start, "PlayLoopSE0", panel.loop }
    events[#events + 1] = { start + panel.seconds + (GAP - 1) / clips.RATE, "StopLoopSE0" }
  end
  tracks[name] = { active = function(t) return t >= start end }
  tracks[name .. "_Cover"] = { ["CanvasGroup.m_Alpha"] = { { start, 1 }, { start + 0.25, 0 } } }
  nodes[#nodes + 1] = ui.node { name, anchor = "top_left", at = { left, -top }, size = { width, height },
    ui.node { "Picture", fill = 3, clip = true, layers, ui.image { name .. "_Cover", color = "paper", fill = true, alpha = 1 } },
    ui.image { "Border", sprite = "Sprites/Comic/border", sliced = true } }
end

local frame, scroll = 0, { { 0, { 0, REST, 0 } } }
for index, panel in ipairs(panels) do
  local start = frame / clips.RATE
  add_frame(index, panel, start)
  add_panel("Panel" .. index, panel, start)
  scroll[#scroll + 1] = { start + 0.01, scroll[#scroll][2] }
  local bottom = HEAD + panel.box[2] + panel.box[4]
  scroll[#scroll + 1] = { start + 0.5, { 0, REST + math.max(0, bottom + FOOT - SCREEN_HEIGHT), 0 } }
  frame = frame + math.floor(panel.seconds * clips.RATE + 0.5)
  events[#events + 1] = { frame / clips.RATE, "CheckTouch" }
  beats[#beats + 1] = frame / clips.RATE
  waits[#waits + 1] = panel.read
  if index < #panels then frame = frame + GAP end
end
local seconds, last = frame / clips.RATE, panels[#panels].box
table.sort(events, function(a, b) return a[1] < b[1] end)
tracks.Root = { position = scroll }
--- The hint shows while the page holds between two panels, not while one plays.
local function holding(t)
  for index = 1, #beats - 1 do
    if t >= beats[index] - 0.02 and t < beats[index] + (GAP + 1) / clips.RATE then return true end
  end
  return false
end
tracks.Hint = { active = holding }
tracks.Drag = { active = function(t) return t >= seconds - 0.01 end }

--- The comic's name on a band across the top of the page, between two cogs.
local title = ui.node { "Title", anchor = "top_left", at = { 24, -24 }, size = { 592, HEAD - 18 },
  ui.image { sprite = "card_coral", sliced = true },
  ui.icon { "CogLeft", sprite = "cog", size = 50, anchor = "left", at = { 18, 3 } },
  ui.icon { "CogRight", sprite = "cog", size = 50, anchor = "right", at = { -18, 3 } },
  ui.label { "Name", text = TEXT.title, style = "title", color = "paper", font_size = 40, fill = { 80, 8, 80, 14 } },
}

local clip = clips.tracks { seconds = seconds, events = events, nodes = tracks }

local page = ui.node { "MonetizeComic",
  controller = { type = "ComicController", m_Root = "Root", m_Touch = "Touch", m_EndButton = "End" },
  components = { { type = "Animator", m_Controller = controllers.new { default = "StartAnimation", states = { StartAnimation = clip } } } },
  ui.image { "Paper", sprite = "Sprites/Comic/paper", fill = true, touch = true, components = { { type = "UIIgnorePanelSetting" } } },
  ui.node { "Root", size = { 640, 0 }, at = { 0, REST },
    ui.node { "Page", size = { 640, 0 }, at = { 0, SCREEN_HEIGHT / 2 - REST }, title, waiting, nodes,
      ui.label { "Drag", text = TEXT.drag, style = "caption", anchor = "top", at = { 0, -HEAD - last[2] - last[4] - 14 } },
    } },
  ui.node { "Band", anchor = "bottom", size = { 760, BAND },
    ui.image { "Ground", sprite = "Sprites/Comic/paper", fill = true, touch = true },
    ui.image { "Rule", color = "ink", anchor = "top", size = { 760, 6 } },
    ui.image { "Shade", color = "#1B214026", anchor = "top", size = { 760, 10 }, at = { 0, 8 } },
  },
  ui.icon { "Touch", sprite = "hand", anchor = "bottom_right", at = { -32, 40 } },
  ui.chip { "Hint", text = TEXT.tap, icon = "hand", color = "navy", align = "center", anchor = "bottom", at = { 0, 40 }, size = { 320, 56 },
    tweens = { ui.tween.pulse { to = 1.06 } } },
  ui.button { "End", active = false, text = TEXT.close, style = "primary", anchor = "bottom", at = { 0, 22 }, width = 360,
    onClick = "End" },
}

return {
  ["Prefabs/UI/MonetizationComic/MonetizeComic"] = ui.template(page),
  ["Prefabs/Sequence/Comic"] = ui.template { name = "Comic", components = { { type = "Comic" } } },
  ["Parameter/Home/ComicParameter"] = { type = "TextAsset", text = ('{"time":{"autoWaitTimer":[%s]}}'):format(table.concat(waits, ",")) },
}
