-- Words that the lessons' pictures show as the play shows them, such as the word of a start banner. A picture speaks
-- one language, so it draws only what the words stand on, and the lesson's window letters them over it in the
-- player's language, in the play's own lettering. Places are in the picture's units, 496 x 280 from its top left,
-- which the window shows at one canvas unit each.
local T = require "sports_hud._texts"
local svg = require "lib.svg"

local lesson_words = {}

lesson_words.WIDTH, lesson_words.HEIGHT = 496, 280
--- The least room between a word and the picture's edge.
local MARGIN = 14

--- The start banners, by picture: the middle of the banner and its width, as `svg.banner` takes them, and the banner
--- of the play that it stands for.
lesson_words.BANNERS = {
  athjan_start = { x = 340, y = 88, text = T.GO },
  climb_start = { x = 356, y = 76, width = 390, text = T.START },
}

--- The shapes of a picture's start banner, without its word.
function lesson_words.banner(name)
  local banner = assert(lesson_words.BANNERS[name], "no start banner for " .. name)
  return svg.banner(banner.x, banner.y, banner.width)
end

--- The box of a banner's word: centred on the banner, as wide as its ribbon shows on both sides of the middle.
function lesson_words.box(banner)
  local half = math.min((banner.width or 420) / 3, lesson_words.WIDTH - banner.x) - MARGIN
  return { x = banner.x, y = banner.y, w = 2 * half }
end

return lesson_words
