-- The letter that a karate challenge plays when it brings none: a challenger's score to beat.
local letters = require "lib.letters"

local assets = {}
letters.add_record(assets, "Karinn", 0, { 1500 })
return assets
