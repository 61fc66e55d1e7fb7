-- The letter that a challenge plays when it brings none: a challenger's total of 18.5 points on every stage.
local letters = require "lib.letters"

local assets = {}
letters.add_record(assets, "Gymtrn", 3, { 18500 })
return assets
