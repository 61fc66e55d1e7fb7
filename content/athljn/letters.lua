-- The letter that a challenge plays when it brings none: a challenger who took off 2 cm before the board's far edge
-- and jumped 7.10 m, on every variation.
local letters = require "lib.letters"

local assets = {}
letters.add_record(assets, "Athljn", 3, { 1400, 710000 })
return assets
