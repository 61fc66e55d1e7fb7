-- The things that drift over the maps, and where each district has them.
local props = require "home_map._props"
local svg = require "lib.svg"
local ui = require "lib.ui"

local FLAT = svg.FLAT
local GUILD = "#1F6B52"
local tween = ui.tween

-- Pictures are drawn about (0, 0), heading left.

local function airship(color, trim)
  return { svg.path("M96 -26L150 -66 142 -20 150 26 96 -8Z", trim), svg.line("M-50 20L-36 54M44 20L32 54", "ink", 3), svg.ellipse(0, -20, 132, 52, color),
    svg.ellipse(0, -20, 132, 24, "paper", { width = 3 }), svg.line("M-70 -56Q-30 -68 10 -65", "white", 5, { opacity = 0.6 }), svg.star(0, -20, 18, 8, 5, trim, { width = 3 }),
    svg.rect(-46, 44, 88, 28, 12, "wood"), svg.line("M-26 58H24", "cream", 10, { dash = "0.1 16" }), svg.ellipse(52, 58, 5, 17, "mist", { width = 3 }) }
end

local function balloon(color, trim)
  return { svg.line("M-20 36L-13 62M20 36L13 62", "ink", 3), svg.path("M-20 38C-90 -20 -60 -84 0 -84S90 -20 20 38Z", color),
    svg.path("M-8 38C-40 -20 -28 -84 0 -84S40 -20 8 38Z", trim, { width = 3 }), svg.rect(-17, 60, 34, 24, 5, "wood") }
end

local function gyro(color, lamp)
  return { lamp and svg.path("M-34 20L-84 76H-20Z", "#FFE27A", { stroke = false, opacity = 0.5 }) or "", svg.tube("M20 0L76 -10", color, 8), svg.circle(78, -12, 13, "paper"),
    svg.line("M-8 -26V-46M-44 42H24M-26 28v14M8 28v14"), svg.ellipse(-8, -48, 70, 6, "mist", { width = 3 }), svg.ellipse(-8, 2, 44, 30, color), svg.path("M-50 0Q-44 -24 -16 -26V0Z", "sky", { width = 3 }) }
end

local function wind_up_key(x, y)
  return { svg.tube(("M%d %dh22"):format(x, y), "brass", 4), svg.circle(x + 28, y - 10, 9, "brass"), svg.circle(x + 28, y + 10, 9, "brass") }
end

local function flitvane(color)
  return { wind_up_key(24, 6), svg.line("M0 -26V-44"), svg.ellipse(-24, -46, 24, 7, "mist"), svg.ellipse(24, -46, 24, 7, "mist"), svg.line("M-12 32l-6 14M12 32l6 14"),
    svg.circle(0, 4, 31, color), svg.circle(-10, 2, 14, "paper"), svg.circle(-14, 3, 6, "coral", FLAT), svg.line("M-28 -12L4 -16", "ink", 6) }
end

local function skulkor(color)
  return { wind_up_key(40, -6), svg.path("M-4 -14L30 -58 44 -18Z", "mist"), svg.path("M-62 10Q-40 -30 4 -28T46 14Q0 34 -62 10Z", color), svg.line("M-6 -26Q4 -2 -4 22M20 -22Q28 0 22 20", "brass", 3),
    svg.circle(-32, -2, 8, "#FFE27A", { width = 3 }), svg.line("M-46 -14L-22 -10M-24 22l-8 14M14 24l8 14") }
end

local function kite(color, trim)
  return { svg.line("M8 22Q0 50 26 56T44 84", "ink", 3), svg.path("M6 42l20 4 -18 12ZM28 62l22 -2 -12 16Z", trim, { width = 3 }),
    svg.path("M-20 -76L28 -44 8 24 -44 -26Z", color), svg.path("M-20 -76L-9 -35 -44 -26ZM-9 -35L28 -44 8 24Z", trim, { width = 3 }) }
end

local function birds(color)
  local function bird(x, y)
    return svg.group { x = x, y = y, svg.path("M-26 0l-10 4 10 3Z", "saffron", { width = 2 }), svg.path("M-26 2Q-20 -12 -6 -4L10 -30 14 -2 32 -4 22 10Q-10 20 -26 2Z", color, { width = 3 }),
      svg.circle(-18, 1, 2, "ink", FLAT) }
  end
  return { bird(-44, 4), bird(30, -26), bird(42, 34) }
