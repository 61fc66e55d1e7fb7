-- What sets each athlete apart. `hat` and `face` are measured from the middle of the head (radii 30, 27, 27), `coat`
-- from the middle of the chest. Each of `springs` is three points that swing from a bone.
local p = require "cast._pieces"
local ball, box, lathe, tube, disc, plate = p.ball, p.box, p.lathe, p.tube, p.disc, p.plate
local band, dome, pair = p.band, p.dome, p.pair
local INK, PAPER, SAFFRON, CORAL = p.INK, p.PAPER, p.SAFFRON, p.CORAL
local SKY, BRASS, TIN, LAMP = p.SKY, p.BRASS, p.TIN, p.LAMP

local looks = {}

local function peak(y, color) return ball({ 0, y, 29 }, { 23, 3, 18 }, color, { skew = 0.8 }) end

--- A ridge over a dome from brow to nape.
local function ridge(y, radius, height, thickness, color)
  local points = {}
  for step = 0, 8 do
    local angle = math.rad(14 + step * 19)
    points[step + 1] = { 0, y + height * math.sin(angle), radius * math.cos(angle) }
  end
  return tube(points, thickness, color, { front = 5, skew = 0.16, plain = thickness < 4 })
end

local function moustache(color, droop)
  return pair(function(side)
    return ball({ side * 6.5, -9.5, 25 }, { 7.5, 3.2, 3 }, color, { roll = -side * droop, skew = 0.14 })
  end)
end

local function bunches(y, radii, color)
  return pair(function(side) return ball({ side * 30, y, -5 }, radii, color, { back = true }) end)
end

local function clock(at, radius, rim)
  local x, y, z = at[1], at[2], at[3] + 1.8
  return {
    disc(at, radius, 2.4, rim), disc({ x, y, at[3] + 0.5 }, radius * 0.78, 2.4, PAPER, { plain = true }),
    tube({ { x, y + radius * 0.55, z }, { x, y, z } }, 0.9, INK, { plain = true }),
    tube({ { x - radius * 0.4, y - radius * 0.15, z }, { x, y, z } }, 0.9, INK, { plain = true }),
  }
end

function looks.tavrin(c)
  return {
    hat = { dome(9, 31.5, 30, c.main), ridge(9, 29.8, 28.3, 3.8, c.trim), peak(10.5, "#F5990F") },
    springs = { { bone = "Neck", color = c.trim, radius = { 3.6, 5.2 }, { 8, -1, -14 }, { 17, -4, -24 },
      { 25, -12, -32 } } },
  }
end

function looks.corvy(c)
  return {
    hat = {
      plate({ 0, 0, 0 }, { { -24, 20 }, { 24, 20 }, { 0, 54 } }, 22, PAPER),
      tube({ { 0, 52, 11.2 }, { 0, 28, 11.2 } }, 0.7, "#D5CBB8", { plain = true, skew = 0 }),
      lathe({ { 29, 9 }, { 35, 25 }, { 31, 25 } }, c.trim, { depth = 0.92 }),
      pair(function(side)
        return plate({ 0, 0, 0 }, { { side * 25, 10 }, { side * 48, 33 }, { side * 25, 25 } }, 14, c.trim,
          { back = true })
      end),
    },
    face = pair(function(side)
      return ball({ side * 15, -8.5, 22.2 }, { 0.9, 0.9, 0.9 }, "#B5652A", { plain = true, skew = 0.14 })
    end),
    springs = { { bone = "Face", color = SAFFRON, radius = { 1.4, 3.4 }, { 40, 26, -3 }, { 45, 14, -8 },
      { 44, 0, -12 } } },
  }
end

function looks.brugo(c)
  return {
    hat = {
      ball({ 0, 38, -14 }, 16, PAPER, { hidden = true }),
      pair(function(side) return ball({ side * 20, 36, 0 }, { 15, 14, 16 }, PAPER) end),
      ball({ 0, 42, 2 }, { 18, 15, 19 }, PAPER),
      lathe({ { 27, 14 }, { 26, 31 } }, PAPER), band(9, 29.5, 8, c.trim),
    },
    face = moustache(c.hair, -14),
  }
end

function looks.lisse(c)
  return {
    hat = {
      lathe({ { 28, 17 }, { 37, 28 }, { 37, 31 }, { 26, 36 }, { 0, 38 } }, PAPER),
      band(9, 30, 10, c.main), peak(10, INK), disc({ 0, 23, 32 }, 5.5, 3, BRASS, { skew = 0.14 }),
    },
    springs = { { bone = "Face", color = c.hair, radius = { 8, 3.5 }, { 14, 0, -26 }, { 28, -10, -32 },
      { 33, -27, -32 } } },
  }
end

function looks.gravon(c)
  return {
    hat = { dome(11, 31, 27, c.trim), ridge(11, 30, 26.5, 4.6, c.trim), band(8, 38, 4.5, c.trim) },
  }
end

