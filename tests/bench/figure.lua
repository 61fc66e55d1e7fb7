-- playtest: --empty
-- Prints a time that ./bench has taken: label, seconds, target.
require("meter").at_most(arg[1], tonumber(arg[2]), "s", tonumber(arg[3]))
