-- Text ids of the memory-card quest.
local T = { ACQUIRED = 5040, LIVES = 936100, TITLE = 920001, TUTORIAL_TITLE = 936101, TUTORIAL_BODY = 936102 }
-- The items: a name each, from 936110.
T.ITEMS = { "cog", "spring", "key", "bell", "gem", "crown", "trophy", "reel", "top", "ticket", "whistle", "marble" }
T.ITEM_NAME = {}
for i, name in ipairs(T.ITEMS) do T.ITEM_NAME[name] = 936110 + i - 1 end
-- The lines of the two hosts: normal, correct and miss, three each, from 936130 and 936150.
local function lines(first) return { normal = { first, first + 1, first + 2 }, correct = { first + 3, first + 4, first + 5 },
  miss = { first + 6, first + 7, first + 8 } } end
T.ODDRIN, T.WENDLE = lines(936130), lines(936150)
return T
