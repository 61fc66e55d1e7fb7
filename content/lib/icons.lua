-- The icon set, each drawn in a box of 64 x 64. `glyphs` and `sports` are white and take the image's colour;
-- `pictures` have their own colours. Other drawings may embed them: svg.group{ scale = 2, icons.pictures.cog }.
local svg = require "lib.svg"

local rect, circle, ellipse, path, line, tube, group = svg.rect, svg.circle, svg.ellipse, svg.path, svg.line, svg.tube, svg.group
local FLAT, THIN, CENTRE = svg.FLAT, { width = 3 }, { 32, 32 }

local function stroke(d, width) return line(d, "white", width or 8) end
local function solid(d) return path(d, "white", { stroke = "white" }) end
local function dot(x, y, radius) return circle(x, y, radius, "white", FLAT) end
local function ring(x, y, radius, width) return circle(x, y, radius, "none", { stroke = "white", width = width or 6 }) end
local function turned(degrees, shapes) return group { rotate = degrees, about = CENTRE, shapes } end
local function shine(d) return line(d, "white", 3, { opacity = 0.7 }) end

local chevron = stroke("M25 14L43 32 25 50", 9)
local arrow = stroke("M12 32H51M35 15L52 32 35 49")
local speaker = solid("M8 25H17L30 14V50L17 39H8Z")
local play = solid("M22 14L51 32 22 50Z")
local skip = solid("M9 17L29 32 9 47ZM34 17L54 32 34 47Z")
local next_track = { solid("M14 16L40 32 14 48Z"), stroke("M48 16V48", 7) }

local glyphs = {
  close = stroke("M17 17L47 47M47 17L17 47", 9),
  check = stroke("M13 34L26 47 51 18", 9),
  plus = stroke("M32 14V50M14 32H50", 9),
  minus = stroke("M14 32H50", 9),
  right = chevron, down = turned(90, chevron), left = turned(180, chevron), up = turned(270, chevron),
  forward = arrow, back = turned(180, arrow),
  play = play,
  pause = stroke("M23 17V47M41 17V47", 11),
  stop = rect(15, 15, 34, 34, 6, "white", FLAT),
  skip = skip, next = next_track, previous = turned(180, next_track),
  retry = { stroke(svg.arc(32, 33, 19, 100, 400), 7), solid("M53 10V26H37Z") },
  loop = { stroke("M11 32V29Q11 20 20 20H46M53 32V35Q53 44 44 44H18", 6), solid("M45 12L54 20 45 28ZM19 36L10 44 19 52Z") },
  shuffle = { stroke("M9 20H18L38 44H47M9 44H18L38 20H47", 6), solid("M47 13L55 20 47 27ZM47 37L55 44 47 51Z") },
  menu = stroke("M13 17H51M13 32H51M13 47H51", 7),
  list = { stroke("M26 17H52M26 32H52M26 47H52", 7), dot(13, 17, 5), dot(13, 32, 5), dot(13, 47, 5) },
  sort = stroke("M21 13V50M11 40L21 51 31 40M43 51V14M33 24L43 13 53 24", 6),
  search = { ring(27, 27, 15, 7), stroke("M39 39L52 52", 9) },
  help = { stroke("M21 23Q22 12 32 12Q44 12 44 23Q44 29 37 32Q32 34 32 39"), dot(32, 52, 5) },
  info = { dot(32, 14, 6), stroke("M32 29V51", 10) },
  alert = { stroke("M32 13V35", 10), dot(32, 50, 6) },
  home = solid("M32 10L56 32H49V53H39V38H25V53H15V32H8Z"),
  gear = { svg.cog(32, 32, 26, 19, 8, "none", { stroke = "white", width = 5 }), ring(32, 32, 7, 5) },
  edit = solid("M12 52L15 40 37 18 46 27 24 49ZM43 12L46 9 55 18 52 21Z"),
  copy = { rect(22, 22, 32, 34, 6, "white", FLAT), stroke("M13 42V16Q13 11 18 11H40", 6) },
  trash = { solid("M18 25H46L43 54H21Z"), stroke("M13 16H51M27 10H37", 6) },
  backspace = stroke("M22 15H56V49H22L7 32ZM31 25L45 39M45 25L31 39", 5),
  download = stroke("M32 10V38M20 28L32 40 44 28M12 44V53H52V44", 7),
  share = { stroke("M46 15L17 32 46 49", 5), dot(46, 15, 9), dot(17, 32, 9), dot(46, 49, 9) },
  link = stroke("M26 14H13V51H50V38M30 34L52 12M38 11H53V26", 6),
  exit = stroke("M30 11H12V53H30M26 32H53M43 21L54 32 43 43", 7),
  sound = { speaker, stroke("M40 25Q45 32 40 39M48 17Q59 32 48 47", 5) },
  mute = { speaker, stroke("M42 25L56 39M56 25L42 39", 5) },
  note = { stroke("M25 47V16L50 11V42", 6), dot(18, 47, 9), dot(43, 42, 9) },
  voice = { rect(23, 7, 18, 32, 9, "white", FLAT), stroke("M15 30Q15 47 32 47Q49 47 49 30M32 47V56", 5) },
  person = { dot(32, 20, 12), solid("M12 54Q12 38 32 38Q52 38 52 54Z") },
  swap = stroke("M12 21H50M40 11L51 21 40 31M52 43H14M24 33L13 43 24 53", 6),
  eye = { stroke("M6 32Q32 2 58 32Q32 62 6 32Z", 5), dot(32, 32, 8) },
  wind = stroke("M8 24H36Q45 24 45 16Q45 9 37 10M8 35H49Q57 35 57 43Q57 51 48 50M14 46H31", 6),
  crosshair = { ring(32, 32, 19, 5), stroke("M32 5V20M32 44V59M5 32H20M44 32H59", 5), dot(32, 32, 3) },
  star_shape = svg.star(32, 34, 27, 13, 5, "white", { stroke = "white" }),
  sparkle = path("M32 3Q36 28 61 32Q36 36 32 61Q28 36 3 32Q28 28 32 3Z", "white", FLAT),
}

