-- The challenger that a letter brings when it brings none: a score of 14.500.
local letters = require "lib.letters"

local assets = {}
letters.add_record(assets, "Shotrn", 4, { 14500 })
return assets
