-- Starts the game on a user folder that a kill has left, and fails if the game says that it lost or restored anything,
-- or has lost any of the progress on the last line of the file of stored results (see play_on.lua).
local flows = require "flows"
local progress = require "kill.progress"

local SAVE_NOTICES = { "save data could not be read", "could not be saved" }

local said = {}
wait_for(function()
  for _, entry in ipairs(ui()) do
    for _, notice in ipairs(SAVE_NOTICES) do
      if entry.text:find(notice, 1, true) and not said[entry.text] then said[entry.text] = true end
    end
  end
  local current, changing = sequence()
  return not changing and (current == "Title" or current == "ZorNotation" or current == "CountrySelect")
end, 60, "start-up")
for text in pairs(said) do error("after a kill the game says: " .. text, 0) end

local last
for line in io.lines((assert(arg[1], "the file of stored results"))) do last = line end
if last then
  local loss = progress.loss(progress.parse(last), progress.now())
  if loss then error(loss .. "\nstored: " .. last .. "\nfound:  " .. progress.line(progress.now()), 0) end
end
print(progress.line(progress.now()))
