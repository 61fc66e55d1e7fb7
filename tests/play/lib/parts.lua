-- A long playtest in parts that CTest runs side by side, each in a game of its own. The script names each part where it
-- begins, on a line of its own:
--
--   local part = require "parts"
--   part("special", function()
--     ...
--   end)
--
-- Parts that run one body, each with its own name, begin together on one line; the body is given the part's name:
--
--   part.each("boss", "rival", "guardian", function(name)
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
  local function add(name)
    assert(not names[name], ("%s: two parts are named %s"):format(script, name))
    names[name], order[#order + 1] = true, name
  end
  for line in file:lines() do
    local name = line:match '^part%("([%w_]+)", function%(%)$'
    if name then add(name) end
    local list = line:match '^part%.each%((.+, )function%([%w_]*%)$'
    if list then
      local rest = list:gsub('"([%w_]+)", ', function(each)
        add(each)
        return ""
      end)
      assert(rest == "", ("%s: a part.each line names its parts as \"name\", ...: %s"):format(script, line))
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

local function known(name, line)
  assert(names[name], ("the part %s must begin a line as %s"):format(name, line))
end

--- Runs `body` when the whole script runs or when `name` is the part asked for.
local function part(name, body)
  known(name, ('part("%s", function()'):format(name))
  if not chosen or chosen == name then body() end
end

--- Runs `body(name)` for each of the names given before it, as parts of those names.
local function each(...)
  local list = table.pack(...)
  local body = list[list.n]
  for index = 1, list.n - 1 do
    local name = list[index]
    known(name, 'part.each("NAME", ..., function(name)')
    if not chosen or chosen == name then body(name) end
  end
end

return setmetatable({ each = each }, { __call = function(_, name, body) part(name, body) end })
