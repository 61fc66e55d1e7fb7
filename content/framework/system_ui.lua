local ui = require "lib.ui"

local function overlay(order) return { { type = "Canvas", m_SortingOrder = order } } end

local function block(name, style, props)
  return ui.label(ui.with({ name, style = style, align = "top_left", height = "fit", active = false }, props))
end

return {
  ["Prefabs/UI/System/Toast"] = ui.template(ui.node { "Toast", alpha = 1, components = overlay(20000),
    ui.panel { color = "navy", width = 520, anchor = "bottom", at = { 0, 170 }, padding = { 28, 18 },
      ui.label { "Message", color = "paper" } } }),

  ["Prefabs/UI/System/NativeDialog"] = ui.template(ui.node { "NativeDialog", components = overlay(20001),
    ui.image { "Dim", color = ui.theme.dim, fill = true, touch = true },
    ui.panel { width = ui.theme.window_width, anchor = "center",
      ui.label { "Title", style = "heading" },
      ui.label { "Message" },
      ui.row { ui.button { "Cancel", text = "Cancel" }, ui.button { "OK", text = "OK", style = "primary" } } } }),

  -- The page viewer copies one of these three for each block of a document.
  ["Prefabs/UI/Common/WebViewPage"] = ui.template(ui.scroll { "WebViewPage", fill = true, gap = 14, padding = 10,
    block("Heading", "strong", { color = "plum" }),
    block("Paragraph", "small"),
    ui.button { "Link", text = "", icon = "link", style = "sky", height = 64, active = false } }),
}
