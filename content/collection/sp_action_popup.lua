-- The popup for a special action that has been mastered, for the collection and for the map.
local COMMON = require "common_ui._texts"
local cast = require "lib.cast"
local ui = require "lib.ui"

local FIGURES = "ScriptableObjects/IconChrMasterSpActionSettings"
local VOICES = "ScriptableObjects/MasterSpActionVoiceSetting"
local TOP_HEIGHT, BUTTON_ROOM, LINE_HEIGHT, MOST_LINES = 500, 130, 32, 6

local figures, voices = { "Cast/tavrin/figure_silhouette.png" }, { {} }
for id, member in ipairs(cast) do
  figures[id + 1] = ("Cast/%s/figure_cheer.png"):format(member.file)
  voices[id + 1] = { m_Voice = "SUCCESS01", m_DelayTime = 0.4 }
end

--- `text_room` is what the sport text has beyond its own lines, so that a long line may wrap.
local function popup(name, text_room)
  local heights = {}
  for lines = 0, MOST_LINES do heights[lines + 1] = BUTTON_ROOM + text_room + math.max(lines - 1, 0) * LINE_HEIGHT end
  return ui.window { name, class = "UIWindowGetSpActionPopup", title = true, color = "plum", height = TOP_HEIGHT + heights[2],
    controller = { m_IconChr = "Figure", m_VoiceSetting = VOICES },
    view = { m_TextTitle = "Title", m_TextMain = "Message", m_TextSports = "Sports", m_RectTransformWindow = "Window",
      m_RectTransformBottom = "Bottom", m_BottomHeight = heights },
    ui.well { "Stage", layout = "free", color = "cream", anchor = "top", at = { 0, -102 }, size = { 520, 300 },
      ui.node { "Light", fill = 6, clip = true,
        ui.image { "Rays", sprite = "Sprites/Background/sunburst", color = "saffron", size = 620, tweens = { ui.tween.spin { time = 10 } } } },
      ui.icon { "Top", sprite = "top", size = 120, at = { 160, -50 }, tweens = { ui.tween.sway { from = -12, to = 12, time = 0.8 } } },
      ui.icon { "Star", sprite = "star", size = 76, at = { -160, 60 }, tweens = { ui.tween.pulse {} } },
      ui.element { "Figure", class = "UIMasterSpActionIconChr", size = { 210, 280 }, controller = {},
        view = { m_Image = "Texture", m_IconChrSetting = FIGURES }, ui.texture {} },
    },
    ui.label { "Message", anchor = "top", at = { 0, -412 }, size = { 520, 88 } },
    ui.node { "Bottom", anchor = "bottom", size = { 520, heights[2] },
      ui.label { "Sports", style = "strong", color = "plum", fill = { 0, BUTTON_ROOM - 4, 0, 0 } },
      ui.button { "Ok", text = COMMON.OK, style = "primary", anchor = "bottom", at = { 0, 34 }, width = 320, onClick = "OnClickButtonClose", back = true },
    },
  }
end

local assets = ui.templates("Prefabs/UI/Collection/SpAction", { popup("UIWindowGetSpActionPopup", 0), popup("UIHomeWindowGetSpActionPopup", 44) })
assets[FIGURES] = { type = "IconChrSetting", m_Textures = figures }
assets[VOICES] = { type = "CharacterVoiceDelaySetting", m_CharacterVoiceDelay = voices }
return assets
