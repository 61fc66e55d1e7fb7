local C = require "common_ui._texts"
local T = require "startup._texts"
local ui = require "lib.ui"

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
    ui.image { "Logo", sprite = "Sprites/Dravik/light", size = { 440, 320 }, at = { 0, 30 } },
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
