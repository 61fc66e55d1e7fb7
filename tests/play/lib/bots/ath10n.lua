local track = require "bots.track"

return function(skill)
  if skill == "idle" then return end
  track.start(skill)
  track.spurt(skill)
end
