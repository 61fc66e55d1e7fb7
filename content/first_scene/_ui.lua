local ui = require "lib.ui"

local function surface(name, order, children)
  return ui.node { name, alpha = 1, components = { { type = "Canvas", m_Camera = "UICamera", m_SortingOrder = order } }, children }
end

local function service(class, fields) return { name = class, components = { ui.with({ type = class }, fields) } } end

return {
  { name = "UI",
    components = {
      { type = "UIRoot", m_EventSystem = "EventSystem", m_Roots = { "BackGround", "Main", "ForeGround", "Fade", "System", "Debug" } },
      { type = "UIOrganizer", m_UICamera = "UICamera" },
      { type = "UILayerOrganizer", m_RootMain = "Main" },
      { type = "Fade", m_Image = "Fade/Cover", m_FadeColor = "#FFFFFF", m_FadeInStart = true },
      { type = "CommonUIOrganizer", m_Loading = "Loading/UICommonLoading" },
    },
    children = {
      { name = "UICamera", components = { { type = "Camera", m_Depth = 10, m_Orthographic = true, m_ClearMode = "Depth",
        m_CullingMask = { "UI" } } } },
      { name = "EventSystem", components = { { type = "EventSystem" }, { type = "CustomInputModule" } } },
      service "BackKeyRegister",
      service "ErrorWindowOrganizer",
      surface("BackGround", 100),
      { name = "Main", components = { { type = "CanvasGroup" } } },
      surface("ForeGround", 500),
      surface("Fade", 600, ui.image { "Cover", fill = true, touch = true }),
      surface("Loading", 650, ui.nested { template = "UICommonLoading", active = false }),
      surface("System", 700),
      surface("Debug", 800),
    },
  },
}
