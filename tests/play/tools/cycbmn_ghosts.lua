-- Rides an expert BMX race on each course and writes the user's recording as the challengers' rides that a letter
-- brings when it brings none: build/bin/playtest --seed 7 tests/play/tools/cycbmn_ghosts.lua content/cycbmn/_ghost_rides.lua
-- A frame is the rider's position, its rotation in degrees, its course progress and the seconds of play; every
-- `EVERY`th frame is kept (the ghost moves evenly between frames), and the angles are unwrapped so that no blend
-- turns the long way round.
local flows = require "flows"

local OUT, COURSES, LEVEL, EVERY = arg[1], arg[2] or "0123", 70, 4
local WIDTH = 8
local DECIMALS = { 4, 4, 4, 1, 1, 1, 5, 3 }

local function unwrap(previous, angle)
  if not previous then return angle end
  return angle + 360 * math.floor((previous - angle) / 360 + 0.5)
end

local function frames_of(recording)
  local values, frames, last = recording.values, {}, {}
  for index = 0, recording.count - 1 do
    local frame = {}
    for column = 1, WIDTH do frame[column] = values[index * WIDTH + column] end
    for column = 4, 6 do frame[column] = unwrap(last[column], frame[column]) end
    last = frame
    if index % EVERY == 0 or index == recording.count - 1 then frames[#frames + 1] = frame end
  end
  return frames
end

local function written(frames)
  local lines = {}
  for _, frame in ipairs(frames) do
    local numbers = {}
    for column, value in ipairs(frame) do
      numbers[column] = (("%." .. DECIMALS[column] .. "f"):format(value):gsub("%.?0+$", ""):gsub("^%-0$", "0"))
    end
    lines[#lines + 1] = "    { " .. table.concat(numbers, ", ") .. " },"
  end
  return table.concat(lines, "\n")
end

flows.to_title()
local parts = {
  "-- Written by tests/play/tools/cycbmn_ghosts.lua from expert races: the challenger's ride on each course, as the",
  "-- letter's ghost plays it. Each frame: position, rotation in degrees, course progress, seconds of play.",
  "return {",
}
for course in COURSES:gmatch "%d" do
  local result = flows.play_match { sport = "Cycbmn", variation = tonumber(course), com_level = LEVEL, skill = "expert",
    special = true }
  local recording = assert(last_recording(), "the race recorded nothing")
  local frames = frames_of(recording)
  print(("course %s: %s, place %d, %d frames kept of %d"):format(course, result[1].text, result[1].rank + 1, #frames,
    recording.count))
  parts[#parts + 1] = ("  [%s] = { score = %d, frames = {\n%s\n  } },"):format(course, recording.score, written(frames))
end
parts[#parts + 1] = "}\n"
local file = assert(io.open(OUT, "w"))
file:write(table.concat(parts, "\n"))
file:close()
