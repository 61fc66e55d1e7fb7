-- Material assets. A material multiplies the mesh's vertex colours, so most things share "Materials/Toon".
--
-- Every constructor takes: `color`, `texture` (an address), `blend` ("Opaque", "Cutout", "Alpha", "Additive"),
-- `two_sided`, `on_top` (ignores depth), `queue` (higher draws later), `fog = false`, `scroll = { u, v }` a second,
-- `wave = { size, speed }` (moves vertices given a `sway`), `source` (a global texture's name, in place of `texture`),
-- `vertex` and `fragment` (GLSL statements), and any shader value under its own name ("_RimOn").
local materials = {}

local function material(shader, o, floats)
  local asset = {
    type = "Material", shader = shader, blend = o.blend, twoSided = o.two_sided, queue = o.queue,
    depthTest = not o.on_top, fog = o.fog, globalTexture = o.source, vertexCode = o.vertex, fragmentCode = o.fragment,
    floats = floats, colors = { _Color = o.color or "#FFFFFF" },
  }
  if o.texture then asset.textures = { _MainTex = o.texture } end
  if o.scroll then asset.colors._Scroll = { o.scroll[1], o.scroll[2], 0, 0 } end
  if o.wave then floats._WaveSize, floats._WaveSpeed, floats._WavePower = o.wave.size, o.wave.speed, 1 end
  for name, value in pairs(o) do
    if name:sub(1, 1) == "_" then
      local into = type(value) == "number" and floats or asset.colors
      into[name] = value
    end
  end
  if not next(floats) then asset.floats = nil end
  return asset
end

--- Two-step light and an ink outline `outline` units wide (0 for none). "_RimOn" (0..1) lights a rim of "_GlowColor";
--- `gloss` (0..1) adds the highlight of painted tin.
function materials.toon(o)
  o = o or {}
  return material("Toon", o, { _OutlineWidth = o.outline or 0.0017, _RimOn = 0, _Gloss = o.gloss })
end

--- Colour and texture as they are.
function materials.unlit(o) return material("Unlit", o or {}, {}) end

--- Rippling water with drifting crests of "_FoamColor", `ripple` units apart.
function materials.water(o)
  o = o or {}
  return material("Water", o, { _RippleSize = o.ripple or 0.5 })
end

--- For particles, trails and lines: unlit, two-sided and blended.
function materials.particle(o)
  local asset = material("Particle", o or {}, {})
  asset.blend, asset.twoSided = asset.blend or "Alpha", true
  return asset
end

--- Shows the picture in the global texture named `source`, graded by "_Saturation", "_GammaValue" and "_color".
function materials.post(o)
  local asset = material("Post", o, { _Saturation = o._Saturation, _GammaValue = o._GammaValue })
  asset.twoSided, asset.depthTest = true, false
  return asset
end

return materials
