-- The logos, and the pictures of the title and the prologue.
local svg = require "lib.svg"
local theme = require "lib.theme"

local W, H = table.unpack(theme.screen)
local FLAT, THIN = svg.FLAT, { width = 3 }
local QUAY = 742

--- A winding key, its wings about the origin; `hole` is the colour seen through them.
local function winding_key(color, hole, style)
  return { svg.rect(-6, 0, 12, 46, 3, color, style), svg.rect(-12, 12, 24, 9, 4, color, style),
    svg.path("M0 -14C-10 -24 -18 -34 -30 -34C-54 -34 -54 10 -30 10C-20 10 -12 6 0 6C12 6 20 10 30 10C54 10 54 -34 30 -34C18 -34 10 -24 0 -14Z",
      color, style),
    svg.circle(-29, -12, 9, hole, style), svg.circle(29, -12, 9, hole, style) }
end

local function title_logo()
  local LETTERS = { { "K", 58 }, { "E", 129 }, { "L", 198 }, { "V", 262 }, { "A", 337 }, { "R", 420 }, { "O", 503 } }
  local function word(dy, fill, style)
    local shapes = {}
    for i, letter in ipairs(LETTERS) do
      local across = (letter[2] - 290) / 290
      shapes[i] = svg.group { x = letter[2] + 8, y = 84 + dy + 26 * across * across, rotate = 9 * across,
        svg.text(0, 0, 110, letter[1], fill, style) }
    end
    return shapes
  end
  return svg.sprite(580, 260, {
    svg.gradient("gold", { "#FFE07A", "saffron", "#FF9420" }),
    word(10, "ink", { width = 24 }), word(0, "ink", { width = 24 }), word(0, "url(#gold)"),
    svg.polygon({ 116, 186, 180, 186, 180, 242, 116, 242, 136, 214 }, "#D8433A"),
    svg.polygon({ 464, 186, 400, 186, 400, 242, 464, 242, 444, 214 }, "#D8433A"),
    svg.rect(164, 170, 252, 66, 14, "ink"), svg.rect(164, 162, 252, 66, 14, "coral"),
    svg.text(290, 195, 52, "GAMES", "paper"),
  }, { density = 2 })
end

--- The maker's mark: a cog with a window in it. The key that turns in the window and the name are apart, so that they
--- can move.
local function maker_cog(ink, ground)
  return svg.sprite(220, 220, {
    svg.cog(110, 110, 100, 82, 10, "teal", { stroke = ink, width = 6 }), svg.circle(110, 110, 62, ground, { stroke = ink, width = 6 }),
  }, { density = 2 })
end

local function maker_key(ink, ground)
  return svg.sprite(120, 120, svg.group { x = 60, y = 52, scale = 0.95, winding_key("saffron", ground, { stroke = ink, width = 5 }) },
    { density = 2 })
end