end

local function ship(color, cargo)
  local load = {}
  for i, fill in ipairs(cargo) do load[i] = svg.rect(-132 + i * 42, -22, 40, 36, 3, fill) end
  return { svg.ellipse(6, 58, 146, 14, "white", { stroke = false, opacity = 0.5 }), load, svg.rect(66, -70, 26, 44, 3, "saffron"), svg.rect(46, -36, 68, 52, 6, "paper"),
    svg.line("M62 -16H100", "navy", 11, { dash = "0.1 18" }), svg.path("M-138 10H130L114 56H-100Z", color), svg.line("M-116 26H116", "paper", 4) }
end

local function light(color)
  return { svg.circle(0, 0, 46, color, { stroke = false, opacity = 0.25 }), svg.circle(0, 0, 28, color, { stroke = false, opacity = 0.45 }), svg.star(0, 0, 24, 7, 4, "white", FLAT) }
end

local SMALL, TALL, WIDE = { 190, 160 }, { 150, 180 }, { 310, 160 }

--- In the order of the object types, from 0: { template name, size, picture, the motion of the picture itself }.
local KINDS = {
  { "Airship", WIDE, airship("coral", "saffron") }, { "Airship01", WIDE, airship("teal", "coral") },
  { "Balloon00", TALL, balloon("coral", "paper") }, { "Balloon01", TALL, balloon("saffron", "coral") },
  { "Balloon02", TALL, balloon("teal", "cream") }, { "Balloon03", TALL, balloon("plum", "saffron") },
  { "helicopter00", SMALL, gyro("saffron") }, { "helicopter01", SMALL, gyro("navy", true) },
  { "Flitvane00", SMALL, flitvane(GUILD), "sway" }, { "Flitvane01", SMALL, flitvane("plum"), "sway" }, { "Flitvane02", SMALL, flitvane("slate"), "sway" },
  { "Kite00", TALL, kite("coral", "paper"), "sway" }, { "Kite01", TALL, kite("teal", "saffron"), "sway" },
  { "Kite02", TALL, kite("sky", "plum"), "sway" }, { "Kite03", TALL, kite("saffron", "coral"), "sway" },
  { "Pigeon00", SMALL, birds("white"), "sway" }, { "Pigeon01", SMALL, birds("mist"), "sway" },
  { "Kamotusen00", WIDE, ship("navy", { "coral", "teal", "saffron" }), "roll" },
  { "Warninglight00", { 96, 96 }, light("coral"), "blink" }, { "Warninglight01", { 96, 96 }, light("#FFE27A"), "blink" },
  { "Warninglight02", { 96, 96 }, light("mint"), "blink" }, { "Warninglight03", { 96, 96 }, light("sky"), "blink" },
  { "Skulkor00", SMALL, skulkor(GUILD) }, { "Skulkor01", SMALL, skulkor("plum") }, { "Skulkor02", SMALL, skulkor("slate") },
  { "Kamotusen01", WIDE, ship("coral", { "wood", "cream", "wood" }), "roll" }, { "Kamotusen02", WIDE, ship("teal", { "brass", "bronze" }), "roll" },
  { "Airship02", WIDE, airship("plum", "brass") },
}

local MOTIONS = { sway = tween.sway {}, roll = tween.sway { from = -2, to = 2, time = 3 }, blink = tween.blink { to = 0.1, time = 1.8 } }

local assets, TYPES = {}, {}
for index, kind in ipairs(KINDS) do
  local name, size, shapes, motion = table.unpack(kind)
  local sprite = "Sprites/Home/Decorations/" .. name
  local flies = motion ~= "roll" and motion ~= "blink"
  local function picture(side, mirror)
    return ui.image { side, sprite = sprite, size = size, scale = { mirror, 1, 1 }, active = false,
      flies and ui.image { "Shadow", sprite = "circle", color = "#1B214030", fill = true, size = { size[1] * 0.6, 34 }, at = { 0, -230 } } }
  end
  TYPES[name] = index - 1
  assets[sprite] = svg.sprite(size[1], size[2], svg.group { x = size[1] / 2, y = size[2] / 2, shapes }, { atlas = "HomeDecorations", density = 1 })
  assets["Prefabs/UI/Home/UIHomeAirship/UIHome" .. name] = ui.template(ui.element { "UIHome" .. name, class = "UIHomeAirship", size = 0,
    controller = { m_ImageLeft = { "Left" }, m_ImageRight = { "Right" }, m_ImageStop = { "Stop" } },
    ui.node { "Motion", size = 0, tweens = { MOTIONS[motion] }, picture("Left", 1), picture("Right", -1), picture("Stop", 1) },
  })
