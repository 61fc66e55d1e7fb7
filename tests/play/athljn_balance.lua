-- Who wins the long jump's stages. Arguments: how many attempts of each case (2). The stages are the easiest (201)
-- and the hardest (703); their opponents are the stage rows' records.
local event_checks = require "event_checks"

event_checks.play_balance {
  cases = event_checks.balance_cases(201, 703),
  rounds = tonumber(arg[1] or 2),
  --- Seconds that an attempt may last.
  longest = 60,
  describe = function(user) return user.text end,
}
