-- The cameras of the 3D world, and the presets that say how well they draw.
local materials = require "lib.materials"
local C = require("lib.theme").color

local function camera(fields)
  fields.type = "Camera"
  return fields
end

local function world_layers(...) return { except = { "UI", "ResultView", "BigScreenCopy", "TouchEffect", ... } } end

local grades = {}
for sport = 1, 20 do grades[sport] = "Materials/ResultView" end

local main = { name = "MainCamera", tag = "MainCamera", position = { 0, 0.2, -1 },
  components = {
    camera{ m_CullingMask = world_layers() },
    { type = "FlareLayer" },
    { type = "MainCamera" },
    { type = "PostEffectOrganizer" },
    { type = "BlurControl", m_Shader = "Materials/Blur" },
    { type = "CrossFadeControl", m_Shader = "Materials/CrossFade" },
  },
  children = { { name = "GrabCamera", components = {
    camera{ enabled = false, m_Depth = -1, m_CullingMask = { "Underwater" }, m_ClearMode = "Color", m_BackgroundColor = "#8FDDF2" },
    { type = "GrabObjectCamera", m_ParentCamera = "MainCamera", m_GrabCamera = "." },
  } } },
}

local big_screen = { name = "BigScreenCamera", tag = "RenderCamera", position = { 0, 0.6, -2 },
  components = {
    camera{ enabled = false, m_Depth = 1 },
    { type = "BigScreenCamera", m_CopyTarget = "Copy", m_DistortionMaterialOrigin = "Materials/BigScreenCopy",
      m_ImageTexturePath = "Textures/BigScreen" },
  },
  children = { { name = "Copy", layer = "BigScreenCopy", components = { { type = "MeshRenderer", m_CastShadows = false } } } },
}

local result_view = { name = "ResultViewCamera",
  components = {
    camera{ m_Depth = 2, m_Orthographic = true, m_ClearMode = "Nothing", m_CullingMask = { "ResultView" } },
    { type = "AppResultViewCamera", m_DistortionRenderer = "Screen", m_DistortionMaterialDefault = "Materials/ResultView",
      m_PostEffectMaterials = grades },
  },
  children = { { name = "Screen", layer = "ResultView", components = { { type = "MeshRenderer", m_CastShadows = false } } } },
}

local DEFAULT_PRESET = {
  type = "DefaultPerformanceSettingsDataModel",
  m_High = {
    m_WorldResolutionRatio = 1, m_AntiAliasing = "x4", m_Shadows = "SoftAndHardNormal", m_ShadowResolution = "VeryHigh",
    m_ShadowProjection = "StableFit", m_ShadowDistance = 3,
  },
  m_Mid = {
    m_WorldResolutionRatio = 0.852, m_AntiAliasing = "None", m_EdgeFilter = true, m_Shadows = "HardNormal", m_ShadowResolution = "High",
    m_ShadowProjection = "StableFit", m_ShadowDistance = 1.4, m_AnisotropicTextures = "Off", m_BlendWeights = 2, m_CharaModelQuality = "M",
    m_BigScreenResolutionRatio = 0.4, m_AllowSoftParticle = false,
  },
  m_Low = {
    m_WorldResolutionRatio = 0.852, m_AntiAliasing = "None", m_Shadows = "Circle", m_PixelLightCount = 0,
    m_TextureQuality = "Half", m_AnisotropicTextures = "Off", m_BlendWeights = 2, m_CharaModelQuality = "S",
    m_BigScreenResolutionRatio = 0.25, m_WaterQuality = "Low", m_FrameRateLimit = "Low", m_AllowBlur = false,
    m_AllowLensFlare = false, m_AllowSoftParticle = false, m_AllowMob = false, m_AllowNeck = false,
    m_AllowAllEffect = false, m_AllowAllShadowmap = false,
  },
}

--- The preset of an event that is watched from afar: its shadows reach further.
local function far_shadows(event, distance)
  local function level(scale) return { m_Override_ShadowDistance = true, m_ShadowDistance = distance * scale } end
  return { m_Type = event, m_Data = {
    type = "PerformanceSettingsDataModel", m_Override_High = true, m_High = level(1.3), m_Override_Mid = true, m_Mid = level(1),
  } }
end

local big_screen_copy = materials.post{ _OffsetV = 1,
  fragment = "color.rgb = texture(_Tex, vec2(uv.x, 0.5 + (uv.y - 0.5) * _OffsetV)).rgb;" }

local EMBLEM = [[
<svg xmlns="http://www.w3.org/2000/svg" width="256" height="192" viewBox="0 0 256 192">
  <rect width="256" height="192" fill="%s"/>
  <g fill="%s" stroke="%s" stroke-width="6" stroke-linejoin="round">
    <rect x="116" y="70" width="24" height="96" rx="8"/>
    <circle cx="92" cy="66" r="36"/><circle cx="164" cy="66" r="36"/>
    <g fill="%s"><circle cx="92" cy="66" r="13"/><circle cx="164" cy="66" r="13"/></g>
  </g>
</svg>]]

return {
  ["Prefabs/World/Cameras"] = { type = "Template", root = { name = "Cameras", children = { main, big_screen, result_view } } },
  ["Materials/ResultView"] = materials.post{ source = "_GrabTexResultView", _Saturation = 0, _GammaValue = 0, _color = "#FFFFFF" },
  ["Materials/BigScreenCopy"] = big_screen_copy,
  ["Textures/BigScreen"] = { type = "Texture", svg = EMBLEM:format(C.plum, C.brass, C.ink, C.plum) },
  ["Performance/PerformanceSettingsList"] = { type = "PerformanceSettingsListDataModel", List = {
    { m_Type = "Default", m_Data = DEFAULT_PRESET },
    far_shadows("Badsin", 3), far_shadows("Cycbmn", 3), far_shadows("QuestLineDefense01", 4), far_shadows("QuestLineDefense02", 4),
  } },
}
