-- The HUD parts that a pool makes many of, one template each.
local hud = require "lib.hud"
local ui = require "lib.ui"

return ui.templates("Prefabs/UI/Sports/Parts", {
  hud.launch_line { "UISportsShotrnSimulateLineNode" },
})
