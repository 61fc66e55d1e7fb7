-- A long playtest in parts that CTest runs side by side, each in a game of its own. The script names each part where it
-- begins, on a line of its own:
--
--   local part = require "parts"
--   part("special", function()
--     ...
--   end)
--
-- tests/CMakeLists.txt finds those lines and registers play/SCRIPT/NAME for each, which runs the script with the
-- argument part=NAME: what lies outside the parts runs, and of the parts only that one. Without the argument every
-- part runs, one after another in one game, as they are written.

--- The names of the parts, in the order the script gives them, from the lines that begin them.
local function names_in(script)
  local file = assert(io.open(script), "cannot read " .. script)
  local names, order = {}, {}
  for line in file:lines() do
    local name = line:match '^part%("([%w_]+)", function%(%)$'
    if name then
      assert(not names[name], ("%s: two parts are named %s"):format(script, name))
      names[name], order[#order + 1] = true, name
    end
  end
  file:close()
  return names, order
end

local names, order = names_in(arg[0])
local chosen
for _, argument in ipairs(arg) do chosen = argument:match "^part=(.+)$" or chosen end
assert(not chosen or names[chosen],
  ("the script has no part %s; it has %s"):format(tostring(chosen), table.concat(order, ", ")))

--- Runs `body` when the whole script runs or when `name` is the part asked for.
return function(name, body)
  assert(names[name], ("the part %s must begin a line as part(\"%s\", function()"):format(name, name))
  if not chosen or chosen == name then body() end
end