function looks.jexon(c)
  local straw = "#F2D27A"
  return {
    hat = {
      dome(15, 27, 24, straw), band(15, 27.8, 7, c.main),
      lathe({ { 50, 9 }, { 51, 11 }, { 27, 17 } }, straw),
      tube({ { -12, 34, 6 }, { -15, 46, 6 } }, 1.4, c.main),
      ball({ -22, 48, 6 }, { 7, 3.6, 2 }, c.main, { roll = -25 }),
        ball({ -10, 50, 6 }, { 6, 3.2, 2 }, c.main, { roll = 35 }),
    },
  }
end

function looks.dastro(c)
  return {
    hat = {
      lathe({ { 43, 6 }, { 43.5, 8 }, { 31, 18 }, { 26, 30 }, { 16, 39 }, { 0, 43 } }, c.trim),
      ball({ 0, 0, -30 }, { 26, 12, 10 }, c.trim, { hidden = true }),
      ball({ -13, 24, 25 }, { 6, 3.4, 2.5 }, SKY, { roll = -15, skew = 0.14 }),
      plate({ -5, 22, 27.5 }, { { -3, 0 }, { 3, 3 }, { 2, -4 } }, 2, SKY, { skew = 0.14 }),
    },
  }
end

function looks.korrin(c)
  return {
    hat = { lathe({ { 23, 16 }, { 25.5, 52 }, { 24, 54 } }, c.main), band(17, 24.8, 9, c.trim),
      band(12, 37, 5.5, c.main) },
  }
end

function looks.vorlune(c)
  return {
    hat = {
      lathe({ { 17, 24 }, { 19, 36 }, { 17, 48 } }, LAMP, { glows = true }),
      { tube({ { -13, 26, 13 }, { -13, 47, 13 } }, 1.3, INK, { plain = true, skew = 0.3 }),
        tube({ { 13, 26, 13 }, { 13, 47, 13 } }, 1.3, INK, { plain = true, skew = 0.3 }) },
      pair(function(side)
        return tube({ { side * 13, 26, -13 }, { side * 13, 47, -13 } }, 1.3, INK, { plain = true, hidden = true })
      end),
      lathe({ { 29, 11 }, { 24, 22 }, { 28, 23 }, { 28, 27 } }, c.trim),
      ball({ 0, 64, 0 }, 4, BRASS), lathe({ { 25, 47 }, { 25, 49 }, { 3, 62 } }, CORAL),
    },
    face = { ball({ 0, -27, 15 }, { 18, 11, 11 }, c.hair, { skew = 0.2 }), moustache(c.hair, 18) },
  }
end

function looks.quenth(c)
  local bolts = {}
  for i, at in ipairs(p.arc({ 0, -3, 19.5 }, 28.5, 30, 330, 5)) do bolts[i] = ball(at, 2.1, c.trim, { skew = 0.05 }) end
  return {
    face = {
      band(34, 7, 9, c.trim, { back = true }),
      pair(function(side) return ball({ side * 37, 0, -4 }, { 7, 12, 12 }, c.trim, { back = true }) end),
      ball({ 0, 1, -9 }, { 38, 37, 31 }, c.main, { back = true, skew = 0 }),
      tube(p.arc({ 0, -3, 15 }, 28.5, 0, 360, 18), 4.8, "#B98D35", { skew = 0.05 }), bolts,
    },
    springs = { { bone = "Face", color = c.trim, radius = { 3.2, 3.2 }, { 8, 30, -28 }, { 28, 34, -40 },
      { 42, 16, -44 } } },
  }
end

function looks.pimbo(c)
  local function point(side, color)
    return { bone = "Face", color = color, radius = { 12, 2.5 }, bobble = BRASS,
      { side * 12, 26, 0 }, { side * 33, 42, 0 }, { side * 50, 28, 0 } }
  end
  return {
    hat = { dome(13, 29, 20, c.main), band(9, 31, 7, PAPER) },
    face = { ball({ 0, -7, 27 }, 3.6, CORAL, { skew = 0.14 }) },
    springs = { point(-1, c.main), point(1, c.trim) },
  }
end

function looks.yselle(c)
  return {
    hat = { bunches(-8, { 9, 14, 12 }, c.hair), ball({ 2, 23, 0 }, { 36, 13, 33 }, c.trim, { roll = -10 }),
      band(10, 29.5, 6, BRASS), ball({ 15, 23, 27 }, 4, BRASS, { skew = 0.14 }) },
    coat = { lathe({ { 1.8, -20 }, { 1.8, 8 }, { 4, 16 }, { 10, 22 } }, BRASS,
      { at = { -21, 6, -19 }, roll = 32, back = true }) },
    springs = { { bone = "Face", color = PAPER, radius = { 3, 8 }, { 15, 28, 12 }, { 22, 48, 0 }, { 37, 54, -12 } } },
  }
end