local function medal(color)
  return { path("M15 4H29L38 26H26Z", "teal"), path("M49 4H35L26 26H38Z", "coral"), circle(32, 41, 19, color),
    svg.star(32, 42, 11, 5, 5, "ink", FLAT) }
end

local function figure(x, y, color)
  return group { x = x, y = y, path("M-15 30Q-15 12 0 12Q15 12 15 30Z", color), circle(0, 0, 11, "skin"),
    circle(-4, 0, 1.6, "ink", FLAT), circle(4, 0, 1.6, "ink", FLAT) }
end

local function padlock(shackle)
  return { tube(shackle, "mist", 4), rect(11, 28, 42, 31, 7, "brass"), circle(32, 41, 4, "ink", FLAT), line("M32 42V50") }
end

local function heart(color) return path("M32 56Q5 39 5 22Q5 9 18 9Q27 9 32 18Q37 9 46 9Q59 9 59 22Q59 39 32 56Z", color) end

local big_arrow = path("M32 5L57 33H42V58H22V33H7Z", "saffron")
local hand = { path("M22 36V10Q22 4 28 4Q34 4 34 10V24Q41 21 43 27Q50 25 51 31Q58 30 58 38V46Q58 60 44 60H35Q28 60 23 54"
  .. "L10 39Q7 34 11 31Q15 29 22 36Z", "paper"), line("M34 24V33M43 27V35M51 31V37", "ink", 3) }

