-- Widgets for UI templates; docs/ui.md describes them.
local node = require "lib.ui.node"

local ui = { theme = require "lib.theme", tween = require "lib.ui.tween", with = node.with, sprite = node.sprite }

for _, module in ipairs { "graphics", "layout", "controls", "scrolling", "elements" } do
  for name, widget in pairs(require("lib.ui." .. module)) do
    ui[name] = function(props)
      node.check(name, props)
      return widget(props)
    end
  end
end

--- A handler with an argument.
function ui.call(method, argument) return { method = method, argument = argument } end

function ui.template(root) return { type = "Template", root = root } end

--- One template for each root, at "<folder>/<the root's name>".
function ui.templates(folder, roots)
  local assets = {}
  for _, root in ipairs(roots) do assets[folder .. "/" .. root.name] = ui.template(root) end
  return assets
end

return ui
