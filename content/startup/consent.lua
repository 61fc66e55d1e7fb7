local C = require "common_ui._texts"
local T = require "startup._texts"
local ui = require "lib.ui"

local function age_step(onClick)
  return ui.column { "Age", anchor = "center", gap = 28, alpha = 1, active = false,
    ui.nested { "AgePad", template = "UIWindowInputAge" },
    ui.button { "AgeOk", text = C.OK, style = "primary", width = 320, onClick = onClick },
  }
end

local function page_buttons(name, buttons) return ui.column { name, anchor = "bottom", gap = 12, alpha = 0, buttons } end

local function back_to_top() return ui.button { "Back", text = C.BACK, icon = "back", width = 320, onClick = "OnClickBackDisclosure" } end

local assets = ui.templates("Prefabs/UI/PrivacyPolicyAndTermsOfService", {
  ui.element { "UIPrivacyPolicyAndTermsOfService",
    controller = { m_NodePrivacyPolicy = "Documents",
      m_InputAgeSetting = { m_CanvasGroup = "Age", m_ButtonOk = "AgeOk", m_UIWindowInputAge = "AgePad", m_NodeInputAge = "Age" } },
    ui.background { style = "town", touch = true },
    ui.node { "Documents",
      ui.image { "Herald", sprite = "Cast/yselle/figure", size = { 300, 400 }, at = { 0, 250 } },
      ui.panel { width = 576, at = { 0, 130 }, pivot = { 0.5, 1 }, padding = 30,
        ui.label { text = T.BEFORE_YOU_PLAY, style = "heading" },
        ui.label { text = T.PLEASE_AGREE },
        ui.button { "Terms", text = T.TERMS, icon = "document", style = "sky", onClick = "OnClickButtonTermsOfService" },
        ui.button { "Privacy", text = T.PRIVACY_POLICY, icon = "shield", style = "sky", onClick = "OnClickButtonPrivacyPolicy" },
        ui.divider {},
        ui.row { gap = 16, ui.button { "Disagree", text = T.DECLINE, onClick = "OnClickButtonDisagree" },
          ui.button { "Agree", text = T.AGREE, style = "primary", onClick = "OnClickButtonAgree" } },
      },
    },
    age_step(),
  },

  ui.window { "UIWindowDemandToAgree", title = true, controller = {}, view = { m_TextTitle = "Title" },
    ui.label { text = T.MUST_AGREE },
    buttons = { ui.button { "Close", text = C.CLOSE, style = "primary", onClick = "OnClickButtonClose", back = true } },
  },
})

assets["Prefabs/UI/GdprCoppa/UIGdprCoppa"] = ui.template(ui.element { "UIGdprCoppa",
  controller = { m_TextHeader = "Header",
    m_InputAgeSetting = { m_NodeRoot = "Age", m_UIWindowInputAge = "AgePad", m_ButtonDecide = "AgeOk" },
    m_DisclosureSetting = { m_NodeRoot = "Disclosure", m_ButtonOk = "Top/Ok", m_WebViewObject = "Page", m_LayoutTop = "Top",
      m_LayoutTOU = "TermsPage", m_LayoutPP = "PrivacyPage" } },
  ui.background { style = "sea", touch = true },
  ui.label { "Header", style = "title", font_size = 46, anchor = "top", at = { 0, -30 }, inset = 24 },
  ui.node { "Disclosure", fill = { 24, 24, 24, 120 },
    ui.panel { layout = "free", fill = { 0, 296, 0, 0 }, ui.node { "Page", fill = 28, components = { { type = "WebViewObject" } } } },
    page_buttons("Top", {
      ui.button { "Terms", text = T.TERMS, font_size = 26, onClick = "OnClickTOU" },
      ui.button { "Privacy", text = T.PRIVACY_POLICY, font_size = 26, onClick = "OnClickPP" },
      ui.button { "Ok", text = C.OK, style = "primary", width = 320, onClick = "OnClickOkDisclosure" },
    }),
    page_buttons("TermsPage", back_to_top()),
    page_buttons("PrivacyPage", back_to_top()),
  },
  age_step "OnClickDecideAge",
})

return assets
