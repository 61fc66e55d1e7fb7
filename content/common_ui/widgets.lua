-- Small widgets that screens place in their own templates.
local T = require "common_ui._texts"
local ui = require "lib.ui"

local tween = ui.tween

local function evaluation(name, text, color, size)
  return ui.node { name, active = false,
    name == "Perfect" and { ui.icon { "SparkleLeft", sprite = "sparkle", color = "paper", size = 44, at = { -206, 40 }, tweens = { tween.pulse { time = 0.3 } } },
      ui.icon { "SparkleRight", sprite = "sparkle", color = "paper", size = 34, at = { 204, -36 }, tweens = { tween.pulse { time = 0.3 } } } },
    ui.label { text = text, style = "banner", font_size = size, color = color, fill = true, rotation = name == "Miss" and -5 or 4 },
  }
end

--- A finger that flicks along an arrow, over and over.
local function flick_guide(direction, x, y)
  local reach = 52
  local swing = { time = 0.8, loop = true, ease = "snap", pauses = true }
  return ui.element { "UICommonGestureFlick" .. direction, size = 200, motion = "fade", controller = {},
    ui.icon { "Arrow", sprite = "arrow_" .. direction:lower(), size = 128 },
    ui.icon { "Hand", sprite = "hand", size = 96, pivot = { 0.25, 1.05 },
      tweens = { tween.move(ui.with(swing, { from = { -x * reach, -y * reach }, to = { x * reach, y * reach } })) } },
  }
end

local function tips(name, backdrop, size)
  return ui.element { name, size = size, touch = true, components = { { type = "EventTrigger" } },
    controller = { type = "UICommonTipsController" }, class = "UICommonTips", model = { m_EventTrigger = "." },
    view = { m_Text = { "Heading", "Tip" } },
    backdrop,
    ui.panel { layout = "free", size = { 560, 280 }, at = { 0, backdrop and 150 or 0 },
      ui.image { "TitleBar", sprite = "cap_saffron", sliced = true, anchor = "top", height = 76,
        ui.icon { sprite = "bulb", size = 96, anchor = "left", at = { 14, 16 }, rotation = 12 },
        ui.label { "Heading", text = T.TIP, style = "heading", fill = { 110, 6 } } },
      ui.label { "Tip", font_size = 28, fill = { 32, 24, 32, 88 } },
    },
  }
end

return ui.templates("Prefabs/UI/Common", {
  ui.element { "UICommonBackground", motion = "fade", controller = {}, ui.background { style = "town" } },

  ui.round_button { "UICommonBackButton", icon = "back", size = 84, onClick = "OnClickButton", back = true, controller = {} },
  ui.round_button { "UICommonCloseButton", icon = "close", style = "danger", size = 68, onClick = "OnClickButton", back = true, controller = {} },

  ui.banner { "UICommonCountDown", size = { 300, 220 }, text = "", font_size = 160, hold = 0.5, controller = {}, view = { m_Text = "Label" } },

  ui.banner { "UICommonEvaluation", size = { 440, 120 }, hold = 0.45, controller = { m_Evaluation = { "Perfect", "Great", "Good", "Miss" } },
    evaluation("Perfect", T.PERFECT, "saffron", 72), evaluation("Great", T.GREAT, "coral", 68),
    evaluation("Good", T.GOOD, "teal", 62), evaluation("Miss", T.MISS, "mist", 58),
  },

  ui.element { "UICommonLoading", anchor = "bottom_right", at = { -24, 28 }, size = { 220, 60 }, motion = "fade", controller = {},
    -- It fits its word, and so is only a cog until the texts have been loaded.
    ui.row { "Plate", anchor = "right", width = "fit", height = 52, padding = { 64, 0, 20, 0 }, components = { require("lib.ui.node").chip("ink", 52) },
      ui.label { text = T.LOADING, style = "strong", font_size = 24, color = "paper", width = "fit" },
      ui.icon { "Cog", sprite = "cog", size = 72, anchor = "left", pivot = { 0.5, 0.5 }, at = { 24, 0 }, tweens = { tween.spin {} } } },
  },

  ui.element { "UICommonReplay", size = { 220, 56 }, motion = "fade", controller = {},
    ui.chip { height = 56,
      ui.image { "Lamp", sprite = "circle", color = "coral", size = 26, anchor = "left", at = { 18, 0 }, tweens = { tween.blink {} } },
      ui.label { text = T.REPLAY, style = "strong", color = "paper", fill = { 52, 0, 18, 0 } } },
  },

  flick_guide("Up", 0, 1), flick_guide("Down", 0, -1), flick_guide("Left", -1, 0), flick_guide("Right", 1, 0),

  tips("UICommonTips", { ui.background { style = "town" },
    ui.label { "Hint", text = T.TIP_HINT, style = "caption", color = "navy", at = { 0, -24 } }, require "common_ui._parade" }),
  tips("UICommonTipsPanel", nil, { 560, 280 }),
})
