-- The stage and the sample pages of tests/play/common_ui.lua.
local ui = require "lib.ui"

local function several(count, template, size)
  local row = { gap = 12 }
  for index = 1, count do row[index] = ui.nested { template = "UICommon" .. template, size = size } end
  return row
end

local function floating(template, x, y, scale) return ui.nested { template = "UICommon" .. template, at = { x, y }, scale = scale } end

local services = {}
for _, file in ipairs { "framework", "application", "fonts", "save_data", "sound", "ui" } do
  for _, node in ipairs(require("first_scene._" .. file)) do services[#services + 1] = node end
end

local assets = ui.templates("Gallery", {
  { name = "Services", children = { table.unpack(services) } },

  ui.screen { "Ranking", title = "Ranking", back = true, controller = { type = "TemplateWindowUI" },
    ui.nested { template = "UICommonUserRankingScroll", height = "fill" },
  },

  ui.element { "Icons", controller = { type = "TemplateWindowUI" },
    ui.background { style = "teal" },
    ui.panel { anchor = "top", at = { 0, -16 }, inset = 16, gap = 12,
      ui.row { several(4, "IconChr", 80), several(2, "IconChrSilhouette", 80) },
      ui.row { several(6, "IconMaterial"), several(1, "IconProfile", 72) },
      ui.row { several(4, "IconNationalFlag"), several(4, "IconRank") },
      ui.row(several(6, "IconPictgram", 76)),
    },
    floating("Evaluation", -150, 90, 0.7), floating("Evaluation", 150, 90, 0.7), floating("Evaluation", -150, -10, 0.7),
    floating("Evaluation", 150, -10, 0.7), floating("CountDown", -200, -170), floating("Replay", 170, -170),
    ui.node { "Ring", size = 140, at = { -30, -170 }, components = { { type = "UICircle", m_Width = 0.2, m_Color = "#FFF8EC" } } },
    floating("GestureFlickUp", -230, -370, 0.7), floating("GestureFlickDown", -80, -370, 0.7),
    floating("GestureFlickLeft", 70, -370, 0.7), floating("GestureFlickRight", 230, -370, 0.7),
  },
})

assets["Pages/gallery/page"] = { type = "Text", text = "# Mirenza\n\nA sunlit harbour town, built like a tabletop toy.\n" }

return assets
