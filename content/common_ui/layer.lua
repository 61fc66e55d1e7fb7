local ui = require "lib.ui"

return {
  ["Prefabs/Fwk/UISystem/Canvas"] = ui.template(ui.node { "Canvas", alpha = 1,
    components = { { type = "Canvas" }, { type = "UILayer", m_Panel = "Panel" }, { type = "BoundsSafeArea", panel = "Panel" } },
    ui.node { "Panel" },
  }),
}
