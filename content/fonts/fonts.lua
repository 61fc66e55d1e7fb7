-- The twelve faces, and which of them stands in for which in each language.

local assets = {}

local function installed(name, path)
  local address = "Fonts/Files/" .. name
  assets[address] = { type = "InstalledFont", path = "/usr/share/fonts/opentype/" .. path }
  return address
end

local NOTO = installed("NotoSansCJK-Bold", "noto/NotoSansCJK-Bold.ttc")
local NOTO_INDEX = { japanese = 0, korean = 1, simplified = 2, traditional = 3 }
local LAST_LATIN = 0x24F

-- Noto's heaviest installed weight is bold, so it is thickened to keep up with M PLUS.
local function weight(name, embolden)
  return { file = installed("Mplus2-" .. name, "mplus/Mplus2-" .. name .. ".otf"), embolden = embolden }
end
local BOLD, EXTRA_BOLD, BLACK = weight("Bold", 0), weight("ExtraBold", 0.014), weight("Black", 0.03)

-- In the order of App::FontType. With a script, M PLUS gives only the Latin letters and the figures.
local FACES = {
  { "Body", BOLD },
  { "Latin", BOLD },
  { "Display", BLACK },
  { "Heavy", EXTRA_BOLD },
  { "CyrillicBlack", BLACK },
  { "CyrillicMedium", BOLD },
  { "KoreanDemiBold", BOLD, "korean" },
  { "KoreanBold", EXTRA_BOLD, "korean" },
  { "SimplifiedDemiBold", BOLD, "simplified" },
  { "SimplifiedBold", EXTRA_BOLD, "simplified" },
  { "TraditionalDemiBold", BOLD, "traditional" },
  { "TraditionalBold", EXTRA_BOLD, "traditional" },
}

-- The light and the heavy stand-in by language id; other languages keep the authored face.
local STAND_INS = {
  [8] = { "TraditionalDemiBold", "TraditionalBold" },
  [9] = { "SimplifiedDemiBold", "SimplifiedBold" },
  [10] = { "KoreanDemiBold", "KoreanBold" },
  [11] = { "CyrillicMedium", "CyrillicBlack" },
}
local LAST_LANGUAGE = 12

local spacings, replacements = {}, {}
for _, face in ipairs(FACES) do
  local name, face_weight, script = table.unpack(face)
  local chain = {
    { m_File = face_weight.file, m_LastCharacter = script and LAST_LATIN },
    { m_File = NOTO, m_Index = NOTO_INDEX[script or "japanese"], m_Embolden = face_weight.embolden },
    script and { m_File = face_weight.file },
  }
  assets["Fonts/" .. name] = { type = "Font", m_Name = name, m_Faces = chain }
  assets["Fonts/" .. name .. " SDF"] = { type = "Font", m_Name = name .. " SDF", m_Faces = chain }

  local by_language = {}
  for language = 0, LAST_LANGUAGE do
    local pair = STAND_INS[language]
    by_language[language + 1] = pair and pair[face_weight == BOLD and 1 or 2] or name
  end
  table.insert(replacements, { fontType = by_language })
  table.insert(spacings, { font = name, lineSpacing = 1 })
end

assets["Fonts/TextFontSetting"] = {
  type = "TextFontSetting",
  fontSettings = { normalSettings = spacings, sdfSettings = spacings },
  localizeSettings = replacements,
}

return assets
