-- The recordings that a challenge-letter match plays when its letter brings none.
local letters = {}

local TAVRIN = 1

local function crc32(data)
  local crc = 0xFFFFFFFF
  for i = 1, #data do
    crc = crc ~ data:byte(i)
    for _ = 1, 8 do crc = crc >> 1 ~ (crc & 1) * 0xEDB88320 end
  end
  return crc ~ 0xFFFFFFFF
end

--- A gzip member of one uncompressed block.
local function gzip(data)
  return "\x1F\x8B\8\0\0\0\0\0\0\xFF\1" .. string.pack("<I2I2", #data, #data ~ 0xFFFF) .. data
      .. string.pack("<I4I4", crc32(data), #data)
end

--- Adds a sport's ghost, for its variations from 0 to `last_variation`. `score` is its encoded record. A frame is the
--- event's values and then the seconds of play; the ghost moves evenly from one to the next.
function letters.add_ghost(assets, sport, last_variation, score, frames)
  local parts = { string.pack("<I4i4", TAVRIN << 24 | #frames, score) }
  for _, frame in ipairs(frames) do parts[#parts + 1] = string.pack("<" .. ("f"):rep(#frame), table.unpack(frame)) end
  for variation = 0, last_variation do
    assets["ChallengeLetter/ChallengeLetter" .. sport .. variation] = { type = "TextAsset", text = bytes(gzip(table.concat(parts))) }
  end
end

--- Adds the letter of a sport whose letter is only numbers, such as a points total, for its variations from 0 to
--- `last_variation`: `values` are the letter's words.
function letters.add_record(assets, sport, last_variation, values)
  local data = string.pack("<I4", TAVRIN << 24 | #values) .. string.pack("<" .. ("i4"):rep(#values), table.unpack(values))
  for variation = 0, last_variation do
    assets["ChallengeLetter/ChallengeLetter" .. sport .. variation] = { type = "TextAsset", text = bytes(gzip(data)) }
  end
end

return letters
