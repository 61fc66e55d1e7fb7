-- What lies under and over the symbols: the picture with its water, the shade, the buttons and the banners.
local T = require "home_map._texts"
local painter = require "home_map._painter"
local svg = require "lib.svg"
local ui = require "lib.ui"

local IMAGE_SIZE, WAVE_TILE = 4096, 256
local BANNERS = { "NewStage", "NewArea", "AreaClear", "ChangeAreaName" }
local tween = ui.tween

--- A picture covers only what can be scrolled into view; its edges are drawn out over the rest of the image.
local function picture(name, active)
  local across, up = IMAGE_SIZE / painter.WIDTH, IMAGE_SIZE / painter.HEIGHT
  return ui.node { name, active = active, components = { { type = "RawImage", m_UvRect = { (1 - across) / 2, (1 - up) / 2, across, up } } } }
end

local background = ui.element { "UIHomeBackground_Map_Base", class = "UIHomeBackground_Map", size = IMAGE_SIZE,
  controller = { m_Image = "Picture", m_Image2 = "Picture2", m_Water = "Water" },
  ui.node { "Water", size = IMAGE_SIZE,
    components = { { type = "Image", m_Sprite = "Sprites/Home/waves", m_Type = "Tiled" } },
    tweens = { tween.move { from = { -22, 0 }, to = { 22, 6 }, time = 6, loop = true, yoyo = true } } },
  picture("Picture"), picture("Picture2", false),
}

local function shade(side)
  return ui.image { "Shade", sprite = "Sprites/Home/shade", fill = true, anchor = side, height = 220,
    scale = { 1, side == "top" and 1 or -1, 1 }, pivot = { 0.5, 1 } }
end

local function banner(name, props)
  return ui.banner(ui.with(props, { name, at = { 0, 250 }, font_size = 76, active = false }))
end

local area_name = ui.banner { "ChangeAreaName", size = { 640, 190 }, at = { 0, 250 }, hold = 1.5, active = false,
  ui.image { "Ribbon", sprite = "Sprites/Home/ribbon" },
  ui.label { "Name", style = "banner", font_size = 64, size = { 430, 100 }, at = { 0, 16 } },
}

local controller = { m_Root = "Root", m_ButtonNextStage = "NextStage", m_ChangeAreaNameText = "ChangeAreaName/Content/Name" }
for _, name in ipairs(BANNERS) do controller["m_" .. name], controller["m_" .. name .. "TweenGroup"] = name, name end

local foreground = ui.element { "UIHomeForeground", controller = controller,
  ui.node { "Root",
    ui.round_button { "Notice", icon = "bell", anchor = "top_left", at = { 16, -152 }, onClick = "OnClickNotice" },
    ui.round_button { "Option", icon = "options", anchor = "top_right", at = { -16, -152 }, onClick = "OnClickOption" },
    ui.button { "NextStage", text = T.NEXT, icon = "flag", style = "primary", font_size = 26, anchor = "bottom_right", at = { -12, 146 },
      size = { 196, 80 }, onClick = "OnClickNextStage" },
  },
  banner("NewStage", { text = T.NEW_STAGE, color = "paper" }),
  banner("NewArea", { text = T.NEW_AREA, color = "sky", burst = "paper" }),
  banner("AreaClear", { text = T.AREA_CLEAR, burst = "cream" }),
  area_name,
}

local function ribbon_end(flip)
  return svg.group { flip = flip, about = { 320, 0 },
    svg.path("M110 62H14L44 112 14 162H140V130Z", "#4E2C7C", { width = 5 }), svg.path("M84 134L140 162V134Z", "ink") }
end

local waves = svg.sprite(WAVE_TILE, WAVE_TILE, { svg.rect(0, 0, WAVE_TILE, WAVE_TILE, 0, "sea", svg.FLAT),
  painter.wave(40, 50), painter.wave(170, 120), painter.wave(70, 200) })

return {
  ["Prefabs/UI/Home/UIHomeBackground_Map/UIHomeBackground_Map_Base"] = ui.template(background),
  ["Prefabs/UI/Home/UIHomeBackground/UIHomeBackground"] = ui.template(ui.element { "UIHomeBackground", controller = {}, ui.background { style = "sea" } }),
  ["Prefabs/UI/Home/UIHomeScreenEffect/UIHomeScreenEffect"] = ui.template(ui.element { "UIHomeScreenEffect", controller = {}, shade "top", shade "bottom" }),
  ["Prefabs/UI/Home/UIHomeForeground/UIHomeForeground"] = ui.template(foreground),
  ["Sprites/Home/waves"] = waves,
  ["Sprites/Home/shade"] = svg.sprite(16, 128, {
    svg.element("linearGradient", { id = "shade", x2 = 0, y2 = 1 }, {
      svg.element("stop", { offset = 0, stop_color = ui.theme.color.ink, stop_opacity = 0.3 }),
      svg.element("stop", { offset = 1, stop_color = ui.theme.color.ink, stop_opacity = 0 }) }),
    svg.rect(0, 0, 16, 128, 0, "url(#shade)", svg.FLAT) }),
  ["Sprites/Home/ribbon"] = svg.sprite(640, 190, { ribbon_end(false), ribbon_end(true), svg.rect(84, 22, 472, 114, 10, "plum", { width = 5 }),
    svg.line("M102 36H538M102 122H538", "brass", 3, { dash = "2 12" }) }),
}
