-- Windows that say or ask something.
local T = require "common_ui._texts"
local ui = require "lib.ui"

local function message(name, text) return ui.column { "Words", padding = { 4, 14 }, ui.label { name, text = text, font_size = 28 } } end

local function fact(heading, name)
  return ui.row { name .. "Row",
    ui.label { "Heading", text = heading, style = "caption", color = "slate", align = "left", width = 170 },
    ui.label { name, style = "strong", font_size = 24, align = "right" },
  }
end

local function error_buttons(name, ...) return ui.row { name, gap = 16, padding = { select("#", ...) == 1 and 90 or 0, 0 }, active = name == "RetryGroup", ... } end

local function error_button(text, handler, style, back)
  return ui.button { handler .. "Button", text = text, style = style, onClick = "OnClickButton" .. handler, back = back }
end

local assets = ui.templates("Prefabs/UI/Common", {
  ui.window { "UIWindowDialog", controller = { m_TextMessage = "Message", m_TextButton = "Ok/Label" },
    message("Message"),
    buttons = { ui.button { "Ok", style = "primary", onClick = "OnClickButton", back = true } },
  },

  ui.window { "UIWindowDialogYesNo", model = false, view = false,
    controller = { m_TextMessage = "Message", m_TextYesButton = "Yes/Label", m_TextNoButton = "No/Label" },
    message("Message"),
    buttons = { ui.button { "No", onClick = "OnClickNo", back = true }, ui.button { "Yes", style = "primary", onClick = "OnClickYes" } },
  },

  ui.window { "UIWindowReviewInduction", title = T.REVIEW_TITLE, controller = {}, model = false, view = false,
    ui.row { "Stars", gap = 6, ui.icon { sprite = "star" }, ui.icon { sprite = "star", size = 68 }, ui.icon { sprite = "star", size = 84 },
      ui.icon { sprite = "star", size = 68 }, ui.icon { sprite = "star" } },
    ui.label { "Message", text = T.REVIEW_MESSAGE },
    buttons = { ui.button { "Cancel", text = T.LATER, onClick = "OnClickCancel", back = true },
      ui.button { "Review", text = T.REVIEW, style = "primary", onClick = "OnClickReview" } },
  },

  ui.window { "UIWindowFriendRequest", title = T.FRIEND_TITLE, controller = {},
    view = { m_Icon = "Face", m_ImageNationalFlag = "Flag", m_TextUserName = "UserName", m_TextUserTitle = "UserTitle",
      m_TextStartDate = "StartDate", m_TextStageName = "StageName", m_TextZor = "Code",
      m_NationalFlagsSetting = "ScriptableObjects/NationalFlags" },
    ui.well { gap = 8,
      ui.row { "Who",
        ui.nested { "Face", template = "UICommonIconProfile", size = 112 },
        ui.column { gap = 0, ui.label { "UserTitle", style = "caption", align = "left" }, ui.label { "UserName", style = "heading", align = "left" } },
        ui.column { gap = 2, width = 72, ui.image { "Flag", size = { 60, 45 } }, ui.label { "Code", style = "caption", color = "slate" } },
      },
      fact(T.FRIEND_SINCE, "StartDate"), fact(T.FRIEND_STAGE, "StageName"),
    },
    ui.label { "Question", text = T.FRIEND_QUESTION },
    buttons = { ui.button { "Cancel", text = T.CANCEL, onClick = "OnClickCancel", back = true },
      ui.button { "Request", text = T.FRIEND_SEND, style = "primary", onClick = "OnClickRequest" } },
  },

  ui.window { "UIWindowConfirmation", controller = {},
    view = { m_Text = { "Question", "No/Label", "Yes/Label" }, m_LayoutDefaultSetting = { m_NodeRoot = "Default" },
      m_LayoutWithMessageSetting = { m_NodeRoot = "WithMessage", m_TextTite = "Heading", m_TextMessage = "Message" } },
    ui.column { "Default", message("Question") },
    ui.column { "WithMessage", gap = 8, active = false, ui.label { "Heading", style = "heading" }, ui.divider {}, message("Message") },
    buttons = { ui.button { "No", text = T.NO, onClick = "OnClickButtonNo", back = true },
      ui.button { "Yes", text = T.YES, style = "primary", onClick = "OnClickButtonYes" } },
  },
})

assets["Prefabs/UI/Error/UIWindowError"] = ui.template(ui.window { "UIWindowError", title = T.ERROR_TITLE, color = "coral", controller = {},
  view = { m_TextTitle = "Title", m_TextErrorCode = "ErrorCode", m_TextInfoTitle = "Heading", m_TextInfoMessage = "Message",
    m_ButtunGroups = { "RetryGroup", "TitleGroup", "CloseGroup", "BackGroup", "StoreGroup" } },
  ui.icon { sprite = "warning", size = 88 },
  ui.label { "Heading", text = T.ERROR_HEADING, style = "strong" },
  ui.label { "Message" },
  ui.label { "ErrorCode", style = "small", active = false },
  error_buttons("RetryGroup", error_button(T.TO_TITLE, "Title"), error_button(T.RETRY, "Retry", "primary", true)),
  error_buttons("TitleGroup", error_button(T.TO_TITLE, "Title", "primary", true)),
  error_buttons("CloseGroup", error_button(T.CLOSE, "Close", "primary", true)),
  error_buttons("BackGroup", error_button(T.BACK, "Back", "primary", true)),
  error_buttons("StoreGroup", error_button(T.STORE, "Store", "primary", true)),
})

return assets