function looks.mordax(c)
  return {
    hat = {
      dome(14, 27.5, 15, c.main), box({ 0, 37, 0 }, { 36, 44, 36 }, c.main), clock({ 0, 40, 18.5 }, 13, c.trim),
      tube({ { 0, 76, 0 }, { 0, 86, 0 } }, { 2, 0.8 }, c.trim),
      lathe({ { 28, 58 }, { 27, 60 }, { 11, 68 }, { 0, 81 } }, c.trim), band(11, 33, 5.5, c.main),
    },
    face = pair(function(side)
      return tube({ { side * 2, -8.5, 26.5 }, { side * 12, -10.5, 25 }, { side * 22, -6, 21.5 } }, { 2.2, 0.8 }, c.hair,
        { smooth = true, skew = 0.14 })
    end),
    springs = { { bone = "Hips", color = c.main, radius = { 8, 3 }, { 0, 4, -9 }, { 6, -10, -16 }, { 13, -26, -20 } } },
  }
end

function looks.stelvix(c)
  return {
    hat = {
      ball({ 0, 36, -3 }, { 5.5, 17, 28 }, BRASS), dome(11, 31, 27, c.main),
      lathe({ { 39, 6 }, { 39.5, 8.5 }, { 30, 14 } }, c.trim, { at = { 0, 0, -3 }, depth = 1.08, skew = 0 }),
      plate({ 0, 23, 28 }, { { 0, -8 }, { 7, -2 }, { 7, 7 }, { -7, 7 }, { -7, -2 } }, 5, BRASS, { skew = 0.14 }),
    },
    springs = { { bone = "Face", color = CORAL, radius = { 6, 2.5 }, { 0, 44, -20 }, { 14, 42, -37 },
      { 28, 26, -45 } } },
  }
end

function looks.harlo(c)
  local tilt = { at = { -4, 0, 0 }, roll = 9 }
  return {
    hat = {
      bunches(-6, { 8, 17, 15 }, c.hair), dome(9, 30.5, 20, c.hair),
      ball({ -10.5, 43, 0 }, 3.5, BRASS), band(21, 21, 20, c.main, tilt), band(22, 21.8, 5.5, c.trim, tilt),
    },
    coat = { box({ -20, -14, 3 }, { 9, 13, 15 }, c.trim), box({ -20, -5, 3 }, { 4, 8, 9 }, PAPER, { round = 0.5 }) },
  }
end

function looks.tessaly(c)
  return {
    hat = {
      tube(p.arc({ 0, 47, 0 }, 6.5, -30, 210), 2.4, c.main),
      lathe({ { 37, 9 }, { 30, 17 }, { 25, 28 }, { 22, 38 }, { 13, 45 }, { 0, 46.5 } }, c.main, { smooth = true }),
      band(7, 38.5, 4.5, BRASS), band(25, 26.6, 4, c.trim),
    },
    springs = {
      { bone = "Face", color = c.hair, radius = { 5.5, 3.5 }, bobble = c.trim, { 27, 0, -10 }, { 35, -14, -11 },
        { 37, -29, -11 } },
      { bone = "Face", color = c.hair, radius = { 5.5, 3.5 }, bobble = c.trim, { -27, 0, -10 }, { -35, -14, -11 },
        { -37, -29, -11 } },
    },
  }
end

function looks.tazzle(c)
  local dimples = {}
  for row, ring in ipairs{ { 23, 26.3 }, { 31, 24.6 }, { 39, 22.6 } } do
    for step = 0, 9 do
      local angle = math.rad(step * 36 + row * 18)
      local at = { ring[2] * math.sin(angle), ring[1], ring[2] * math.cos(angle) }
      dimples[#dimples + 1] = ball(at, 1.7, "#8794AB", { plain = true, skew = 0, hidden = at[3] < 10 })
    end
  end
  return {
    hat = {
      tube({ { 16, 30, -8 }, { 36, 54, -8 } }, { 1.2, 1.9 }, PAPER),
      lathe({ { 28.5, 14 }, { 22.5, 42 }, { 18, 48 }, { 9, 51 }, { 0, 51.5 } }, TIN), dimples, band(9, 31, 7, c.trim),
    },
    springs = { { bone = "Face", color = CORAL, radius = { 1.1, 1.1 }, { 36, 53, -8 }, { 44, 42, -10 },
      { 42, 26, -12 } } },
  }
end

function looks.ostrel(c)
  local rays = {}
  for step = -2, 2 do
    rays[#rays + 1] = plate({ 0, 8, 0 }, { { -8, 20 }, { 8, 20 }, { 0, 46 - math.abs(step) * 1.5 } }, 12, c.main,
      { roll = step * 29 })
  end
  return {
    hat = { rays, dome(11, 30, 19, c.hair), band(9, 31.5, 7, c.main),
      ball({ 17, 18, 21 }, { 10, 5, 7 }, c.trim, { roll = -20, skew = 0.1 }),
        ball({ 25, 12, 17 }, 5, c.trim, { skew = 0.1 }) },
    coat = { ball({ -15, 16, 2 }, { 9, 5, 11 }, c.trim) },
  }
end

return looks
