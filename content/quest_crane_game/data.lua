-- The crane game's data: the physics thresholds, the prizes' masses and texts, the productions, and per campaign row
-- the hosts, the opening text and three levels of layout and rule. Positions are world units on the prize field
-- (x and z within -0.3..0.3, the outlet in the corner at +x, +z); a prize's height is that of its middle.
local T = require "quest_crane_game._texts"

local assets = {}
local NS = "QuestCraneGame::DataModels::"
local DATA = "ScriptableObjects/Sequence/QuestCraneGame/"

assets[DATA .. "PhysicsData/PhysicsData"] = { type = NS .. "PhysicsData", m_BounceThreshold = 0.2, m_SleepThreshold = 0.0004 }

local prize_settings = {}
for i = 1, 6 do prize_settings[i] = { m_Mass = 1, m_NameId = T.NAMES[i], m_MessageId = T.MESSAGES[i] } end
assets[DATA .. "PrizeData/PrizeData"] = { type = NS .. "PrizeData", m_PrizeSettings = prize_settings }

-- The production camera stands behind the arcade's back wall, out of every view of the machine; its planes keep only
-- the prize, which rises half-way between them. Each prize rises a little past the camera's height, so that its face
-- stands whole above its name's card, turned a little to show that it is round; a fake rises as its genuine one does.
local targets = {}
for i, each in ipairs {
  { -0.02, { 0, 15, 0 } }, { -0.02, { 0, 15, 0 } },     -- Pellow, Spudrelle
  { -0.012, { 4, 20, 0 } }, { -0.012, { 4, 20, 0 } },   -- Squonk and its fake
  { -0.015, { 2, 12, 0 } }, { -0.015, { 2, 12, 0 } },   -- Glimbo and its fake
} do
  targets[i] = { m_Extent = each[1], m_Euler = each[2] }
end
assets[DATA .. "ProduceData/ProduceData"] = { type = NS .. "ProduceData",
  m_CameraSetting = { m_Position = { 0, 0.5, -2.0 }, m_Euler = { 0, 180, 0 }, m_Depth = 10, m_NearClipPlane = 0.2,
    m_FarClipPlane = 0.4 },
  m_TargetSettings = targets,
  m_WaitTimeSetting = { m_Theme = 3, m_Up = 1, m_Shake = 0.9, m_Open = 1.6, m_Close = 0.5 } }

-- Heights of the middles of the prizes lying on the floor.
local LIE = { Pellow = 0.03, Spudrelle = 0.035, Squonk = 0.042, SquonkFake = 0.042, Glimbo = 0.055, GlimboFake = 0.055 }
local STAND = { Stand01 = 0.05, Stand02 = 0.1, TurnTable = 0.05 }

--- { id, x, z [, on = prop height], [turn = degrees about y] }
local function prizes(list)
  local settings = {}
  for i, p in ipairs(list) do
    settings[i] = { m_Id = p[1], m_Position = { p[2], LIE[p[1]] + (p.on or 0) + 0.002, p[3] }, m_Euler = { 0, p.turn or 0, 0 } }
  end
  return settings
end
--- { id, x, z }; a turntable stands on its pillar.
local function props(list)
  local settings = {}
  for _, p in ipairs(list) do
    if p[1] == "TurnTable" then
      settings[#settings + 1] = { m_Id = "Stand11", m_Position = { p[2], 0, p[3] } }
      settings[#settings + 1] = { m_Id = "TurnTable", m_Position = { p[2], 0.03, p[3] } }
    else
      settings[#settings + 1] = { m_Id = p[1], m_Position = { p[2], 0, p[3] } }
    end
  end
  return settings
end

--- A level: { plays, needed, prizes = {...}, props = {...} }
local function level(o)
  return { m_LayoutData = { type = NS .. "LayoutData", m_PrizeSettings = prizes(o.prizes), m_PropSettings = props(o.props or {}) },
    m_RuleData = { type = NS .. "RuleData", m_PlayableCount = o[1], m_SuccessfulCount = o[2] } }
end

--- Levels from VeryEasy to Normal; the quest level 0 plays Normal.
local function variation(hosts, text, very_easy, easy, normal)
  return { type = NS .. "VariationData", m_UICharacter = hosts, m_InformationTextId = text,
    m_LevelSettings = { level(very_easy), level(easy), level(normal) } }
end

local V = DATA .. "VariationData/VariationData_"

-- The first row: Lisse's arcade. Pellows among potatoes, loose on the floor.
local ROW1 = {
  { "Pellow", 0.0, 0.0 }, { "Spudrelle", -0.12, 0.05, turn = 30 }, { "Pellow", -0.15, -0.14, turn = -20 },
  { "Spudrelle", 0.08, -0.13 }, { "Squonk", 0.12, 0.02 }, { "Spudrelle", -0.02, 0.15, turn = 70 },
}
assets[V .. "01"] = variation("Lisse", T.INFORMATION[1],
  { 8, 1, prizes = ROW1 },
  { 7, 2, prizes = ROW1 },
  { 6, 2, prizes = ROW1, props = { { "Stand01", -0.15, -0.14 } } })
-- The pellow on the stand stands higher.
assets[V .. "01"].m_LevelSettings[3].m_LayoutData.m_PrizeSettings[3].m_Position[2] = LIE.Pellow + STAND.Stand01 + 0.002

-- The second row: the pair of hosts. Squonks and Glimbos, and their fakes, some riding a turntable.
local ROW2 = {
  { "Squonk", 0.05, 0.08 }, { "SquonkFake", -0.13, 0.12 }, { "GlimboFake", 0.1, -0.12 },
  { "Glimbo", -0.16, -0.06 }, { "SquonkFake", 0.14, 0.0 }, { "Squonk", -0.02, -0.17 },
  { "GlimboFake", -0.06, 0.04 },
}
-- On the harder levels the fakes ride the turntable and each genuine prize stands beside its fake, so that only a
-- close aim takes the right one; and three of six plays must take the genuine ones.
local ROW2_TABLE = {
  { "SquonkFake", -0.09, -0.05, on = STAND.TurnTable }, { "GlimboFake", -0.01, -0.14, on = STAND.TurnTable },
  { "Squonk", 0.06, 0.1 }, { "SquonkFake", -0.035, 0.1 },
  { "Glimbo", 0.12, -0.1 }, { "GlimboFake", 0.12, -0.2 },
  { "Squonk", -0.2, 0.14 }, { "SquonkFake", -0.2, 0.045 },
  { "Glimbo", 0.0, 0.21 }, { "GlimboFake", 0.1, 0.21 },
}
assets[V .. "02"] = variation("SquonkAndGlimbo", T.INFORMATION[2],
  { 7, 2, prizes = ROW2 },
  { 6, 2, prizes = ROW2_TABLE, props = { { "TurnTable", -0.08, -0.1 } } },
  { 6, 3, prizes = ROW2_TABLE, props = { { "TurnTable", -0.08, -0.1 } } })

-- For a debug boot: one of each, and plenty of plays.
assets[V .. "00"] = variation("Lisse", T.INFORMATION[1],
  { 9, 1, prizes = ROW1 }, { 9, 1, prizes = ROW1 }, { 9, 1, prizes = ROW1 })

return assets
