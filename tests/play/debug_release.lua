-- A release has none of the debug tools, although this program has them linked in.
require("flows").to_title()
for _, name in ipairs { "DebugMenu", "DebugMenuInitializer", "UIConsole", "FPSGraph", "MainLoopProfiling", "CaptureScreenshot" } do
  assert(not node(name), name .. " exists")
end
assert(#inspect_all "PrimitiveRenderOrganizer" == 0)
