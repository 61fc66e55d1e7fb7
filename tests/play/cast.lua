-- playtest: --empty
-- Draws the whole cast, the outfits, the faces and a strip of poses of each shared motion into the folder arg[1], and
-- checks that planted feet do not slide and that each member's three sizes share their nodes but not their cost.
local folder = arg[1] or "cast"

local CAST = { "tavrin", "corvy", "brugo", "lisse", "jexon", "dastro", "korrin", "yselle", "stelvix", "harlo",
  "tessaly",
  "tazzle", "ostrel", "gravon", "glimbo", "squonk", "wendle", "nibbit", "tovvit", "oddrin", "vorlune", "quenth",
    "pimbo",
  "mordax" }
local FACES = { "tav_nml1_khn_loop_face", "tav_fit1_khn_loop_face", "tav_lau1_khn_loop_face", "tav_ang1_khn_loop_face",
  "tav_sad1_khn_loop_face", "tav_tir2_khn_loop_face", "tav_dmg2_st_face" }
local MOTIONS = {
  gaits = { "wlk_00_00_loop", "run_00_00_loop", "run_01_00_loop", "jmp_00_00", "jmp_00_01_loop", "lnd_00_00",
    "dmg_00_00" },
  feelings = { "khn_00_00_loop", "win_00_00", "win_00_01_loop", "los_00_00", "los_00_01_loop", "wav_00_00_loop" },
}
local REFEREE = { "gli_allcmn_khn_01_00_loop", "gli_jdgcmn_khn_upRflag_00", "gli_jdgcmn_khn_upLflag_00" }
local GAIT_SPEEDS = { wlk_00_00_loop = 0.09, run_00_00_loop = 0.4, run_01_00_loop = 0.8 }
local FACING, HALF_TURNED, SIDE_ON, AWAY = 180, 155, 100, 25
local PITCH = 17

instantiate("Venues/Showground")
local camera = instantiate{ name = "Camera", components = { { type = "Camera", m_Orthographic = true } } }
local stage, placed

--- An empty stage on the track, `width` units across the picture and seen from a little above.
local function set_stage(width)
  if stage then destroy(stage) end
  step()
  stage, placed = instantiate{ name = "Stage", position = { 5, 0, 0 }, rotation = { 0, 90, 0 } }, 0
  place(camera, { position = { 5 - 2.5 * math.cos(math.rad(PITCH)), 0.07 + 2.5 * math.sin(math.rad(PITCH)), 0 },
    rotation = { PITCH, 90, 0 } })
  set_fields(camera, "Camera", { m_OrthographicSize = width * 1334 / 750 / 2 })
end

local function put(model, x, z, yaw)
  placed = placed + 1
  return instantiate("Prefabs/Characters/chr_" .. model,
    { parent = stage, name = "Figure" .. placed, position = { x, 0, z }, rotation = { 0, yaw, 0 } })
end

