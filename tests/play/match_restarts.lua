-- Twenty restarts leave as many objects as the first.
local flows = require "flows"
local matches = require "matches"

flows.to_title()
matches.boot{ sport = "Athhun" }
matches.check_restarts(20, 0.5)

