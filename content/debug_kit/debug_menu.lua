local ui = require "lib.ui"

local ROW = { anchor = "top", height = 58 }

local function text(name, props)
  return ui.label(ui.with({ name, text = "", style = "strong", font_size = 24, color = "white" }, props))
end

local function plain_scroll(name, props, content)
  return ui.node(ui.with({ name, components = { { type = "ScrollView", m_Content = "Viewport/Content", m_Viewport = "Viewport" } },
    ui.node { "Viewport", fill = true, pivot = { 0, 1 }, clip = true, touch = true, content } }, props))
end

local function button(name, props)
  return ui.node(ui.with({ name, components = { { type = "GraphicCast" }, { type = "Button", m_PressedScale = { 0.98, 0.92 } } },
    ui.image { sprite = "rounded", sliced = true, color = "mist", fill = { 0, 4 } }, text("Label", { fill = { 12, 6 }, color = "ink" }) }, props))
end

local TOP_LEFT = { anchor = "top_left", size = { 100, 64 } }

local templates = ui.node { "Templates",
  button("ButtonTemplate", ROW),
  ui.node(ui.with(ROW, { "ToggleTemplate", components = { { type = "GraphicCast" }, { type = "Toggle", m_OnNode = "On" } },
    ui.image { "Box", sprite = "rounded", sliced = true, color = "white", size = 44, anchor = "left",
      ui.icon { "On", sprite = "check", size = 38 } },
    text("Label", { align = "left", fill = { 58, 0, 0, 0 } }) })),
  ui.node(ui.with(ROW, { "SliderTemplate", height = 88,
    text("Label", { align = "left", fill = { 0, 54, 200, 0 } }), text("Value", { anchor = "top_right", size = { 200, 34 } }),
    ui.slider { anchor = "bottom", height = 56 } })),
  plain_scroll("ListTemplate", TOP_LEFT,
    ui.node { "Content", anchor = "top", height = 0, pivot = { 0, 1 }, button("ItemTemplate", TOP_LEFT),
      components = { { type = "WrapContent", m_Template = "ItemTemplate", m_Viewport = "Viewport", m_Direction = "Vertical" } } }),
}

local function frame_button(name, icon, anchor, x)
  return ui.round_button { name, icon = icon, style = "quiet", size = 64, anchor = anchor, at = { x, -10 }, onClick = "OnClick" .. name }
end

local menu = ui.node { "Menu",
  components = { { type = "DebugMenu::Manager", m_Content = "Pages/Viewport/Content", m_Frame = "Frame", m_TextTitle = "Title",
    m_ScrollSpeed = 8, m_OpenButton = "Open", m_CloseButton = "Close", m_PrevButton = "Prev", m_NextButton = "Next",
    m_ButtonTemplate = "ButtonTemplate", m_ToggleTemplate = "ToggleTemplate", m_SliderTemplate = "SliderTemplate",
    m_ListTemplate = "ListTemplate" } },
  ui.image { "Open", color = "#20202060", size = 56, anchor = "top_left", at = { 0, -160 },
    components = { { type = "Button", m_OnClick = "OnClickOpen" } } },
  ui.image { "Frame", color = ui.theme.rgb("ink", 0.88), fill = true, touch = true,
    frame_button("Prev", "left", "top_left", 12), frame_button("Next", "right", "top_right", -92),
    frame_button("Close", "close", "top_right", -12),
    text("Title", { anchor = "top", height = 64, inset = { 88, 0, 168, 0 }, at = { 0, -10 }, font_size = 30, color = "saffron" }),
    plain_scroll("Pages", { fill = { 20, 12, 20, 92 } }, ui.node { "Content", anchor = "top", height = 0 }),
  },
  templates,
}

return ui.templates("Prefabs/Fwk", {
  ui.node { "DebugMenu", components = { { type = "Canvas", m_SortingOrder = 900 }, { type = "DebugOrganizer", m_Panel = "Panel" } },
    ui.node { "Panel", menu } },
})
