-- Who wins the high dive's stages, by touches alone through its bot. Arguments: how many matches of each case (1).
-- The stages are the easiest (301, two dives) and the hardest (709, five dives); their opponents are the stage rows'
-- records. Each round plays on its own seed.
local event_checks = require "event_checks"

event_checks.play_balance {
  cases = event_checks.balance_cases(301, 709),
  rounds = tonumber(arg[1] or 1),
  --- Seconds that a match may last.
  longest = 120,
  describe = function(user) return ("%.2f points"):format(user.record / 100) end,
  seed = function(round) return 7000 + round end,
}
