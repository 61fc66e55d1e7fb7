-- The recordings that a challenge-letter match plays when its letter brings none.
local gzip = require("lib.gzip").store
local letters = {}

local TAVRIN = 1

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