local pictures = {
  medal_gold = medal("gold"), medal_silver = medal("silver"), medal_bronze = medal("bronze"),
  medal_none = { circle(32, 34, 22, "sand", { stroke = "slate", width = 3, dash = "5 7" }), svg.star(32, 35, 11, 5, 5, "mist", FLAT) },
  trophy = { tube("M17 14H8Q8 30 21 31M47 14H56Q56 30 43 31", "saffron", 2), rect(28, 36, 8, 16, 0, "saffron"),
    path("M16 6H48V22Q48 40 32 40Q16 40 16 22Z", "saffron"), rect(18, 50, 28, 10, 3, "plum"), shine("M23 13V23") },
  crown = { path("M10 52L6 17 21 30 32 10 43 30 58 17 54 52Z", "saffron"), circle(32, 40, 5, "coral", THIN) },
  podium = { rect(4, 34, 19, 24, 2, "silver"), rect(41, 41, 19, 17, 2, "bronze"), rect(22, 25, 20, 33, 2, "gold"),
    svg.star(32, 12, 10, 5, 5, "coral", THIN) },
  star = { svg.star(32, 34, 29, 15, 5, "saffron"), shine("M27 26L31 17") },
  star_empty = svg.star(32, 34, 29, 15, 5, "mist"),
  heart = { heart("coral"), shine("M13 22Q13 17 18 16") },
  heart_empty = heart("mist"),
  coin = { circle(32, 32, 27, "saffron"), circle(32, 32, 19, "cream", FLAT), svg.star(32, 33, 15, 7, 5, "saffron", THIN) },
  cog = { svg.cog(32, 32, 29, 21, 8, "brass"), circle(32, 32, 8, "paper") },
  spring = tube("M18 9H46L18 21 46 26 18 38 46 43 18 55H46", "sky", 4),
  screw = turned(35, { path("M25 20H39V50L32 61 25 50Z", "mist"), line("M23 32L41 28M23 41L41 37M23 50L41 46", "ink", 3),
    path("M15 21Q15 5 32 5Q49 5 49 21Z", "teal"), line("M32 5V13") }),
  reel = { rect(18, 12, 28, 40, 2, "coral"), line("M18 26L46 22M18 35L46 31M18 44L46 40", "ink", 2),
    rect(11, 6, 42, 10, 4, "skin"), rect(11, 48, 42, 10, 4, "skin") },
  paint = { path("M12 18H52V54Q32 63 12 54Z", "mist"), path("M12 18H52V33Q46 39 42 32Q38 49 32 43Q29 30 23 35Q17 39 12 31Z", "turf", THIN),
    ellipse(32, 17, 20, 8, "turf") },
  plate = turned(-10, { rect(8, 11, 48, 42, 6, "mist"), shine("M22 40L38 22M33 41L41 32"),
    line("M16 19H16.1M48 19H48.1M16 45H16.1M48 45H48.1", "slate", 5) }),
  marble = { circle(32, 32, 25, "sky"), path("M13 42Q20 24 32 27Q43 30 50 21Q46 41 33 38Q22 35 13 42Z", "teal", FLAT),
    shine(svg.arc(32, 32, 18, 300, 350)) },
  bow = { path("M30 30L14 56 25 54 32 38 39 54 50 56 34 30Z", "plum"), path("M32 27Q8 2 5 24Q5 46 32 29Q59 46 59 24Q56 2 32 27Z", "#A77BE0"),
    circle(32, 28, 6, "plum") },
  gem = { path("M17 10H47L59 26 32 57 5 26Z", "coral"), path("M21 26H43L32 55Z", "rose", FLAT),
    line("M5 26H59M26 10L21 26 32 56 43 26 38 10", "ink", 3), path("M17 10H47L59 26 32 57 5 26Z", "none") },
  key = { rect(27, 26, 10, 33, 3, "brass"), circle(18, 20, 14, "brass"), circle(46, 20, 14, "brass"),
    circle(17, 20, 4, "paper", THIN), circle(47, 20, 4, "paper", THIN) },
  lock = padlock("M21 28V19Q21 8 32 8Q43 8 43 19V28"),
  unlock = padlock("M21 28V16Q21 6 32 6Q41 6 43 14"),
  stopwatch = { rect(25, 3, 14, 8, 3, "coral"), line("M49 17L53 13", "ink", 6), circle(32, 37, 23, "paper"),
    path("M32 37V20A17 17 0 0 1 47 29Z", "sky", FLAT), line("M32 37L43 30"), circle(32, 37, 3.5, "ink", FLAT) },
  clock = { circle(32, 32, 27, "brass"), circle(32, 32, 20, "paper", THIN), line("M32 19V32L41 38") },
  hourglass = { path("M17 9H47Q47 26 36 32Q47 38 47 55H17Q17 38 28 32Q17 26 17 9Z", "paper"),
    path("M22 53L32 41 42 53ZM25 20H39L32 28Z", "saffron", FLAT), tube("M13 8H51M13 56H51", "wood", 2) },
  calendar = { rect(8, 11, 48, 46, 7, "paper"), path("M8 25V18Q8 11 15 11H49Q56 11 56 18V25Z", "coral"),
    line("M21 5V15M43 5V15", "ink", 5), svg.star(32, 41, 11, 5, 5, "saffron", THIN) },
  flag = { path("M15 10Q26 4 35 11Q44 17 56 11V36Q44 42 35 36Q26 29 15 35Z", "coral"), line("M14 6V59", "ink", 6) },
  finish = { rect(14, 9, 42, 30, 0, "paper"), path("M14 9h14v10h-14zM42 9h14v10h-14zM28 19h14v10h-14zM14 29h14v10h-14zM42 29h14v10h-14z", "ink", FLAT),
    line("M13 6V59", "ink", 6) },
  map = { path("M5 14L23 8 41 14 59 8V50L41 56 23 50 5 56Z", "turf"), path("M23 8L41 14V56L23 50Z", "cream", THIN),
    line("M13 44Q26 24 34 34Q42 42 51 22", "coral", 4, { dash = "1 7" }) },
  pin = { path("M32 60Q11 38 11 25A21 21 0 0 1 53 25Q53 38 32 60Z", "coral"), circle(32, 25, 8, "paper") },
  airship = { path("M16 26L4 12V40Z", "teal"), line("M28 40V48M42 40V48", "ink", 3), ellipse(35, 26, 25, 16, "paper"),
    ellipse(35, 26, 25, 6, "coral", THIN), rect(24, 47, 22, 10, 4, "brass") },
  house = { rect(13, 28, 38, 30, 2, "cream"), path("M5 30L32 6 59 30Z", "track"), rect(26, 40, 12, 18, 2, "teal", THIN) },
  stages = { rect(11, 9, 42, 51, 6, "paper"), rect(22, 4, 20, 11, 4, "saffron"), line("M31 27H45M31 38H45M31 49H45"),
    circle(21, 27, 3.5, "coral", FLAT), circle(21, 38, 3.5, "teal", FLAT), circle(21, 49, 3.5, "plum", FLAT) },
  chest = { path("M6 31V24Q6 10 20 10H44Q58 10 58 24V31Z", "coral"), rect(6, 31, 52, 24, 3, "wood"),
    rect(25, 24, 14, 17, 4, "saffron") },
  gift = { rect(11, 30, 42, 28, 3, "teal"), rect(7, 20, 50, 12, 3, "teal"), rect(27, 20, 10, 38, 0, "saffron", THIN),
    path("M32 20Q12 20 16 8Q26 2 32 20Q38 2 48 8Q52 20 32 20Z", "saffron", THIN) },
  letter = { rect(5, 13, 54, 39, 6, "paper"), line("M7 17L32 37 57 17"), circle(32, 37, 6, "coral", THIN) },
  friends = { figure(43, 21, "teal"), figure(22, 27, "saffron") },
  player = group { scale = 1.25, about = CENTRE, figure(32, 23, "saffron") },
  book = { path("M32 16Q20 8 5 12V51Q20 47 32 55Q44 47 59 51V12Q44 8 32 16Z", "paper"), line("M32 16V55"),
    line("M13 23Q19 22 25 25M13 33Q19 32 25 35", "slate", 3), path("M42 11V32L47 28 52 31V10Z", "coral", THIN) },
  document = { path("M13 5H39L52 18V59H13Z", "paper"), path("M39 5V18H52Z", "sky", THIN), line("M22 30H43M22 39H43M22 48H34", "slate", 3) },
  speech = { path("M16 9H48Q58 9 58 19V34Q58 44 48 44H30L16 57V44Q6 44 6 34V19Q6 9 16 9Z", "paper"),
    line("M20 27H20.1M32 27H32.1M44 27H44.1", "ink", 7) },
  badge = { path("M20 38L13 60 24 56 30 61 32 42 34 61 40 56 51 60 44 38Z", "coral", THIN),
    svg.star(32, 26, 23, 19, 12, "teal"), circle(32, 26, 11, "paper", THIN) },
  ribbon = { path("M14 26H2L8 36 2 47H20ZM50 26H62L56 36 62 47H44Z", "plum", THIN), rect(12, 18, 40, 23, 3, "saffron"), line("M22 30H42") },
  stamp = { rect(9, 7, 46, 50, 3, "paper"), rect(17, 15, 30, 34, 2, "sky", THIN), path("M17 49L29 31 37 41 41 36 47 49Z", "turf", THIN) },
  record = { circle(32, 32, 27, "navy"), circle(32, 32, 10, "coral", THIN), circle(32, 32, 2.5, "paper", FLAT),
    shine(svg.arc(32, 32, 19, 290, 340)) },
  globe = { circle(32, 32, 27, "sky"), ellipse(32, 32, 12, 27, "none", THIN), line("M8 23H56M8 41H56", "ink", 3) },
  bell = { circle(32, 53, 6, "coral"), path("M8 50Q15 42 15 28Q15 8 32 8Q49 8 49 28Q49 42 56 50Z", "saffron"), shine("M23 28Q23 19 28 17") },
  bulb = { path("M23 46Q23 40 18 35A19 19 0 1 1 46 35Q41 40 41 46Z", "saffron"), rect(23, 46, 18, 13, 4, "mist"), shine("M21 22Q22 14 29 12") },
  bolt = path("M38 4L11 37H28L24 60 53 25H35Z", "saffron"),
  flame = { path("M30 4Q52 18 53 38A21 21 0 0 1 11 39Q11 29 19 21Q21 28 25 28Q32 18 30 4Z", "coral"),
    path("M33 33Q43 43 41 49Q32 60 23 49Q23 42 33 33Z", "saffron", FLAT) },
  top = { rect(28, 4, 8, 16, 3, "brass"), path("M6 28Q10 15 32 15Q54 15 58 28Q48 48 32 60Q16 48 6 28Z", "teal"),
    path("M6 28Q32 37 58 28L51 39Q32 46 13 39Z", "saffron", THIN) },
  shield = { path("M32 5L55 13Q56 46 32 60Q8 46 9 13Z", "sky"), svg.star(32, 31, 13, 6, 5, "paper", THIN) },
  shoe = { path("M7 18Q18 25 26 14Q34 31 50 34Q59 36 59 47H7Z", "coral"), rect(5, 45, 56, 9, 4, "paper"), line("M28 28L33 24M36 34L40 30", "paper", 3) },
  weight = { rect(14, 28, 36, 8, 0, "mist"), rect(8, 15, 13, 34, 4, "plum"), rect(43, 15, 13, 34, 4, "plum") },
  target = { circle(32, 32, 27, "coral"), circle(32, 32, 18, "paper", FLAT), circle(32, 32, 9, "saffron", THIN) },
  whistle = { path("M26 18H59V30L43 33A19 19 0 1 1 26 18Z", "teal"), circle(24, 37, 6, "paper", THIN), line("M40 18V24") },
  ticket = turned(-15, { path("M6 17H58V26A6 6 0 0 0 58 38V47H6V38A6 6 0 0 0 6 26Z", "cream"), svg.star(32, 33, 10, 5, 5, "coral", THIN) }),
  puzzle = path("M9 20H22A9 9 0 1 1 34 20H46V32A9 9 0 1 1 46 44V57H9V44A7 7 0 1 0 9 33Z", "turf"),
  ghost = { path("M11 57V28A21 22 0 0 1 53 28V57L43 50 32 58 21 50Z", "paper"), line("M25 27V31M39 27V31", "ink", 5) },
  phone = { rect(16, 4, 32, 56, 7, "navy"), rect(21, 11, 22, 37, 2, "sky", FLAT), circle(32, 53, 2.5, "paper", FLAT) },
  camera = { rect(21, 10, 22, 12, 4, "mist"), rect(5, 18, 54, 37, 8, "teal"), circle(32, 36, 11, "paper"), circle(32, 36, 4, "ink", FLAT) },
  options = { svg.cog(32, 32, 29, 21, 8, "mist"), circle(32, 32, 9, "plum") },
  versus = { svg.star(32, 32, 30, 23, 10, "coral"), svg.text(32, 32, 25, "VS", "paper") },
  warning = { path("M32 7L59 55H5Z", "saffron"), line("M32 25V37M32 47V47.1", "ink", 6) },
  success = { circle(32, 32, 27, "turf"), line("M19 33L28 42 45 23", "paper", 7) },
  failure = { circle(32, 32, 27, "coral"), line("M22 22L42 42M42 22L22 42", "paper", 7) },
  question = { circle(32, 32, 27, "sky"), svg.text(32, 32, 40, "?", "ink") },
  attention = { circle(32, 32, 27, "coral"), line("M32 18V33M32 46V46.1", "paper", 9) },
  hand = hand,
  fist = { rect(14, 14, 40, 34, 10, "saffron"), rect(6, 30, 16, 22, 7, "saffron"),
    line("M25 15V30M35 15V30M45 15V30", "ink", 3), shine("M19 21L19 27") },
  arrow_up = big_arrow, arrow_right = turned(90, big_arrow), arrow_down = turned(180, big_arrow), arrow_left = turned(270, big_arrow),
}

