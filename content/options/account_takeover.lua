-- Moving an account between devices: the screen with the transfer id and code, and its four windows.
local ui = require "lib.ui"

local T = { TITLE = 950301, HOW = 950302, ID = 950303, CODE = 950304, TAKE_OVER = 950305, ISSUE = 950306, CONFIRM = 950307,
  NOTE = 950308, TOO_SHORT = 950309, ISSUED = 950310, DONE = 950311, SHORT_TITLE = 950312, RESTART = 950313,
  YES = 901000, NO = 901001, OK = 1060 }

local function entry(title, field)
  return ui.column { gap = 6, ui.label { text = title, style = "caption", color = "plum", align = "left" }, field }
end

local function issued(name, title, handler)
  return ui.card { name, color = "cream", height = 96,
    ui.column { "Text", grow = 1, gap = 0,
      ui.label { text = title, style = "caption", color = "plum", align = "left" },
      ui.label { "Value", text = "", style = "strong", font_size = 28, align = "left" } },
    ui.round_button { "Copy", icon = "copy", size = 76, onClick = handler },
  }
end

local screen = ui.screen { "UIAccountTakeover", title = T.TITLE, back = true,
  controller = { m_BackButton = "BackButton", m_InputFieldID = "Id", m_InputFieldPassward = "Code" },
  ui.panel { color = "cream", gap = 18, padding = 28,
    ui.row { gap = 16, height = 120,
      ui.image { sprite = "phone", size = 96 }, ui.icon { sprite = "forward", color = "ink", size = 48 }, ui.image { sprite = "phone", size = 96 },
      ui.label { text = T.HOW, style = "small", align = "left", grow = 1 } },
    entry(T.ID, ui.field { "Id", height = 88, limit = 32, onEndEdit = "OnEndEditId" }),
    entry(T.CODE, ui.field { "Code", height = 88, limit = 32, onEndEdit = "OnEndEditPassward" }),
    ui.button { "Decide", text = T.TAKE_OVER, icon = "download", style = "primary", width = 420, onClick = "OnClickDecideButton" },
  },
  ui.spacer { grow = 1 },
  ui.panel { color = "paper", gap = 12, padding = 24,
    ui.button { "Issue", text = T.ISSUE, icon = "share", style = "accent", width = 480, onClick = "OnClickIssueButton" } },
}

local confirmation = ui.window { "UIWindowAccountTakeoverConfirmation", title = T.TITLE, color = "coral", controller = {},
  ui.image { sprite = "warning", size = 110 },
  ui.label { text = T.CONFIRM, width = 500 },
  ui.card { color = "cream", ui.icon { sprite = "alert", size = 44 }, ui.label { text = T.NOTE, style = "small", align = "left", grow = 1 } },
  buttons = { ui.button { "No", text = T.NO, onClick = "OnClickButtonNo", back = true },
    ui.button { "Yes", text = T.YES, style = "primary", onClick = "OnClickButtonYes" } },
}

local failure = ui.window { "UIWindowAccountTakeoverFailure", title = T.SHORT_TITLE, color = "mist", controller = {},
  ui.image { sprite = "failure", size = 110 },
  ui.label { text = T.TOO_SHORT, width = 500 },
  buttons = { ui.button { "Confirm", text = T.OK, style = "primary", onClick = "OnClickButtonConfirm", back = true } },
}

local issue = ui.window { "UIWindowAccountTakeoverIssue", title = T.TITLE, color = "teal", controller = { m_CloseButton = "Close" },
  view = { m_TextMigrationId = "MigrationId/Text/Value", m_TextMigrationCode = "MigrationCode/Text/Value" },
  ui.label { text = T.ISSUED, style = "small", width = 500 },
  issued("MigrationId", T.ID, "OnClickButtonCopyId"),
  issued("MigrationCode", T.CODE, "OnClickButtonCopyCode"),
  ui.nested { "Close", template = "UICommonCloseButton", anchor = "top_right", at = { 12, 16 } },
}

local success = ui.window { "UIWindowAccountTakeoverSuccess", title = T.TITLE, color = "turf", controller = {},
  ui.image { sprite = "success", size = 120 },
  ui.label { text = T.DONE, style = "strong", width = 500 },
  buttons = { ui.button { "Restart", text = T.RESTART, style = "primary", width = 320, onClick = "OnClickButton" } },
}

local assets = ui.templates("Prefabs/UI/Option/AccountTakeover", { screen, confirmation, failure, issue, success })
assets["Prefabs/Sequence/OptionAccountTakeover"] = { type = "Template",
  root = { name = "OptionAccountTakeover", components = { { type = "OptionAccountTakeover" } } } }
return assets
