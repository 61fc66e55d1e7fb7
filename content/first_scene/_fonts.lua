return {
  { name = "FontOrganizer", components = { { type = "FontOrganizer", m_FontSetting = "Fonts/TextFontSetting" } } },
}
