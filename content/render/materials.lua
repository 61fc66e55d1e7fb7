-- The materials that everything shares, and the lists that compile their shaders ahead of use.
local materials = require "lib.materials"

local crowd = materials.unlit{ two_sided = true, wave = { size = 0.011, speed = 1.5 }, vertex = [[
  vec3 toViewer = normalize(vec3(-uForward.x, 0.0, -uForward.z) * mat3(uModel) + 1e-6);
  position += vec3(-toViewer.z, 0.0, toViewer.x) * uv.x + toViewer * uv.y;
]] }

--- Lays a stored picture over the new one, as strongly as "_RateRatio" says.
local function echo(strength)
  return materials.post{ blend = "Alpha", color = { 1, 1, 1, strength }, _RateRatio = 0 }
end

local assets = {
  ["Materials/Toon"] = materials.toon(),
  ["Materials/Tin"] = materials.toon{ gloss = 0.5 },
  ["Materials/Unlit"] = materials.unlit(),
  ["Materials/Translucent"] = materials.unlit{ blend = "Alpha", two_sided = true },
  ["Materials/Particle"] = materials.particle(),
  ["Materials/Glow"] = materials.particle{ blend = "Additive" },
  -- A sign of the play that must stay in view over whatever stands before it, such as the timing ring round a ball
  -- held beside a player's head.
  ["Materials/ParticleOnTop"] = materials.particle{ on_top = true },
  -- A streak's band and its bright core: two lines along a ribbon's edges with the middle clear, so that a streak
  -- from an athlete's back passes beside his arms and legs, seen from behind, and over and under his middle from
  -- the side, and leaves him to be seen either way.
  ["Materials/Streak"] = materials.particle{ fragment = "float side = abs(uv.y * 2.0 - 1.0); "
    .. "color.a *= smoothstep(0.45, 0.62, side) * (1.0 - smoothstep(0.88, 1.0, side));" },
  ["Materials/StreakCore"] = materials.particle{ fragment = "float side = abs(uv.y * 2.0 - 1.0); "
    .. "color.a *= 1.0 - smoothstep(0.04, 0.11, abs(side - 0.78));" },
  ["Materials/Dashes"] = materials.particle{ scroll = { -1.5, 0 }, fragment = "color.a *= step(fract(uv.x), 0.6);" },
  ["Materials/Scenery"] = materials.toon{ outline = 0.004 },
  ["Materials/Town"] = materials.toon{ outline = 0.012 },
  ["Materials/Cloth"] = materials.unlit{ wave = { size = 0.018, speed = 0.9 } },
  -- What fades as the camera comes near it (the component NearCameraFade sets "_Opacity"): props of a venue, and a
  -- ball that may pass before the lens.
  ["Materials/SceneryFading"] = materials.toon{ outline = 0.004, blend = "Alpha", _Opacity = 1 },
  ["Materials/ClothFading"] = materials.unlit{ wave = { size = 0.018, speed = 0.9 }, blend = "Alpha", _Opacity = 1 },
  ["Materials/ToonFading"] = materials.toon{ blend = "Alpha", _Opacity = 1 },
  ["Materials/Crowd"] = crowd,
  ["Materials/Cloud"] = materials.unlit{ fog = false },
  ["Materials/Sea"] = materials.water{ color = "#45B5DF", ripple = 3 },
  ["Materials/Water"] = materials.water{ color = "#45B5DF", ripple = 0.25 },
  ["Materials/BigScreen"] = materials.unlit{ source = "_GrabTexBigScreen", texture = "Textures/BigScreen" },
  ["Materials/Blur"] = echo(0.6),
  ["Materials/CrossFade"] = echo(1),
}

local function shader_list(...)
  local collections = {}
  for i, names in ipairs{ ... } do
    collections[i] = { type = "ShaderVariantCollection", m_Materials = {} }
    for k, name in ipairs(names) do collections[i].m_Materials[k] = "Materials/" .. name end
  end
  return { type = "ShaderVariantCollectionList", m_ShaderVariantCollections = collections }
end

-- A collection compiles what the quality in force needs, so the three levels share a list; so do the events, whose
-- grounds are built from one kit.
local LIST = "Shader/BundleShaderCacheList"
assets["Shader/Common"] = shader_list({ "Toon", "Tin" }, { "Unlit", "Translucent" }, { "Particle", "Glow", "ParticleOnTop", "Streak", "StreakCore" })
assets["Shader/Venue"] = shader_list{ "Scenery", "Cloth", "Crowd", "Cloud", "Sea", "SceneryFading", "ClothFading",
  "ToonFading" }
for _, level in ipairs{ "Low", "Mid", "High" } do
  assets[LIST .. "Common" .. level] = { type = "Alias", target = "Shader/Common" }
  for _, event in ipairs{ "", "Ath10n", "Athhun", "Athljn", "Athjan", "Athdin", "Arcinn", "Shotrn", "Aqudvn", "Gymtrn",
    "Cycbmn", "Spocln", "Badsin", "Tabsin", "Fenein", "Karinn", "QuestLineDefense01", "QuestLineDefense02",
    "QuestJumpHopper01", "QuestJumpHopper02", "QuestCraneGame01" } do
    assets[LIST .. event .. level] = { type = "Alias", target = "Shader/Venue" }
  end
end

return assets