local function house(x, width, height, color, roof)
  local top = QUAY - height
  local shapes = { svg.rect(x, top, width, height, 0, color, THIN), svg.rect(x + width - 12, top + 2, 10, height - 3, 0, "#1B214018", FLAT),
    svg.polygon({ x - 6, top, x + width / 2, top - 34, x + width + 6, top }, roof or "track", THIN) }
  for y = top + 16, QUAY - 40, 42 do
    for _, share in ipairs { 0.3, 0.66 } do shapes[#shapes + 1] = svg.rect(x + width * share - 7, y, 14, 22, 7, "slate", FLAT) end
  end
  return shapes
end

local function clock_tower(x)
  local top = QUAY - 250
  return { svg.rect(x - 36, top, 72, 250, 0, "paper", THIN), svg.rect(x - 45, top - 6, 90, 88, 6, "cream", THIN),
    svg.polygon({ x - 52, top - 6, x, top - 72, x + 52, top - 6 }, "teal", THIN), svg.circle(x, top - 76, 7, "brass", THIN),
    svg.circle(x, top + 38, 32, "white", THIN), svg.line(("M%d %dl0 -22M%d %dl-13 9"):format(x, top + 38, x, top + 38), "ink", 4),
    svg.rect(x - 9, top + 104, 18, 34, 9, "slate", FLAT) }
end

local function lighthouse(x)
  local top = QUAY - 224
  return { svg.polygon({ x - 16, top, x + 16, top, x + 28, QUAY, x - 28, QUAY }, "paper", THIN),
    svg.polygon({ x - 18, top + 34, x + 18, top + 34, x + 20, top + 68, x - 20, top + 68 }, "coral", THIN),
    svg.rect(x - 13, top - 28, 26, 28, 2, "saffron", THIN), svg.rect(x - 23, top - 4, 46, 9, 4, "navy", THIN),
    svg.polygon({ x - 20, top - 28, x, top - 50, x + 20, top - 28 }, "coral", THIN) }
end

--- Lanes that run towards the viewer from a point behind the town.
local function track()
  local top, lanes = QUAY + 34, {}
  for lane = -4, 3 do
    local offset = lane + 0.5
    lanes[#lanes + 1] = svg.line(("M%g %dL%g %d"):format(W / 2 + offset * 104, top + 4, W / 2 + offset * 290, H), "paper", 5, { opacity = 0.85 })
  end
  return { svg.gradient("track", { "#E46E4C", "track", "#C84B31" }), svg.rect(-4, QUAY, W + 8, 40, 0, "turf"),
    svg.rect(-4, top, W + 8, H, 0, "url(#track)"), lanes }
end

local function waterfront()
  return {
    svg.path("M0 610Q110 520 250 600Q420 660 640 560V760H0Z", "#9AD9B5", FLAT),
    svg.path("M0 660Q200 600 380 650Q520 680 640 630V760H0Z", "#76C897", FLAT),
    lighthouse(586), clock_tower(104),
    house(-14, 72, 132, "rose"), house(146, 74, 150, "mint", "plum"), house(224, 78, 112, "cream"), house(306, 72, 138, "paper", "teal"),
    house(382, 80, 120, "rose"), house(466, 76, 164, "cream"), house(598, 70, 96, "mint"),
  }
end

local function ferry()
  return { svg.rect(-6, -104, 24, 50, 3, "saffron", THIN), svg.rect(-56, -62, 104, 44, 8, "paper", THIN),
    svg.circle(-32, -42, 8, "sky", THIN), svg.circle(-4, -42, 8, "sky", THIN), svg.circle(24, -42, 8, "sky", THIN),
    svg.path("M-96 -22H104L76 22H-80Z", "coral", THIN), svg.line("M-86 -8H90", "paper", 5),
    svg.line("M-120 24q20 -12 40 0t40 0t40 0t40 0t40 0t40 0", "white", 6) }
end

--- Mirenza from the sea, at dawn.
local function harbour()
  local ripples = {}
  for i = 0, 17 do
    ripples[i + 1] = svg.line(("M%d %dq12 -10 24 0t24 0"):format(i * 233 % 600, QUAY + 70 + i * 18), "white", 4, { opacity = 0.45 })
  end
  return svg.sprite(W, H, {
    svg.gradient("dawn", { "#6FB7EE", "#BBD9F5", "#FFD9C4", "#FFE9B0" }), svg.rect(0, 0, W, QUAY, 0, "url(#dawn)", FLAT),
    svg.rays(350, 560, 900, 14, "white", 0.14), svg.circle(350, 560, 84, "#FFF6D8", FLAT), waterfront(),
    svg.gradient("sea", { "#6CCBE8", "sea", "#2E8FC4" }), svg.rect(0, QUAY, W, H - QUAY, 0, "url(#sea)", FLAT),
    svg.rect(-4, QUAY, W + 8, 26, 0, "sand", THIN), ripples, svg.group { x = 440, y = 930, scale = 1.1, flip = true, ferry() },
  }, { density = 1.2 })
end

local function airship()
  return svg.sprite(150, 96, {
    svg.polygon({ 30, 36, 6, 12, 10, 36, 6, 60 }, "coral", THIN), svg.line("M66 60V76M96 60V76", "ink", 3),
    svg.ellipse(82, 36, 62, 30, "paper", THIN), svg.ellipse(82, 36, 62, 12, "saffron", THIN), svg.rect(58, 74, 46, 16, 7, "teal", THIN),
  })
end

return {
  -- The window's icon, also installed for the desktop entry.
  ["Textures/AppIcon"] = { type = "Texture", file = "startup/app_icon.svg", density = 1 },
  ["Sprites/Title/logo"] = title_logo(),
  ["Sprites/Title/key"] = svg.sprite(104, 92, svg.group { x = 52, y = 40, winding_key("brass", "sky") }),
  ["Sprites/Title/sky"] = svg.sprite(64, 256, { svg.gradient("sky", { "#3FB2EE", "#8FD9F9", "#E3F6FD", "#E3F6FD" }),
    svg.rect(0, 0, 64, 256, 0, "url(#sky)", FLAT) }),
  ["Sprites/Title/cloud"] = svg.sprite(144, 68, { svg.rect(2, 30, 140, 36, 18, "white", FLAT), svg.circle(52, 32, 28, "white", FLAT),
    svg.circle(92, 36, 22, "white", FLAT) }),
  ["Sprites/Title/airship"] = airship(),
  ["Sprites/Title/town"] = svg.sprite(W, H, { waterfront(), track() }),
  ["Sprites/Background/harbour"] = harbour(),
  ["Sprites/Dravik/light"] = maker_cog("ink", "paper"),
  ["Sprites/Dravik/dark"] = maker_cog("paper", "ink"),
  ["Sprites/Dravik/key"] = maker_key("ink", "paper"),
  ["Sprites/Dravik/name"] = svg.sprite(440, 110, svg.text(220, 56, 84, "DRAVIK", "ink"), { density = 2 }),
}
