local C = require "common_ui._texts"
local T = require "startup._texts"
local ui = require "lib.ui"

--- The logo arrives with its jingle, when the screen's fade lifts a second after it starts.
local ARRIVAL = 0.95

local function ground(color) return ui.image { "Ground", color = color, fill = true, components = { { type = "UIIgnorePanelSetting" } } } end

return {
  ["Prefabs/UI/Base/BgPrologue"] = ui.template(ui.element { "BgPrologue", controller = { type = "UIBase" }, ui.background { style = "harbour" } }),

  ["Prefabs/UI/ZorNotation/UIZorNotation"] = ui.template(ui.element { "UIZorNotation", controller = {}, view = { m_Text = "Notation" },
    ground "paper",
    ui.image { "Bunting", sprite = "Sprites/Background/bunting", size = { 640, 96 }, anchor = "top", at = { 0, -14 } },
    ui.column { width = 520, gap = 36, ui.image { "Logo", sprite = "Sprites/Title/logo", size = { 348, 156 } }, ui.label { "Notation" } },
  }),

  ["Prefabs/UI/DravikLogo/UIDravikLogo"] = ui.template(ui.element { "UIDravikLogo", controller = {},
    view = { m_LogoImage = "Logo", m_LightLogoSprite = "Sprites/Dravik/light", m_DarkLogoSprite = "Sprites/Dravik/dark" },
    ground "white",
    ui.node { "Mark", size = 220, at = { 0, 80 }, tweens = { ui.tween.pop { from = 0.3, time = 0.45, delay = ARRIVAL, auto = true } },
      ui.image { "Logo", sprite = "Sprites/Dravik/light", fill = true,
        tweens = { ui.tween.rotate { from = -150, to = 0, time = 0.6, delay = ARRIVAL, ease = "snap", auto = true } } },
      ui.image { "Key", sprite = "Sprites/Dravik/key", size = 120,
        tweens = { ui.tween.rotate { from = 0, to = -540, time = 1.3, delay = ARRIVAL + 0.35, ease = "smooth", auto = true } } },
    },
    ui.image { "Name", sprite = "Sprites/Dravik/name", size = { 440, 110 }, at = { 0, -78 },
      tweens = { ui.tween.fade { time = 0.3, delay = ARRIVAL + 0.25, auto = true },
        ui.tween.move { from = { 0, -118 }, to = { 0, -78 }, time = 0.4, delay = ARRIVAL + 0.25, ease = "snap", auto = true } } },
  }),

  ["Prefabs/UI/CautionForMinors/UICautionForMinors"] = ui.template(ui.screen { "UICautionForMinors", background = "sky", controller = {},
    ui.panel { padding = { 36, 40, 36, -60 },
      ui.image { "Referee", sprite = "Cast/glimbo/figure", size = { 210, 280 } },
      ui.label { text = T.MINORS_TITLE, style = "heading" },
      ui.label { text = T.MINORS },
    },
    ui.label { text = C.TAP_TO_CONTINUE, style = "hud", tweens = { ui.tween.pulse { to = 1.05 } } },
  }),
}
