-- Who wins the trampoline's stages. Arguments: how many routines of each case (1). The stages are the easiest (401)
-- and the hardest (614); their opponents are the stage rows' records.
local event_checks = require "event_checks"

event_checks.play_balance {
  cases = event_checks.balance_cases(401, 614),
  rounds = tonumber(arg[1] or 1),
  --- Seconds that a routine may last.
  longest = 150,
  describe = function(user) return ("%.3f points"):format(user.record / 1000) end,
}
