-- Windows that show rules, pages and lessons, and the age pad.
local T = require "common_ui._texts"
local lesson_words = require "lib.lesson_words"
local ui = require "lib.ui"

local PICTURE_HEIGHT = lesson_words.HEIGHT
local WAITING_LAYER = 14

local function page() return ui.node { "Page", components = { { type = "WebViewObject" } } } end

--- One of the tutorial's two layouts; `above` is the room over its message.
local function lesson(name, above, picture)
  local below = 76
  return ui.node { name, active = false,
    components = { { type = "WindowSizeFitter", m_TargetWindow = "Window", m_TargetText = "Message", m_MaxWindowHeight = 900,
      m_RectSetting = { margin = above + below } } },
    picture,
    ui.label { "Message", font_size = 28, fill = { 32, below - 2, 32, above - 2 } },
  }
end

--- The words lettered over the lessons' pictures, each shown over its own picture only, and the controller's list of
--- them.
local function picture_words()
  local labels, list = {}, {}
  for name, banner in pairs(lesson_words.BANNERS) do
    local box = lesson_words.box(banner)
    labels[#labels + 1] = ui.label { name, text = banner.text, style = "banner", font_size = 46, active = false,
      anchor = { box.x / lesson_words.WIDTH, 1 - box.y / lesson_words.HEIGHT }, pivot = { 0.5, 0.5 }, width = box.w }
    list[#list + 1] = { m_Picture = "Textures/TutorialImages/" .. name, m_NodeWords = "Picture/" .. name }
  end
  return labels, list
end
local PICTURE_WORDS, PICTURE_WORDS_LIST = picture_words()

local function digit(number)
  return ui.tile { "Key" .. number, height = 88, onClick = ui.call("OnClickButton", number),
    ui.label { text = tostring(number), style = "number", font_size = 40, at = { 0, 3 } } }
end

local keys = {}
for number = 1, 9 do keys[number] = digit(number) end

return ui.templates("Prefabs/UI/Common", {
  ui.window { "UIWindowHowToPlay", title = T.HOW_TO_PLAY, height = 760,
    controller = { m_IconPictgram = "Pictogram", m_CloseButton = "Close" },
    view = { m_TextSportsTitle = "Sport", m_TextDescription = "Description", m_VerticalScrollRect = "Scroll" },
    ui.row { "Heading", gap = 18,
      ui.nested { "Pictogram", template = "UICommonIconPictgram" },
      ui.label { "Sport", style = "heading", align = "left", lines = 2 },
    },
    ui.well { layout = "free", grow = 1, ui.scroll { fill = { 20, 14, 10, 14 }, ui.label { "Description", align = "top_left" } } },
    ui.nested { "Close", template = "UICommonCloseButton", anchor = "top_right", at = { 12, 16 } },
  },

  ui.window { "UIWindowWebView", title = true, size = { 600, 1040 }, onClose = "OnClickClose", controller = {},
    view = { m_TextTitle = "Title", m_WebViewObject = "Page" },
    page(),
  },

  ui.window { "UIWindowNotice", title = T.NOTICE, size = { 600, 1000 }, gap = 8, onClose = "OnClickClose", controller = {},
    view = { m_ToggleNoMoreDisplay = "NoMoreDisplay", m_WebViewObject = "Page" },
    page(), ui.divider {}, ui.toggle { "NoMoreDisplay", text = T.NOTICE_HIDE },
  },

  -- A stroke over the lesson drags its root, which lets go of the press on Close: a walk or a flick meant for the play
  -- behind it closes nothing, and only a tap does.
  ui.element { "UIWindowTutorial", motion = "fade", open = { ui.tween.pop { target = "Window" } },
    components = { { type = "EventTrigger" } },
    controller = { m_TextTitle = "Title", m_WaitingCloseTween = "Next", m_RectTransformWindow = "Window",
      m_OpenAddtionalTweens = { { target = "Next" } },
      m_LayoutTextOnly = { m_NodeRoot = "TextOnly", m_TextMessage = "TextOnly/Message", m_WindowSizeFitter = "TextOnly" },
      m_LayoutTextWithImage = { m_NodeRoot = "WithImage", m_TextMessage = "WithImage/Message", m_ImageTutorial = "Picture",
        m_WindowSizeFitter = "WithImage" }, m_PictureWords = PICTURE_WORDS_LIST },
    ui.image { "Dim", color = ui.theme.rgb("ink", 0.35), fill = true },
    ui.panel { "Window", layout = "free", size = { 560, 300 },
      ui.image { "TitleBar", sprite = "cap_saffron", sliced = true, anchor = "top", height = 76,
        ui.label { "Title", style = "heading", fill = { 24, 6 } } },
      lesson("TextOnly", 100),
      lesson("WithImage", PICTURE_HEIGHT + 116, ui.texture { "Picture", anchor = "top", at = { 0, -98 },
        size = { lesson_words.WIDTH, lesson_words.HEIGHT }, PICTURE_WORDS }),
      ui.row { "Next", anchor = "bottom", at = { 0, 20 }, height = 40, gap = 6, tweens = { ui.tween.fade { layer = WAITING_LAYER } },
        ui.icon { sprite = "hand", size = 36, tweens = { ui.tween.pulse {} } },
        ui.label { text = T.TAP_TO_CONTINUE, style = "caption", width = "fit" },
      },
    },
    ui.touch_area { "Close", onClick = "OnClickClose", back = true },
  },

  ui.element { "UIWindowInputAge", size = { 460, 540 }, motion = "pop",
    controller = { type = "UIWindowInputAge", m_CanvasGroup = "Pad", m_TextAge = "Age", m_NodeEmptyField = "Empty", m_ErrorWindow = "Error" },
    ui.panel { "Pad", fill = true, alpha = 1, gap = 16, padding = 20,
      ui.image { "Display", sprite = "field", sliced = true, height = 88,
        ui.label { "Empty", text = T.AGE_EMPTY, style = "strong", color = ui.theme.rgb("slate", 0.6) },
        ui.label { "Age", style = "number" },
      },
      ui.grid { cell = { 132, 88 }, gap = 10, columns = 3, keys, ui.spacer {}, digit(0),
        ui.tile { "Delete", icon = "backspace", style = "quiet", height = 88, onClick = "OnClickDelete" } },
    },
    ui.nested { "Error", template = "UIWindowInputAgeError", size = { 1280, 2272 }, active = false },
  },

  ui.window { "UIWindowInputAgeError", width = 520, controller = { type = "UIWindowInputAgeError" },
    ui.icon { sprite = "warning", size = 80 },
    ui.label { "Message", text = T.AGE_ERROR },
    buttons = { ui.button { "Ok", text = T.OK, style = "primary", onClick = "OnCliclOk", back = true } },
  },
})
