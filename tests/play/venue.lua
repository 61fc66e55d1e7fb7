-- playtest: --empty
-- Draws a race in a venue at each quality level, and every base effect, into the folder arg[1]. It holds the frame
-- to its budget of draws and triangles, and prints the times.
local folder = arg[1] or "venue"
local MAX_DRAWS, MAX_TRIANGLES = 150, 80000

instantiate{ name = "Screen", components = { { type = "ScreenManager" } } }
instantiate{ name = "WorldRoot",
  components = { { type = "WorldRoot", m_MainCamera = "MainCamera", m_ResultViewCamera = "ResultViewCamera" } },
  children = { { name = "Cameras", template = "Prefabs/World/Cameras" } } }
instantiate("Venues/Showground")

local function look(position, rotation, fov)
  place("MainCamera", { position = position, rotation = rotation })
  set_fields("MainCamera", "Camera", { m_FieldOfView = fov })
end

local function median(count, measure)
  local values = {}
  for i = 1, count do values[i] = measure() end
  table.sort(values)
  return values[count // 2 + 1]
end

local race = instantiate{ name = "Race", position = { 1, 0, 0 } }
for lane, name in ipairs{ "dastro", "tavrin", "brugo", "korrin" } do
  local runner = instantiate("Prefabs/Characters/chr_" .. name .. "_m", { parent = race,
    position = { ({ -0.02, 0.1, -0.1, 0.08 })[lane], 0, lane * 0.122 - 0.305 }, rotation = { 0, 90, 0 } })
  animate(runner, { state = "tav_allcmn_run_00_00_loop", time = lane * 0.4 })
  instantiate("Effects/dust", { parent = runner })
end
wait(0.5)
print(("undrawn tick: %.3f ms"):format(median(60, function() step() return stats().tick_ms end)))

local VIEWS = {
  { "side", { 1.42, 0.3, -0.68 }, { 10, -30, 0 }, 48 },
  { "behind", { 0.1, 0.26, -0.05 }, { 7, 88, 0 }, 45 },
}
for _, level in ipairs{ "Low", "Mid", "High" } do
  quality(level)
  for _, view in ipairs(VIEWS) do
    look(table.unpack(view, 2))
    screenshot(("%s/%s_%s.png"):format(folder, view[1], level:lower()))
    local milliseconds = median(15, function() step() return draw_frame(450, 800) end)
    local frame = stats()
    print(("%s, %s: %d draws, %d triangles, %.1f ms at 450 x 800"):format(level, view[1], frame.draws, frame.triangles, milliseconds))
    assert(frame.draws <= MAX_DRAWS and frame.triangles <= MAX_TRIANGLES, "the frame is over its budget")
  end
end
destroy(race)

look({ 8.6, 0.9, -0.5 }, { 8, 78, 0 }, 55)
draw_frame(750, 1334)
screenshot(folder .. "/finish.png")

look({ 3.2, 1.5, 0 }, { 40, 90, 0 }, 36)
for index, address in ipairs(addresses("Effects/")) do
  instantiate(address, { position = { 5.75 - (index - 1) // 3 * 0.36, 0.05, 0.22 - (index - 1) % 3 * 0.22 }, rotation = { 0, 180, 0 } })
end
for _, moment in ipairs{ "early", "late" } do
  step(moment == "early" and 9 or 16)
  screenshot(("%s/effects_%s.png"):format(folder, moment))
end

local ribbons = instantiate{ name = "Ribbons", position = { 7.6, 0, 0 }, children = {
  { name = "Guide", components = { { type = "LineRenderer", m_Material = "Materials/Dashes", m_TileLength = 0.05, m_WorldSpace = false,
    m_Positions = { { 0, 0, 0.2 }, { 0.1, 0.16, 0.1 }, { 0.3, 0.22, 0 }, { 0.6, 0.16, -0.1 }, { 0.9, 0, -0.2 } } } } },
  { name = "Comet", components = { { type = "TrailRenderer", m_Time = 0.4, m_StartWidth = 0.03, m_EndWidth = 0, m_StartColor = "#FFB020" } } },
} }
for tick = 1, 24 do
  place(ribbons .. "/Comet", { position = { 0, 0.12 + 0.1 * math.sin(tick / 5), 0.1 * math.cos(tick / 5) } })
  step()
end
look({ 6.8, 0.3, 0 }, { 8, 90, 0 }, 40)
screenshot(folder .. "/ribbons.png")