--- An athlete: the head's centre, then the strokes of body and limbs.
local function athlete(x, y, limbs) return { dot(x, y, 6), stroke(limbs, 5.5) } end
local function thin(d) return stroke(d, 2.5) end

local runner = athlete(43, 11, "M37 21L29 36 40 43 37 56M29 36L22 46 10 47M37 21L26 20 19 28M37 21L44 30 53 26")
local function race(metres)
  return { group { scale = 0.76, x = 8, y = -2, runner }, svg.text(32, 54, 21, metres, "white") }
end

--- Pictograms, by the name of the sports id.
local sports = {
  Ath10n = race("100"), Ath20n = race("200"), Ath40n = race("400"),
  Athhun = { athlete(42, 9, "M36 18L27 32H45L57 35M27 32L17 37 8 31M36 18L52 22M36 18L25 16 19 21"), stroke("M22 59V45H46V59", 4) },
  Ath3sn = { athlete(36, 9, "M33 19L30 33 43 34 44 45M30 33L21 42 11 41M33 19L44 22 51 15M33 19L22 21 17 28"),
    thin("M4 59Q11 48 19 59Q28 48 37 59Q48 46 60 59") },
  Athljn = { athlete(30, 12, "M26 22L22 38 39 35 53 42M22 38L37 44 49 50M26 22L41 24 49 20M26 22L15 17 12 8"), stroke("M6 59H15M30 59H59", 4) },
  Athjan = { athlete(31, 23, "M30 32L33 43 44 48 49 58M33 43L25 52 14 56M30 32L18 30 11 21M30 32L46 31"), stroke("M3 23L59 4", 3) },
  Athdin = { athlete(15, 17, "M19 27L25 41 36 46 37 58M25 41L19 49 22 58M19 27L37 24"), thin("M37 24L52 14"), dot(55, 12, 6) },
  Arcinn = { athlete(22, 14, "M23 25V41L15 58M23 41L31 58M23 25H49M23 25L9 22"), stroke("M40 5Q60 25 40 45", 3.5), thin("M40 5L29 25 40 45M49 25H61") },
  Shotrn = { athlete(19, 20, "M20 30V43L13 58M20 43L29 58M20 30L32 33 36 23"), stroke("M26 27L48 16", 4), ellipse(55, 8, 7, 3, "white", FLAT) },
  Shotkn = { athlete(25, 22, "M26 32V44L19 58M26 44L35 58M26 32L38 33 39 23"), stroke("M32 29L48 13", 4),
    ellipse(55, 6, 6, 2.5, "white", FLAT), ellipse(12, 8, 6, 2.5, "white", FLAT) },
  Aqudvn = { athlete(45, 32, "M12 6L25 11Q35 15 36 28L38 47"), stroke("M5 56Q12 50 19 56T33 56T47 56T60 55", 4) },
  Gymtrn = { athlete(32, 8, "M32 18V30L18 40M32 30L46 40M32 18L16 12M32 18L48 12"), stroke("M7 49Q32 58 57 49M11 51V60M53 51V60", 4) },
  Cycbmn = { athlete(41, 9, "M35 17L22 26 33 33 30 44M35 17L45 27"), ring(13, 48, 9, 4), ring(51, 45, 9, 4), stroke("M13 48L30 45 46 33M45 27L51 45", 3) },
  Spocln = { athlete(26, 17, "M31 26L29 40 42 39 45 49M29 40L30 50 39 58M31 26L41 19 44 8M31 26L45 29"), stroke("M55 3L50 61", 4), dot(14, 36, 3), dot(11, 52, 3) },
  Badsin = { athlete(33, 23, "M30 32L29 43 40 48 39 59M29 43L21 51 11 52M30 32L20 26 18 19M30 32L45 33"), ellipse(16, 9, 5.5, 7, "none", { stroke = "white", width = 3 }),
    dot(44, 12, 3), path("M45 11L52 2 57 10Z", "white", FLAT) },
  Tabsin = { athlete(22, 13, "M19 23L14 38 23 46 21 58M14 38L7 57M19 23L28 31 36 26"), dot(40, 22, 5.5), dot(55, 24, 3), stroke("M35 42H61M43 42V58", 4) },
  Fenein = { athlete(25, 16, "M23 26L21 40 35 42 37 55M21 40L5 54M23 26L40 28M23 26L11 25 9 16"), thin("M40 28L62 20"), stroke("M41 23L44 32", 3) },
  Karinn = { athlete(15, 14, "M19 24L28 36 27 58M28 36L43 26 57 16M19 24L12 33 19 38M19 24L31 17"), thin("M28 37L37 44") },
}

--- The pointing hand of a lesson picture with its finger tip at (x, y), in `rings` saffron rings of a tap (none when
--- not given).
local function finger(x, y, rings)
  local parts = {}
  for i = rings or 0, 1, -1 do parts[#parts + 1] = circle(x, y, 8 + 11 * i, "none", { stroke = "saffron", width = 6 }) end
  return { parts, group { x = x - 34, y = y - 10, scale = 1.2, pictures.hand } }
end

return { glyphs = glyphs, pictures = pictures, sports = sports, finger = finger }
