-- The long jump's runway props: the timing marks with their three zones, the jumper's timing line and the arrow that
-- shows a mark which gives a barrier. A mark is measured along +x; its six edges bound the zones in rising x.
local C = require("lib.theme").color
local materials = require "lib.materials"
local shapes = require "lib.shapes"

local WIDTH = 0.11
--- Units along the run: at the run-up's 6 m/s, the Perfect band lasts about 80 ms, Great 110 ms more, Good 120 ms.
local ZONES = { { "Good", 0.17, C.teal, "R1", "R6" }, { "Great", 0.1, C.saffron, "R2", "R5" },
  { "Perfect", 0.045, C.coral, "R3", "R4" } }
local LINE = 0.012

local function strip(name, length, color, lift)
  return shapes.quad { size = { length, WIDTH } }:flat():color(color):node { name = name .. "Strip",
    material = "Materials/AthljnMark", shadow = false, position = { 0, lift, 0 } }
end

local function mark()
  local zones, fields = {}, {}
  for i, zone in ipairs(ZONES) do
    local name, length, color, low, high = table.unpack(zone)
    zones[i] = { name = name, children = {
      strip(name, length, color, 0.0006 * i),
      { name = low, position = { -length / 2, 0, 0 } }, { name = high, position = { length / 2, 0, 0 } } } }
    fields["m_" .. name .. "ParentTransform"] = name
    fields["m_" .. low] = name .. "/" .. low
    fields["m_" .. high] = name .. "/" .. high
  end
  fields.type = "AthljnRunUpTimingCollider"
  return { type = "Template", root = { name = "o_athljn_linebar03", components = { fields }, children = zones } }
end

local function line()
  return { type = "Template", root = { name = "o_athljn_linebar01",
    components = { { type = "AthljnPlayerRunUpCollider", m_LeftSideTransform = "Left", m_RightSideTransform = "Right" } },
    children = {
      shapes.quad { size = { LINE, WIDTH + 0.02 } }:flat():color(C.ink):node { name = "Bar",
        material = "Materials/AthljnMark", shadow = false, position = { 0, 0.004, 0 } },
      { name = "Left", position = { -LINE / 2, 0, 0 } }, { name = "Right", position = { LINE / 2, 0, 0 } },
    } } }
end

local function arrow()
  local head = shapes.polygon { { -0.02, 0 }, { 0.02, 0 }, { 0, 0.03 } }:flat():color(C.plum)
  local tail = shapes.quad { size = { 0.014, 0.03 } }:flat():move(0, 0, -0.015):color(C.plum)
  return { type = "Template", root = { name = "o_athljn_arrow", children = {
    shapes.merge { head, tail }:rotate(0, 90, 0):node { name = "Arrow", material = "Materials/AthljnMark", shadow = false,
      position = { 0, 0.003, WIDTH / 2 + 0.03 } } } } }
end

return {
  ["Materials/AthljnMark"] = materials.unlit {},
  ["Prefabs/Objects/o_athljn_linebar03"] = mark(),
  ["Prefabs/Objects/o_athljn_linebar01"] = line(),
  ["Prefabs/Objects/o_athljn_arrow"] = arrow(),
}