end

--- A place has y down, as in the districts; a negative speed heads left. What lies lower on the map is drawn in front.
local function drifter(name, x, y, speed, scale, berth)
  return { type = assert(TYPES[name], name), x = x, y = -y, speed = math.abs(speed), pattern = speed > 0 and 1 or 0, scale = scale or 1,
    priority = name:match("^Kamotusen") and 0 or math.max(1, math.min(30, (y + 1500) // 100)), moveCheckPosition = berth and { berth[1], -berth[2] } }
end

--- Adds the guild's tin toys, which show only while a district is held, and a flight of birds each way.
local function sky(list)
  for _, extra in ipairs {
    drifter("Flitvane00", -100, 260, 34), drifter("Flitvane01", 500, -150, -40), drifter("Flitvane02", -600, -560, 30),
    drifter("Skulkor00", 700, 760, -56), drifter("Skulkor01", -900, -20, 62), drifter("Skulkor02", 200, -760, -48),
    drifter("Pigeon00", -800, 700, 70, 0.9), drifter("Pigeon01", 700, 300, -64, 0.8),
  } do list[#list + 1] = extra end
  return list
end

--- The lamp of a beacon that stands at (x, y).
local function beacon(name, x, y) return drifter(name, x, y - props.beacon.height + 46, 0, 1.3) end

assets["Parameter/Home/HomeObjectParameter"] = { type = "Json", value = {
  m_DunmarrowTbl = sky { drifter("Airship", 100, 130, -22, 1.1), drifter("Airship01", -600, -640, 18), drifter("Balloon00", 600, -260, -9),
    drifter("Kamotusen00", -800, 620, 20, 1.1), beacon("Warninglight00", 750, 850) },
  m_HalvessaTbl = sky { drifter("Airship01", -300, -220, 20), drifter("Kite00", 640, 430, 0), drifter("Kite01", 330, 700, 0), drifter("Kite02", 760, 620, 0),
    drifter("Kite03", -560, 60, 0), drifter("Balloon01", 100, 320, -10), drifter("Balloon02", -500, -680, 12) },
  m_KestwickTbl = sky { drifter("Airship", -500, -130, 20), drifter("helicopter00", 400, 300, -44), beacon("Warninglight02", 540, 200),
    drifter("Kamotusen01", 1300, 380, -26, 1, { 780, 668 }) },
  m_OrvalleTbl = sky { drifter("Airship02", 300, 380, -20, 1.1), drifter("Airship", -400, -700, 16), drifter("Balloon00", -500, 700, 10),
    drifter("Balloon01", 500, -140, -12), drifter("Balloon02", -700, -160, 8), drifter("Balloon03", 200, -620, -9) },
  m_PennrathTbl = sky { drifter("Airship01", 200, -80, -18), drifter("helicopter01", -400, 340, 38), beacon("Warninglight01", 860, 130),
    drifter("Kamotusen02", 1400, 440, -24, 1, { 760, 795 }), drifter("Kite02", -640, 240, 0) },
  m_CorlindeTbl = sky { drifter("Airship02", -200, 380, 18), drifter("Balloon03", 500, -60, -10), drifter("Balloon02", -600, -380, 9),
    drifter("Pigeon00", 0, -300, 56), drifter("Pigeon01", -300, 200, 60) },
  m_UmbrevaleTbl = sky { drifter("Airship02", 400, -60, -16, 1.2), drifter("helicopter01", -300, 380, 40), drifter("Flitvane00", 300, -620, -30),
    drifter("Skulkor00", -500, 60, 50), drifter("Warninglight03", 760, -720, 0), drifter("Warninglight00", -570, -775, 0) },
} }

return assets