--- Fills the picture with a grid, by calling `fill(index, x, z)` for each cell from the top left, and saves it.
local function sheet(name, columns, rows, width, fill)
  set_stage(width)
  local depth = width * 1334 / 750 / (rows + 0.2) / math.sin(math.rad(PITCH))
  for index = 1, columns * rows do
    fill(index, ((index - 1) % columns - (columns - 1) / 2) * width / columns,
      ((rows - 1) / 2 - (index - 1) // columns) * depth)
  end
  step(2)
  screenshot(folder .. "/" .. name .. ".png")
end

for name, yaw in pairs{ cast = HALF_TURNED, cast_from_behind = AWAY } do
  sheet(name, 4, 6, 0.66, function(index, x, z) put(CAST[index] .. "_m", x, z, yaw) end)
end

local function hand_flag(referee, side, color)
  local hand = ("%s/bone_root/RotCenter/Hips/Spine/Spine1/?Arm/?ForeArm/?Hand/?HandItem"):format(referee)
    :gsub("%?", side)
  instantiate("Prefabs/Items/itm_glimbo_flag_" .. color, { parent = hand })
end

sheet("outfits", 4, 4, 0.48, function(index, x, z)
  local outfit = ({ "_l_swim", "_l_fencing", "_l_dirt" })[(index + 3) // 4]
  if outfit then
    return put(({ "tavrin", "brugo", "lisse", "dastro" })[(index - 1) % 4 + 1] .. outfit, x, z, HALF_TURNED)
  end
  if index == 13 then return put("tavrin_l_spform", x, z, FACING) end
  local referee = put("glimbo_l", x, z, FACING)
  hand_flag(referee, "Left", "red")
  hand_flag(referee, "Right", "white")
  animate(referee, { state = REFEREE[index - 13], time = 1 })
end)

sheet("faces", 3, 3, 0.3, function(index, x, z)
  if FACES[index] then animate(put("tavrin_l", x, z, FACING), { state = FACES[index], layer = 1 }) end
end)

for name, states in pairs(MOTIONS) do
  sheet(name, 6, #states, 0.72, function(index, x, z)
    local figure = put("tavrin_l", x, z, name == "gaits" and SIDE_ON or HALF_TURNED)
    animate(figure, { state = "tav_allcmn_" .. states[(index + 5) // 6], time = (index - 1) % 6 / 6 + 0.08, speed = 0 })
  end)
end

set_stage(1)
set_fields(camera, "Camera", { m_Orthographic = false, m_FieldOfView = 42 })
place(camera, { position = { 5.55, 0.24, -0.62 }, rotation = { 9, -40, 0 } })
for lane, name in ipairs{ "korrin", "brugo", "tavrin", "dastro" } do
  local figure = put(name .. "_m", lane * 0.125 - 0.31, ({ -0.05, -0.12, 0.1, 0.08 })[lane], 0)
  animate(figure, { state = lane == 3 and "tav_allcmn_run_01_00_loop" or "tav_allcmn_run_00_00_loop",
    time = lane * 0.4 })
  animate(figure, { state = FACES[2], layer = 1 })
end
step(10)
local tick_ms = stats().tick_ms
screenshot(folder .. "/race.png")
print(("four runners: %d draws, %d triangles, %.3f ms a tick"):format(stats().draws, stats().triangles, tick_ms))

set_stage(1)
local runner = put("tavrin_l", 0, 0, 0)
local legs = inspect("Animator", runner).m_MotionScale
for state, speed in pairs(GAIT_SPEEDS) do
  animate(runner, { state = "tav_allcmn_" .. state })
  local function toe_after(ticks)
    animate(runner, { state = node(runner).state, time = ticks / 60 / node(runner).state_length })
    local toe = node("RightToeBase").position
    assert(math.abs(toe.y) < 0.001, state .. ": the foot is off the ground")
    return toe.x + speed * legs * ticks / 60
  end
  assert(math.abs(toe_after(3) - toe_after(0)) < 0.002, state .. ": the foot slides")
end

-- The smaller models of each member keep every node of the large one, so that motions, spring bones and hit volumes
-- work the same at any quality, and each draws fewer triangles than the size above it.
local function nodes_below(path, prefix, into)
  into = into or {}
  for _, child in ipairs(node(path).children) do
    into[#into + 1] = prefix .. child
    nodes_below(path .. "/" .. child, prefix .. child .. "/", into)
  end
  return into
end

set_stage(1)
draw_frame(375, 667)
local bare = stats().triangles
for _, model in ipairs(CAST) do
  local sizes = {}
  for _, size in ipairs{ "l", "m", "s" } do
    local fencer = model == "dastro"
    local figure = put(model .. "_" .. size .. (fencer and "_fencing" or ""), 0, 0, FACING)
    step()
    draw_frame(375, 667)
    sizes[size] = { nodes = table.concat(nodes_below(figure, ""), " "), triangles = stats().triangles - bare }
    assert(not fencer or inspect("FeneinHitBox", figure .. "/Capsule"), model .. "_" .. size .. ": no foil's target")
    destroy(figure)
  end
  for _, size in ipairs{ "m", "s" } do
    assert(sizes[size].nodes == sizes.l.nodes, model .. "_" .. size .. ": not the nodes of the large model")
  end
  assert(sizes.s.triangles < sizes.m.triangles and sizes.m.triangles < sizes.l.triangles,
    ("%s: %d, %d and %d triangles at S, M and L"):format(model, sizes.s.triangles, sizes.m.triangles,
      sizes.l.triangles))
end
