-- The cast's models in every outfit, the lead's special form, the referee's flags and the spring-bone settings.
local cast = require "lib.cast"
local make_figure = require "cast._figure"
local materials = require "lib.materials"
local model = require "cast._model"
local p = require "cast._pieces"
local rig = require "lib.rig"
local spinning_top = require "cast._spinning_top"

local MATERIAL, DIRT_MATERIAL = "Materials/Cast", "Materials/CastDirt"
local OUTFITS = { "normal", "swim", "fencing", "dirt" }
local SIZES = { "s", "m", "l" }
local SPORTS = { "Ath10n", "Ath20n", "Ath40n", "Athhun", "Athljn", "Athjan", "Athdin", "Arcinn", "Shotrn", "Aqudvn",
  "Gymtrn", "Cycbmn", "Spocln", "Badsin", "Tabsin", "Fenein", "Karinn" }

local assets = {
  [MATERIAL] = materials.toon{ outline = 0.002 },
  [DIRT_MATERIAL] = materials.toon{ outline = 0.002, _DirtLevel = 0, fragment = [[
    float splash = sin(uv.x * 12.57 + sin(uv.y * 9.0)) * sin(uv.y * 6.0 + sin(uv.x * 18.85) * 0.6);
    if (splash > 1.001 - 0.65 * _DirtLevel) color.rgb = vec3(0.45, 0.29, 0.17);]] },
  ["Prefabs/Characters/chr_tavrin_l_spform"] = spinning_top(MATERIAL),
  ["Prefabs/Characters/chr_tavrin_l_s"] = { type = "Alias", target = "Prefabs/Characters/chr_tavrin_l_spform" },
  ["Prefabs/Characters/chr_circleshadow"] = { type = "Template",
    root = { name = "chr_circleshadow", components = { { type = "BlobShadow", m_Radius = 0.036 } } } },
}

--- A fencer's body is the volume that a foil can touch.
local function body_volume(template, outfit)
  if outfit ~= "fencing" then return template end
  for _, child in ipairs(template.root.children) do
    if child.name == "Capsule" then table.insert(child.components, { type = "FeneinHitBox" }) end
  end
  return template
end

local function add_models(member)
  local function name(size, outfit)
    return "chr_" .. member.file .. "_" .. size .. (outfit == "normal" and "" or "_" .. outfit)
  end
  local controller = "Prefabs/Characters/Animators/Npc/npc_" .. member.short .. "_animation"
  for _, outfit in ipairs(OUTFITS) do
    local worn = member.toy and "normal" or outfit
    for _, size in ipairs(SIZES) do
      assets["Prefabs/Characters/" .. name(size, outfit)] = worn == outfit
          and body_volume(model.template(make_figure(member, outfit), name(size, outfit),
            outfit == "dirt" and DIRT_MATERIAL or MATERIAL, controller, size), outfit)
          or { type = "Alias", target = "Prefabs/Characters/" .. name(size, worn) }
    end
  end
end

--- The forces are per tick and grow with a link's length, so that every scarf swings at the same pace.
local function spring_setting(figure)
  local parameters = {}
  for i, spring in ipairs(figure.springs) do
    local x, y, z = table.unpack(spring.reach)
    local length = math.sqrt(x * x + y * y + z * z)
    parameters[i] = {
      attachObjectName = spring.bone, childName = spring.tip, boneAxis = { x / length, y / length, z / length },
      isUseEachBoneForceSettings = true, stiffnessForce = 5 * length * figure.scale, dragForce = 11,
      springForce = { 0, -0.6 * length * figure.scale, 0 }, depthIndex = spring.depth, siblingIndex = i,
    }
  end
  return { type = "CharacterSpringBoneSetting", parameters = parameters,
    managerParameter = { velocityAttenuationRate = 4 } }
end

local function add_spring_settings(member)
  local figure, shared = make_figure(member), "Cast/" .. member.file .. "/springs"
  if not figure.springs[1] then return end
  assets[shared] = spring_setting(figure)
  for _, sport in ipairs(member.toy and {} or SPORTS) do
    for _, size in ipairs(SIZES) do
      assets[("ScriptableObjects/SpringBone/%s_chr_%s_%s_springbone")
        :format(sport, member.file, size)] = { type = "Alias", target = shared }
    end
  end
end

for _, member in ipairs(cast) do
  add_models(member)
  add_spring_settings(member)
end

for name, color in pairs{ red = p.CORAL, white = p.PAPER } do
  local outward = name == "red" and -1 or 1
  local flag = model.shape{
    p.tube({ { 0, -6, 0 }, { 0, 42, 0 } }, 1.2, p.WOOD), p.ball({ 0, 43, 0 }, 2.4, p.BRASS),
    p.plate({ 0, 0, 0 }, { { 0, 19 }, { outward * 28, 18 }, { outward * 24, 29 }, { outward * 28, 40 }, { 0, 40 } },
      1.2, color),
  }
  assets["Prefabs/Items/itm_glimbo_flag_" .. name] =
      { type = "Template", root = flag:scale(rig.CENTIMETRE)
        :node{ name = "itm_glimbo_flag_" .. name, material = MATERIAL } }
end

return assets
