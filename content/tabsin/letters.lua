-- The letter that a table-tennis challenge plays when it brings none: a challenger's rank score to beat, which an
-- expert's quick win passes and a long one does not.
local letters = require "lib.letters"

local assets = {}
letters.add_record(assets, "Tabsin", 0, { 1100 })
return assets
