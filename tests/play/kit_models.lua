-- playtest: --empty
-- Draws the shared models into the folder arg[1]: the flying and walking robots, the rings fresh and flown through,
-- a strip of the duels' win and loss, and the athletics infield with the field events' roots. It checks that the
-- results keep their feet planted and that every place the field events look up is there.
local folder = arg[1] or "kit_models"

instantiate{ name = "Screen", components = { { type = "ScreenManager" } } }
local camera = instantiate{ name = "Camera", components = { { type = "Camera", m_FieldOfView = 30 } } }
local PITCH = 12

local function look(position, rotation, fov)
  place(camera, { position = position, rotation = rotation })
  set_fields(camera, "Camera", { m_FieldOfView = fov or 30, m_Orthographic = false })
end

-- The props stand on the showground's track, seen from a little above ----------------------------------------------

local ground = instantiate("Venues/Showground")
local stage

local function new_stage()
  if stage then destroy(stage) end
  step()
  stage = instantiate{ name = "Stage", position = { 5, 0, 0 }, rotation = { 0, 90, 0 } }
end

local placed = 0

--- Each gets a name of its own, so that its path finds it and no other.
local function put(address, position, yaw)
  placed = placed + 1
  return instantiate(address,
    { parent = stage, name = "Model" .. placed, position = position, rotation = { 0, yaw or 180, 0 } })
end

--- A camera `distance` before the stage's middle at height `height`, looking back at it.
local function frame(distance, height, fov)
  look({ 5 - distance, height + distance * math.tan(math.rad(PITCH)), 0 }, { PITCH, 90, 0 }, fov)
end

new_stage()
local TRUNDLOR_BMX = "Prefabs/Characters/Animators/Cycbmn/cycbmn_trundlor_animation"
put("Prefabs/Objects/o_flitvane", { -0.13, 0.15, 0.1 }, 200)
put("Prefabs/Objects/o_flitvane", { 0, 0.19, 0.16 }, 110)
put("Prefabs/Objects/o_flitvane_s_cycbmn", { 0.13, 0.13, 0.1 }, 160)
local marching = put("Prefabs/Characters/chr_trundlor_l", { -0.15, 0, -0.2 }, 150)
animate(marching, { state = "March", time = 0.3 })
local standing = put("Prefabs/Characters/chr_trundlor_m", { 0, 0, -0.12 }, 180)
animate(standing, { controller = TRUNDLOR_BMX, state = "gvk_rugrun_khn_00_00_loop", time = 0.2 })
local jogging = put("Prefabs/Characters/chr_trundlor_s_cycbmn", { 0.15, 0, -0.2 }, 110)
animate(jogging, { controller = TRUNDLOR_BMX, state = "gvk_rugrun_jgb_00_00_loop", time = 0.4 })
step(20)
frame(1.7, 0.08, 30)
screenshot(folder .. "/robots.png")
print(("robots: %d draws, %d triangles"):format(stats().draws, stats().triangles))

new_stage()
local RINGS = { "o_athjan_ring_s", "o_athjan_ring", "o_athjan_ring_m", "o_athjan_special_ring", "o_athljn_ring",
  "o_athljn_ring", "o_athljn_ring" }
for index, name in ipairs(RINGS) do
  local column, row = (index - 1) % 3, (index - 1) // 3
  local ring = put("Prefabs/Objects/" .. name, { -0.28 + column * 0.28 + (row == 2 and 0.28 or 0), 0.86 - row * 0.29, 0 }, 200)
  if index > 5 then set_shader_value(ring, "_AlphaLevel", index == 6 and 0.5 or 1) end
end
for index, name in ipairs{ "o_ring", "o_ring_m", "o_cycbmn_special_ring" } do
  put("Prefabs/Objects/" .. name, { -0.5 + index * 0.25, 0, -0.4 }, 200)
end
step(30)
frame(2.9, 0.4, 34)
screenshot(folder .. "/rings.png")
print(("rings: %d draws, %d triangles"):format(stats().draws, stats().triangles))

