-- The sprite tables of the common icons.
local cast = require "lib.cast"
local flags = require "lib.flags"
local theme = require "lib.theme"

local FOLDER = "ScriptableObjects/"
local SPORTS = { "Ath10n", "Ath20n", "Ath40n", "Athhun", "Ath3sn", "Athljn", "Athjan", "Athdin", "Arcinn", "Shotrn", "Shotkn",
  "Aqudvn", "Gymtrn", "Cycbmn", "Spocln", "Badsin", "Tabsin", "Fenein", "Karinn" }
local EXPRESSIONS = { "default", "anger", "smile", "silhouette" }

local function picture(member, name) return ("Cast/%s/%s"):format(member.file, name) end

local function map(list, convert, first)
  local converted = { first }
  for index, entry in ipairs(list) do converted[#converted + 1] = convert(entry, index) end
  return converted
end

local function characters(name)
  return { type = "IconChrSetting", m_Sprites = map(cast, function(member) return picture(member, name) end, "Sprites/UI/question"),
    m_Textures = name == "figure" and map(cast, function(member) return picture(member, "figure.png") end,
      picture(cast[1], "figure_silhouette.png")) or nil }
end

return {
  [FOLDER .. "IconChrNormal"] = characters("icon"),
  [FOLDER .. "IconChrSel"] = characters("icon_select"),
  [FOLDER .. "IconChrSilhouette"] = characters("silhouette"),
  [FOLDER .. "IconChrHome"] = characters("icon_home"),
  [FOLDER .. "IconChrFigure"] = characters("figure"),
  [FOLDER .. "IconChrCheer"] = characters("figure_cheer"),
  [FOLDER .. "IconChrSad"] = characters("figure_sad"),
  [FOLDER .. "IconChrColor"] = { type = "IconChrColorSetting", m_CharacterSpriteColor = map(cast, function(member)
    return { m_Sprite = picture(member, "silhouette"), m_Color = member.main == theme.color.paper and member.trim or member.main }
  end, { m_Sprite = "Sprites/UI/person", m_Color = theme.color.slate }) },
  [FOLDER .. "IconPictgram"] = { type = "IconPictgramSetting",
    m_Params = map(SPORTS, function(sport) return { sprite = "Sprites/UI/sport_" .. sport } end, { sprite = "Sprites/UI/star_shape" }) },
  [FOLDER .. "NationalFlags"] = { type = "NationalFlagsSetting",
    m_Settings = map(flags, function(flag) return { id = flag.code, sprite = flag.sprite } end) },
  [FOLDER .. "TalkEventIcons"] = { type = "TalkEventIconSetting", m_Settings = map(cast, function(member)
    return { m_CharacterId = member.id, m_SpriteSettings = map(EXPRESSIONS, function(expression, id)
      return { m_Id = id, m_Sprite = picture(member, "portrait_" .. expression) }
    end) }
  end) },
  [FOLDER .. "ProfileIconSettings"] = { type = "ProfileIconSettings", m_Settings = {} },
}
