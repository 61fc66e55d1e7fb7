local ui = require "lib.ui"

local TEXT = { title = 911000, size = 911001, download = 911002, downloading = 911003, done = 911004, all_here = 911005, ok = 1060 }

local function progress_bar()
  local bar = ui.slider { "Progress", height = 40, enabled = false }
  bar.children[#bar.children].active = false -- the knob
  return bar
end

local assets = ui.templates("Prefabs/UI/Option/AssetDownload", {
  ui.screen { "UIConfirmAssetDownload", title = TEXT.title, back = "OnCkickBackButton", controller = {}, view = { m_Text = "Message" },
    ui.spacer {},
    ui.panel { padding = 32,
      ui.icon { sprite = "airship", size = 180, tweens = { ui.tween.sway {} } },
      ui.label { "Message", text = TEXT.size },
      ui.button { "Download", text = TEXT.download, icon = "download", style = "primary", width = 380, onClick = "OnClickButtonDownload" },
    },
    ui.spacer {},
  },
  ui.screen { "UIAssetDownload", title = TEXT.downloading, controller = { m_Tips = "Tips" },
    view = { m_Slider = "Progress", m_Text = "Percent" },
    ui.nested { "Tips", template = "UICommonTipsPanel", anchor = "center", at = { 0, 60 } },
    ui.spacer {},
    ui.panel { gap = 8, ui.label { "Percent", style = "number" }, progress_bar() },
    ui.spacer { height = 80 },
  },
  ui.window { "UIWindowComplete", title = TEXT.done, controller = {},
    ui.icon { sprite = "success", size = 120 },
    ui.label { text = TEXT.all_here },
    buttons = { ui.button { "Ok", text = TEXT.ok, style = "primary", onClick = "OnClickButton", back = true } },
  },
})

assets["Prefabs/Sequence/AssetDownload"] = { type = "Template", root = { name = "AssetDownload", components = { { type = "AssetDownload" } } } }

return assets