-- The duels' win and loss: each row a clip, from its start to its end ---------------------------------------------

local RESULTS = { "tav_badsin_win_00_00", "tav_badsin_win_00_01_loop", "tav_badsin_los_00_00", "tav_badsin_los_00_01_loop" }
local SHEET_WIDTH, SHEET_PITCH = 0.72, 17
local row_depth = SHEET_WIDTH * 1334 / 750 / (#RESULTS + 0.2) / math.sin(math.rad(SHEET_PITCH))
new_stage()
for row, state in ipairs(RESULTS) do
  for column = 1, 6 do
    local figure = put("Prefabs/Characters/chr_tavrin_l", { (column - 3.5) * SHEET_WIDTH / 6, 0, (2.5 - row) * row_depth }, 160)
    animate(figure, { state = state, time = (column - 1) / 6 + 0.04, speed = 0 })
  end
end
step(2)
set_fields(camera, "Camera", { m_Orthographic = true, m_OrthographicSize = SHEET_WIDTH * 1334 / 750 / 2 })
place(camera, { position = { 5 - 2.5 * math.cos(math.rad(SHEET_PITCH)), 0.07 + 2.5 * math.sin(math.rad(SHEET_PITCH)), 0 },
  rotation = { SHEET_PITCH, 90, 0 } })
screenshot(folder .. "/results.png")

--- Planted feet do not slide: the right toe stays where it stood at `still` of the clip's length (seconds).
new_stage()
local figure = put("Prefabs/Characters/chr_tavrin_l", { 0, 0, 0 }, 0)
local function toe_at(state, seconds)
  animate(figure, { state = state, time = 0, speed = 0 })
  local length = node(figure).state_length
  animate(figure, { state = state, time = seconds / length, speed = 0 })
  return node(figure .. "/bone_root/RotCenter/Hips/RightUpLeg/RightLeg/RightFoot/RightToeBase").position
end
local PLANTED = {
  tav_badsin_win_00_00 = { 0, 0.1, 0.55, 0.8, 1.0, 1.3 }, tav_badsin_win_00_01_loop = { 0, 0.3, 0.6, 0.9 },
  tav_badsin_los_00_00 = { 0, 0.3, 0.7, 1.0, 1.4 }, tav_badsin_los_00_01_loop = { 0, 0.8, 1.6, 2.3 },
}
for state, times in pairs(PLANTED) do
  local first = toe_at(state, times[1])
  for _, seconds in ipairs(times) do
    local toe = toe_at(state, seconds)
    assert(math.abs(toe.y - first.y) < 0.001 and math.abs(toe.x - first.x) < 0.001 and math.abs(toe.z - first.z) < 0.001,
      ("%s: the right foot moves at %.2f s"):format(state, seconds))
  end
end
assert(node(figure .. "/bone_root/RotCenter/Hips/RightUpLeg/RightLeg/RightFoot/RightToeBase").position.y < 0.003,
  "the leap lands on the ground")
--- The walking robot's planted foot goes back as fast as the documented pace, so that it does not slide.
local robot = put("Prefabs/Characters/chr_trundlor_l", { 0, 0, 0 }, 0)
local TOE = robot .. "/bone_root/RotCenter/Hips/RightUpLeg/RightLeg/RightFoot/RightToeBase"
local PACES = { { nil, "March", 0.117 }, { nil, "March", 0.208, 1 }, { TRUNDLOR_BMX, "gvk_rugrun_jgb_00_00_loop", 0.52 } }
for _, pace in ipairs(PACES) do
  local controller, state, speed, hurry = table.unpack(pace)
  animate(robot, { controller = controller or "Prefabs/Characters/Animators/QuestLineDefense/Enemies/trundlor_animation",
    state = state, time = 0, speed = 0, floats = { MovingSpeedRatio = hurry or 0 } })
  local function toe_after(ticks)
    animate(robot, { state = state, time = ticks / 60 / node(robot).state_length, speed = 0 })
    local toe = node(TOE).position
    assert(math.abs(toe.y) < 0.0015, state .. ": the foot is off the ground")
    return toe.x + speed * ticks / 60
  end
  assert(math.abs(toe_after(3) - toe_after(0)) < 0.002, ("%s at %.3f: the foot slides"):format(state, speed))
end
destroy(stage)
stage = nil
destroy(ground)

-- The athletics infield and the field events' roots ----------------------------------------------------------------

step()
instantiate("Scenes/StadiumQZA_athhun01")
local ROOTS = {
  athljn = { "SetPoints/AthljnStart01", "SetPoints/JumpStart01", "SetPoints/JumpEnd01", "SetPoints/SandStart01",
    "SetPoints/SandEnd01", "SetPoints/SetResult01", "t_qza_sand/t_athtjn_sand", "t_qza_sand/t_sand_01",
    "t_qza_sand/t_sand_02", "o_allcmn_nibbit_b_athljn" },
  athjan = { "StartPosition", "LineCenter", "LineJump", "MeasureRoot", "Walls/Wall60", "Walls/Wall90" },
  athdin = { "StartPosition", "LineRoot", "HammerLimit01", "HammerLimit02", "Cage/CagePanel1" },
}
local roots = {}
for sport, names in pairs(ROOTS) do
  roots[sport] = instantiate(("Prefabs/Stadium/StadiumRoot_%s01"):format(sport))
  for _, name in ipairs(names) do assert(node(roots[sport] .. "/" .. name), sport .. " has no " .. name) end
end
local function at(sport, name) return node(roots[sport] .. "/" .. name).position end
local jump = { at("athljn", "SetPoints/AthljnStart01"), at("athljn", "SetPoints/JumpStart01"),
  at("athljn", "SetPoints/JumpEnd01"), at("athljn", "SetPoints/SandStart01"), at("athljn", "SetPoints/SandEnd01") }
for i = 2, #jump do assert(jump[i - 1].x <= jump[i].x, "the long jump's marks run towards +x") end

-- A dent in the sand, a robot and a ring over the pit, and the javelin's walls tinted as the event tints them.
set_shader_value(roots.athljn .. "/t_qza_sand", "_MarkPosition", 0.45)
set_shader_value(roots.athljn .. "/t_qza_sand", "_MarkSize", 0.07)
set_shader_value(roots.athljn .. "/t_qza_sand", "_DeformLevel", 1)
instantiate("Prefabs/Objects/o_flitvane", { position = { jump[4].x + 0.35, 0.3, jump[4].z }, rotation = { 0, 270, 0 } })
instantiate("Prefabs/Objects/o_athljn_ring", { position = { jump[4].x + 0.05, 0.26, jump[4].z }, rotation = { 0, 90, 0 } })
for i, color in ipairs{ { 0.08, 0.72, 0.65, 1 }, { 1, 0.69, 0.13, 1 }, { 1, 0.35, 0.31, 1 }, { 0.42, 0.25, 0.63, 1 } } do
  set_shader_value(roots.athjan .. "/Walls/Wall" .. (50 + i * 10), "_MaterialColor", color)
end
step(10)

local VIEWS = {
  { "infield", { 12.6, 6.4, 0 }, { 34, 270, 0 }, 52 },
  { "long_jump", { jump[3].x - 1.2, 0.26, jump[3].z + 0.42 }, { 9, 109, 0 }, 36 },
  { "javelin", { 8.7, 1.0, 0.45 }, { 13, 266, 0 }, 45 },
  { "hammer", { -7.35, 0.55, -0.62 }, { 14, 60, 0 }, 46 },
}
for _, view in ipairs(VIEWS) do
  look(table.unpack(view, 2))
  step()
  screenshot(("%s/%s.png"):format(folder, view[1]))
  print(("%s: %d draws, %d triangles"):format(view[1], stats().draws, stats().triangles))
end
