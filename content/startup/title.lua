local C = require "common_ui._texts"
local T = require "startup._texts"
local ui = require "lib.ui"

local tween = ui.tween
local LANGUAGE_SLOTS = 13

local function drifting(name, sprite, size, from, to, time)
  return ui.image { name, sprite = sprite, size = size, at = from, tweens = { tween.move { from = from, to = to, time = time, loop = true, yoyo = true } } }
end

--- A member of the cast standing at `x`, `y`. One that cheers hops, and the others rock on their feet.
local function figure(file, pose, x, y, height, period)
  local width, hops = height * 0.75, pose == "figure_cheer"
  return ui.node { file, size = { width, height }, at = { x, y }, pivot = { 0.5, 0 },
    ui.image { "Shadow", sprite = "circle", color = ui.theme.rgb("ink", 0.22), size = width * 0.56, anchor = "bottom", pivot = { 0.5, 0.5 },
      at = { 0, height * 0.03 }, scale = { 1, 0.2, 1 } },
    ui.image { "Figure", sprite = ("Cast/%s/%s"):format(file, pose), size = { width, height }, anchor = "bottom", tweens = {
      hops and tween.move { to = { 0, height * 0.07 }, time = period, ease = "out", loop = true, yoyo = true }
        or tween.sway { from = -2, to = 2, time = period } } },
  }
end

local function help(icon, heading)
  return ui.row { gap = 18, align = "top",
    ui.icon { sprite = icon, size = 72 },
    ui.column { gap = 2, ui.label { text = heading, style = "strong", color = "plum", align = "left" },
      ui.label { text = heading + 1, font_size = 24, align = "top_left" } },
  }
end

-- The game's name is the same in every language.
local logos = {}
for slot = 1, LANGUAGE_SLOTS do logos[slot] = "Logo" end

return ui.templates("Prefabs/UI/Title", {
  ui.element { "UITitleBackground", controller = {},
    ui.image { "Sky", sprite = "Sprites/Title/sky", fill = true },
    ui.image { "Rays", sprite = "Sprites/Background/sunburst", color = ui.theme.rgb("white", 0.35), size = 1100, at = { 0, 290 },
      tweens = { tween.spin { time = 90 } } },
    drifting("CloudLeft", "Sprites/Title/cloud", { 150, 71 }, { -250, 170 }, { -170, 170 }, 26),
    drifting("CloudRight", "Sprites/Title/cloud", { 116, 55 }, { 260, 420 }, { 190, 420 }, 21),
    drifting("Airship", "Sprites/Title/airship", { 126, 81 }, { 120, 96 }, { 190, 116 }, 17),
    ui.image { "Town", sprite = "Sprites/Title/town", fill = true },
    ui.image { "Bunting", sprite = "Sprites/Background/bunting", size = { 640, 96 }, anchor = "top", at = { 0, -14 } },
    figure("dastro", "figure", -128, -252, 215, 2.3), figure("lisse", "figure_cheer", 132, -252, 215, 0.7),
    figure("korrin", "figure_cheer", -222, -345, 300, 0.8), figure("brugo", "figure", 222, -345, 300, 2.7),
    figure("tavrin", "figure", 0, -402, 440, 2),
  },

  ui.element { "UITitleMain", controller = { m_EventTrigger = "Start" }, view = { m_TitleLogo = logos },
    ui.node { "Start", touch = true, components = { { type = "EventTrigger" } } },
    ui.node { "Logo", size = { 580, 260 }, at = { 0, 280 }, tweens = { tween.pulse { to = 1.025, time = 2.4 } },
      ui.image { "Key", sprite = "Sprites/Title/key", size = { 104, 92 }, pivot = { 0.5, 0 }, at = { 0, 88 },
        tweens = { tween.scale { from = { 1, 1 }, to = { -1, 1 }, time = 2.4, loop = true, yoyo = true } } },
      ui.image { "Name", sprite = "Sprites/Title/logo" },
    },
    ui.image { "Prompt", sprite = "pill_paper_84", sliced = true, size = { 360, 84 }, anchor = "bottom", pivot = { 0.5, 0.5 }, at = { 0, 84 },
      tweens = { tween.pulse { to = 1.05, time = 1.2 } },
      ui.label { text = T.TAP_TO_START, style = "button", fill = { 22, 10, 22, 4 } } },
    ui.round_button { "Help", icon = "help", anchor = "bottom_left", at = { 24, 41 }, onClick = "OnClickButtonHelp" },
    ui.round_button { "Support", icon = "gear", anchor = "bottom_right", at = { -24, 41 }, onClick = "OnClickButtonSupport" },
  },

  ui.window { "UITitleWindowHelp", title = T.WELCOME, height = 900, controller = {}, view = { m_VerticalScrollRect = "Scroll" },
    ui.node { "Text", grow = 1, ui.scroll { gap = 22, padding = { 0, 6 },
      help("trophy", T.HELP_PLAY), help("book", T.HELP_SAVE), help("gift", T.HELP_FREE), help("options", T.HELP_OPTIONS) } },
    buttons = { ui.button { "Ok", text = C.OK, style = "primary", onClick = "OnClickButtonOK", back = true } },
  },
})
