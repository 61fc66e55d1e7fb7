-- Every widget, and a paragraph in each language, for tests/play/canvas_gallery.lua and for looking at.
local cast = require "lib.cast"
local effects = require "lib.effects"
local ui = require "lib.ui"

local PARAGRAPHS = {
  { "JPN", "Body", "港町ミレンザへようこそ！ぜんまいを巻いて、七つの地区の時計をもう一度動かそう。" },
  { "ENG", "Body", "Welcome to Mirenza! Wind your key and set the seven district clocks ticking again." },
  { "FRA", "Body", "Bienvenue à Mirenza ! Remonte ta clé et réveille le cœur des « sept horloges »." },
  { "ITA", "Body", "Benvenuto a Mirenza! Dai la carica, così i sette orologi della città ripartiranno." },
  { "DEU", "Body", "Grüße aus Mirenza! Zieh den Schlüssel auf, dann läuft jede Stadtteiluhr wieder." },
  { "SPA", "Body", "¡Bienvenido a Mirenza! ¿Darás cuerda mañana a los siete relojes del puerto?" },
  { "POR", "Body", "Bem-vindo a Mirenza! Dê corda e ponha os sete relógios da estação em ação." },
  { "ZHO", "TraditionalDemiBold", "歡迎來到米倫薩！上緊發條，讓七個街區的時鐘再次轉動起來吧，比賽即將開始。" },
  { "CHI", "SimplifiedDemiBold", "欢迎来到米伦萨！上紧发条，让七个街区的时钟再次转动起来吧，比赛即将开始。" },
  { "KOR", "KoreanDemiBold", "미렌자에 오신 것을 환영합니다! 태엽을 감아 일곱 구역의 시계를 다시 움직여 보세요." },
  { "RUS", "CyrillicMedium", "Добро пожаловать в Мирензу! Заведи ключ, и все семь часов ещё раз пойдут." },
  { "NLD", "Body", "Welkom in Mirenza! Wind je sleutel op en laat de zeven klokken één voor één tikken." },
}

local function paragraph(language, face, text)
  local label = ui.label { language, text = ("<color=#6B3FA0>%s ★☆▽×（）【】</color> %s"):format(language, text), font_size = 22,
    align = "left" }
  for _, component in ipairs(label.components) do
    if component.type == "Label" then component.m_Font = "Fonts/" .. face end
  end
  return label
end

local paragraphs = {}
for index, entry in ipairs(PARAGRAPHS) do paragraphs[index] = paragraph(table.unpack(entry)) end

local cells = {}
for index, sprite in ipairs { "medal_gold", "trophy", "star", "cog", "key", "stopwatch", "gift" } do
  cells[index] = ui.icon { sprite = sprite }
end

--- Buttons show that they were pressed by moving the slider.
local function sets_volume(value) return { target = "Volume", method = "SetValue", argument = value } end

local rows = {}
for index = 1, 50 do
  rows[index] = ui.card { height = 84, ui.icon { sprite = "medal_gold" },
    ui.image { sprite = ("Cast/%s/icon"):format(cast[index % #cast + 1].file), size = 56 },
    ui.label { text = "Runner " .. index, style = "strong", align = "left" }, ui.chip { text = ("%.3f"):format(9 + index / 7), width = 140 } }
end

local function page(name, content)
  return ui.node { name, components = { { type = "Canvas" } }, ui.image { color = "sky", fill = true }, content }
end

return ui.templates("Gallery", {
  page("Languages", ui.panel { fill = 16, ui.scroll { "Paragraphs", gap = 22, paragraphs, ui.label { "End", text = "Конец 끝 終", style = "title" } } }),

  page("Crowd", ui.scroll { fill = 16, gap = 6, rows }),

  page("Screen", ui.screen { title = "Stages", back = true, auto = true,
    ui.slider { "Volume", max = 10, whole = true },
    ui.list { "Rows", item = ui.item { "Row", onClick = sets_volume(7), ui.icon { sprite = "flag" }, ui.label { text = "A row", align = "left" } } },
    buttons = { ui.spacer {}, ui.touch_area { "Gift", size = 84, onClick = sets_volume(8), ui.icon { sprite = "gift", size = 80 } } },
  }),

  ui.element { "Dialog",
    ui.window { title = "Wind the key?", onClose = true, auto = true, at = { 0, -120 },
      ui.label { text = "The harbour clock has stood still since Tuesday." },
      ui.slider { "Volume", max = 10, whole = true },
      buttons = { ui.button { "Yes", text = "Wind it", style = "primary", onClick = sets_volume(9) } } },
    ui.banner { text = "GOLD!", burst = "saffron", at = { 0, 280 }, auto = true },
    ui.node { size = 0, at = { 0, 200 }, effects.confetti { ui = true, loop = true }.root },
  },

  page("Widgets", ui.column { fill = 20, gap = 12,
    ui.label { text = "CLEAR!", style = "banner" },
    ui.row { ui.label { text = "Tap fast!", style = "hud" }, ui.chip { text = "1,250 TP", icon = "coin" }, ui.label { text = "07.412", style = "number" } },
    ui.tabs { items = { { "Areas", text = "Areas" }, { "Stages", text = "Stages", icon = "stages" }, { "Options", icon = "gear" } } },
    ui.panel { gap = 6,
      ui.label { "Tags", text = "<b>Bold</b>, <i>italic</i>, <color=#FF5A4E>coral</color> and <size=40>large</size>" },
      ui.row { ui.toggle { "Check", text = "Check" }, ui.toggle { "Radio", style = "radio", text = "Radio" }, ui.toggle { "Switch", style = "switch" } },
      ui.slider { "Volume", max = 10, whole = true, value = 2 },
      ui.field { "Name", placeholder = "Your name", limit = 12 },
      ui.divider {},
      ui.row { ui.gauge { value = 0.6 }, ui.image { sprite = "ring", color = "coral", radial = true, value = 0.7, size = 64 } },
      ui.well { ui.grid { cell = { 56, 56 }, gap = 10, cells } },
    },
    ui.row { ui.tile { "Tile", text = "Collection", icon = "chest", onClick = sets_volume(3), ui.mark {} }, ui.card { ui.label { text = "A card", style = "caption" } },
      ui.round_button { "Pause", icon = "pause", onClick = sets_volume(4) } },
    ui.row { ui.button { "Locked", text = "Locked", enabled = false, onClick = sets_volume(0) }, ui.button { "Again", text = "Again", onClick = sets_volume(5) },
      ui.button { "Next", text = "Next", style = "primary", onClick = sets_volume(6) } },
  }),
})
