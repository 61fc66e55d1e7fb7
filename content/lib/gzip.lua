-- Gzip members for text assets that the game reads compressed.
local gzip = {}

local function crc32(data)
  local crc = 0xFFFFFFFF
  for i = 1, #data do
    crc = crc ~ data:byte(i)
    for _ = 1, 8 do crc = crc >> 1 ~ (crc & 1) * 0xEDB88320 end
  end
  return crc ~ 0xFFFFFFFF
end

--- A gzip member of stored blocks, which need no compressor.
function gzip.store(data)
  local blocks, at = {}, 1
  repeat
    local piece = data:sub(at, at + 0xFFFE)
    at = at + #piece
    local last = at > #data and 1 or 0
    blocks[#blocks + 1] = string.pack("<BI2I2", last, #piece, #piece ~ 0xFFFF) .. piece
  until last == 1
  return "\x1F\x8B\8\0\0\0\0\0\0\xFF" .. table.concat(blocks) .. string.pack("<I4I4", crc32(data), #data & 0xFFFFFFFF)
end

return gzip
