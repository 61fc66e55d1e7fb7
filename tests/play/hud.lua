-- playtest: --empty
-- Shows every element of the HUD in the athletics stadium, and checks that its texts fit and that it blocks no touch.
-- Given a folder, it also takes pictures of them and of the effects.
local folder = arg[1]
local ENGLISH, PARTS = 2, "Prefabs/UI/Sports/Parts/"

instantiate "Gallery/Services"
show_common_ui("Setup", ENGLISH)
wait_for(is_common_ui_shown, 20, "the UI's services")
instantiate "Scenes/StadiumQZA_athhun01"
local camera = instantiate { name = "Eye", position = { -0.4, 0.3, 3.2 }, rotation = { 6, 30, 0 },
  components = { { type = "Camera", m_FieldOfView = 52, m_CullingMask = { "Default" } } } }

local shown = {}

local function show(address, value, placement)
  local path = instantiate(address, placement or { parent = "UI/ForeGround" })
  shown[#shown + 1] = path
  step()
  fill_hud(path, value or 1)
  return path
end

local function look(name, takes_touches, seconds)
  wait(seconds or 0.3)
  local entries = ui()
  assert(#entries > 0, name .. " shows nothing")
  for _, entry in ipairs(entries) do
    assert(not entry.overflow, entry.path .. " does not fit")
    assert(not (entry.text or ""):find("▽"), entry.path .. " has no text")
    assert(takes_touches or not entry.clickable, entry.path .. " takes touches")
  end
  if folder then screenshot(("%s/%s.png"):format(folder, name)) end
  for _, path in ipairs(shown) do destroy(path) end
  shown = {}
  step()
end

for _, address in ipairs(addresses(PARTS .. "UISportsAnnounce")) do
  local kind = address:match("Announce(.+)")
  if kind then
    show(address)
    look("announce_" .. kind)
  end
end

for special = 0, 1 do
  local guides = show(PARTS .. "UISportsInput", special)
  for index, name in ipairs(node(guides).children) do
    place(guides .. "/" .. name, { active = true, position = { (index - 1) % 3 * 210 - 210, 290 - (index - 1) // 3 * 270, 0 } })
  end
  look("guides_" .. special)
end

show("Prefabs/UI/Sports/Layout/UILayoutAthhun")
place(show(PARTS .. "UISportsInput", 0) .. "/UISportsInputNaviRepeatedTap", { active = true })
show(PARTS .. "UISportsButtonPause")
call(show(PARTS .. "UISportsAthhunSpeedMeter", 0, {}), "SetSpeedRate", 0.73)
look("race", true, 2.4)

for _, sample in ipairs {
  { "counters", "Gallery/HudCounters" },
  { "records", "Gallery/HudRecords" },
  { "buttons", "Gallery/HudButtons", window = true, seconds = 0.6 },
  { "challenger", PARTS .. "UISportsChallengerInfo", seconds = 0.6 },
  { "chain", PARTS .. "UISportsConsecutiveBattleInfo", seconds = 0.6 },
  { "boss", "Prefabs/UI/Sports/BossIntroduction/UIBossIntroduction", seconds = 1 },
  { "pause", PARTS .. "UISportsWindowPause", window = true },
  { "relief", PARTS .. "UISportsWindowRelief", value = 1200, window = true },
  { "too_few_tp", PARTS .. "UISportsWindowCheckTP", value = 299, window = true },
} do
  show(sample[2], sample.value)
  look(sample[1], sample.window, sample.seconds)
end

if not folder then return end

local COLUMNS, ROWS = 6, 10
local effects = {}
for _, address in ipairs(addresses("Prefabs/Effects/ef_")) do
  if not address:find("ef_ui_") then effects[#effects + 1] = address end
end
place(camera, { position = { 0, 4.2, -4.2 }, rotation = { 45, 0, 0 } })
set_fields(camera, "Camera", { m_Orthographic = true, m_OrthographicSize = 1.4 })
for first = 1, #effects, COLUMNS * ROWS do
  local page = instantiate { name = "Effects" }
  for index = 0, math.min(COLUMNS * ROWS - 1, #effects - first) do
    instantiate(effects[first + index], { parent = page, position = { (index % COLUMNS - 2.5) * 0.26, 0.15, (4 - index // COLUMNS) * 0.38 } })
  end
  step(12)
  screenshot(("%s/effects_%03d.png"):format(folder, first))
  destroy(page)
end
