local ui = require "lib.ui"

return ui.templates("Prefabs/UI/Debug", {
  ui.image { "ButtonDebug", sprite = "rounded", sliced = true, color = ui.theme.rgb("ink", 0.8), anchor = "center", size = { 200, 80 },
    components = { { type = "UIButtonDebug", m_text = "Label", m_rt = "." }, { type = "Button", m_OnClick = "OnClickButtonDebug" } },
    ui.label { text = "", style = "strong", font_size = 24, color = "white", fill = 6 } },
})
