-- The letter that a fencing challenge plays when it brings none: a challenger's rank score to beat, that of a clear
-- win by a good margin.
local letters = require "lib.letters"

local assets = {}
letters.add_record(assets, "Fenein", 0, { 1800 })
return assets
