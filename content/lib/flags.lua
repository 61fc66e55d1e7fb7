--- The countries of the zorCode table, in its order: `{ code = "POR", iso = "pt", sprite = "Textures/Flags/POR" }`.
local flags = {}

local columns
for line in cook.read("tables/zorCode.csv"):gmatch("[^\r\n]+") do
  if line:sub(1, 1) ~= "#" then
    local cells = {}
    for cell in (line .. ","):gmatch("([^,]*),") do cells[#cells + 1] = cell end
    if columns then
      local code = cells[columns.code]
      flags[#flags + 1] = { code = code, iso = cells[columns.isoCode]:lower(), sprite = "Textures/Flags/" .. code }
    else
      columns = {}
      for index, name in ipairs(cells) do columns[name] = index end
    end
  end
end

return flags
