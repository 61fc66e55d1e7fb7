-- The plans of each stage: by level (Normal, Dif1, Dif2, Sp) the gestures to enter while falling, and the motions
-- that the next rise plays. Scores are in thousandths of a point: a clean list of n gestures earns score x (n + 100).
-- A long tap comes only last, since lifting the finger after it would be a miss.

local A = {
  -- Motions, by the order of the game's list.
  RISE = "RISING_LOOP", SALTO = "LAYOUT_FRONT_SALTO", SALTO_SPIN = "LAYOUT_FRONT_LOOP_SPIN", TWIST_R = "LAYOUT_TWIST_R",
  TWIST_L = "LAYOUT_TWIST_L", TWIST_SPIN_R = "LAYOUT_TWIST_LOOP_R", TWIST_SPIN_L = "LAYOUT_TWIST_LOOP_L",
  PIKE_SALTO = "PIKE_FRONT_SALTO", PIKE_SPIN = "PIKE_FRONT_LOOP_SPIN", PIKE_TWIST_R = "PIKE_TWIST_R",
  PIKE_TWIST_L = "PIKE_TWIST_L", TUCK = "TUCK_LOOP", PIKE = "PIKE_LOOP", PIKE_OPEN = "PIKE_FALL",
  PIKE_SCREW_R = "PIKE_TWIST_LOOP_R", PIKE_SCREW_L = "PIKE_TWIST_LOOP_L", PIKE_ROLL_R = "PIKE_TWIST_LOOP_R_SPIN",
  PIKE_ROLL_L = "PIKE_TWIST_LOOP_L_SPIN", PIKE_PIKE = "PIKE_CONNECT_PIKE", PIKE_PIKE_R = "PIKE_CONNECT_PIKE_TWIST_R",
  PIKE_PIKE_L = "PIKE_CONNECT_PIKE_TWIST_L", PIKE_LAYOUT = "PIKE_CONNECT_LAYOUT",
  PIKE_LAYOUT_R = "PIKE_CONNECT_LAYOUT_TWIST_R", PIKE_LAYOUT_L = "PIKE_CONNECT_LAYOUT_TWIST_L",
}

--- One motion: by name, optionally held `time` seconds and turning `turn` degrees about the vertical.
local function m(motion, time, turn, speed)
  return { m_MotionName = A[motion], m_PlayTime = time or -1, m_Rotation = { 0, turn or 0, 0 }, m_MotionSpeed = speed or 1 }
end

--- A plan: `score`, its gestures and its actions (each a list of motions).
local function plan(score, inputs, actions, add)
  local list = {}
  for i, action in ipairs(actions) do list[i] = { name = ("action%02d"):format(i), m_ActionData = action } end
  return { m_Score = score, m_AddTime = add or 0, m_InputListData = { m_InputType = inputs },
    m_ActionListData = { m_ActionList = list, m_PlaySeIndex = 0 } }
end

local R, L, U, D, T, H = "FlickR", "FlickL", "FlickU", "FlickD", "Tap", "LongTap"
local UR, UL, DR, DL = "FlickUR", "FlickUL", "FlickDR", "FlickDL"

local NORMAL = {
  plan(30, { U, T, D }, { { m "SALTO" } }),
  plan(30, { R, L, T }, { { m "TWIST_R" } }),
  plan(30, { T, U, H }, { { m("TUCK", 0.9), m "PIKE_OPEN" } }),
  plan(30, { L, R, U }, { { m "TWIST_L" } }),
  plan(34, { D, U, T, R }, { { m "PIKE_SALTO" } }),
  plan(34, { T, T, L, R }, { { m("SALTO_SPIN", 1.2) } }),
}
local DIF1 = {
  plan(45, { U, R, D, L, T }, { { m "SALTO" }, { m "TWIST_R" } }),
  plan(45, { UR, DL, T, U, D }, { { m("PIKE", 0.6), m "PIKE_PIKE" } }),
  plan(45, { L, UL, R, UR, H }, { { m("TWIST_SPIN_L", 1.0, -720) } }),
  plan(48, { T, D, UR, L, R, U }, { { m "PIKE_TWIST_R" }, { m("TUCK", 0.7) } }),
  plan(48, { R, DR, D, DL, L, T }, { { m("PIKE_SPIN", 1.1), m "PIKE_LAYOUT" } }),
}
local DIF2 = {
  plan(62, { U, UR, R, DR, D, DL, L }, { { m("PIKE", 0.5), m "PIKE_PIKE_R" }, { m "SALTO" } }),
  plan(62, { T, L, UL, U, UR, R, H }, { { m("PIKE_SCREW_R", 1.0, 360) }, { m "PIKE_LAYOUT_L" } }),
  plan(62, { D, U, D, U, L, R, T }, { { m "PIKE_SALTO" }, { m("TUCK", 0.8), m "PIKE_OPEN" } }),
  plan(66, { DL, UR, DR, UL, T, D, U, R }, { { m("PIKE_ROLL_L", 1.2, -360) }, { m "PIKE_LAYOUT_R" } }),
  plan(66, { R, R, L, L, U, D, T, H }, { { m "PIKE_TWIST_L" }, { m("SALTO_SPIN", 0.9), m "TWIST_R" } }),
}
local SP = {
  plan(100, { U, UR, R, DR, D, DL, L, UL, T }, { { m("PIKE", 0.4), m "PIKE_PIKE_L" },
    { m("PIKE_ROLL_R", 1.2, 360) }, { m "PIKE_LAYOUT_R" } }, 1.5),
  plan(100, { T, U, T, D, T, L, T, R, H }, { { m("TUCK", 1.0) }, { m("TWIST_SPIN_R", 0.8, 720) }, { m "SALTO" } }, 1.5),
  plan(110, { L, R, UL, UR, DL, DR, U, D, T, H }, { { m "PIKE_SALTO" }, { m("PIKE_SCREW_L", 1.0, -360) },
    { m "PIKE_LAYOUT_L" } }, 1.5),
}

local BONUS = { U, D, L, R, T }

--- A stage gives its levels, and adds `extra` seconds to the start.
local function stage(extra, levels)
  return { type = "GymtrnPlanLevelDataModel", m_InitializeAddTime = extra, m_BonusInputList = BONUS,
    m_LevelTable = { { m_Table = levels[1] }, { m_Table = levels[2] }, { m_Table = levels[3] }, { m_Table = levels[4] } } }
end

local function scaled(plans, factor)
  local result = {}
  for i, p in ipairs(plans) do
    result[i] = { m_Score = math.floor(p.m_Score * factor + 0.5), m_AddTime = p.m_AddTime, m_InputListData = p.m_InputListData,
      m_ActionListData = p.m_ActionListData }
  end
  return result
end

local PATH = "ScriptableObjects/Parameter/Gymtrn/PlanLevelData/Stage_%02d"
local assets = {}
-- From the easiest on: less time at the start, and plans that pay a little more to match the better opponents.
for variation, o in ipairs { { 2.5, 1 }, { 1.5, 1.05 }, { 0.5, 1.1 }, { 0, 1.15 } } do
  local extra, factor = o[1], o[2]
  assets[PATH:format(variation - 1)] =
    stage(extra, { scaled(NORMAL, factor), scaled(DIF1, factor), scaled(DIF2, factor), scaled(SP, factor) })
end
return assets
