-- The letter that a badminton challenge plays when it brings none: a challenger's ranking score to beat.
local letters = require "lib.letters"

local assets = {}
letters.add_record(assets, "Badsin", 0, { 4000 })
return assets
