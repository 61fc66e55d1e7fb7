-- The household toys. Each `body` is measured from its middle, which is also the middle of its face; `front` is the z
-- of a flat face, and `radii` the shape of a round one. `below` is how far the body reaches down and `side` how far out.
local p = require "cast._pieces"
local ball, box, lathe, tube, disc, band, dome, pair = p.ball, p.box, p.lathe, p.tube, p.disc, p.band, p.dome, p.pair
local PAPER, CORAL, BRASS, LAMP, WOOD = p.PAPER, p.CORAL, p.BRASS, p.LAMP, p.WOOD

local toys = {}

local CENTRED = { skew = 0.14 }

function toys.glimbo(c)
  local ticks = {}
  for i, at in ipairs(p.arc({ 0, 0, 12.6 }, 27, 0, 330, 11)) do
    ticks[i] = disc(at, i % 3 == 1 and 1.7 or 1, 1, i == 4 and CORAL or c.trim, { plain = true, skew = 0.14 })
  end
  return {
    front = 12.6, below = 35, side = 35, back = 11,
    body = {
      tube(p.arc({ 0, 52, 0 }, 7.5, 0, 360, 10), 2, BRASS), band(33, 4, 8, BRASS), band(39, 8, 6, CORAL),
      pair(function(side) return band(33, 4.5, 9, BRASS, { roll = side * 40 }) end),
      disc({ 0, 0, 0 }, 36, 22, c.trim), disc({ 0, 0, 2 }, 30.5, 21, c.main, CENTRED), ticks,
      tube({ { 0, 11, 13 }, { -6, 22, 13 } }, { 1.6, 0.7 }, CORAL, { plain = true, skew = 0.14 }),
    },
  }
end

function toys.squonk(c)
  return {
    radii = { 35, 30, 32 }, below = 30, side = 33, back = 31,
    body = {
      tube({ { -28, -4, -8 }, { -44, 2, -8 }, { -48, 16, -8 }, { -57, 23, -8 } }, { 8, 4 }, c.main, { smooth = true }),
      tube(p.arc({ 36, 10, -8 }, 14, -100, 130), 3.4, c.trim), band(-32, 21, 7, c.trim),
      ball({ 0, 0, 0 }, { 35, 30, 32 }, c.main),
      ball({ 0, 42, 0 }, 5.5, c.trim), dome(26, 19, 12, PAPER), band(23, 22, 4.5, c.trim),
    },
  }
end

function toys.wendle(c)
  return {
    radii = { 28, 44, 28 }, below = 33, side = 29, back = 27,
    body = {
      tube(p.arc({ 0, 46, 0 }, 15, -10, 190), 1.9, c.trim),
      lathe({ { 23, -25 }, { 26.6, -14 }, { 28, 0 }, { 26.6, 14 }, { 23, 25 } }, LAMP, { glows = true }),
      pair(function(side)
        return tube({ { side * 27, -24, 0 }, { side * 31, 0, 0 }, { side * 27, 24, 0 } }, 2.2, c.main,
          { smooth = true })
      end),
      band(-33, 31, 10, c.main), band(37, 11, 9, c.trim), lathe({ { 35, 21 }, { 35, 24 }, { 12, 39 } }, c.main),
    },
  }
end

function toys.nibbit(c)
  return {
    front = 17.2, below = 33, side = 33, back = 17,
    body = {
      disc({ 0, 0, -10 }, 34, 14, c.main, { skew = 0.6 }), disc({ 0, 0, 0 }, 22, 10, c.trim, { hidden = true }),
      disc({ 0, 0, 9 }, 34, 14, c.main, CENTRED), disc({ 0, 0, 10 }, 26.5, 14, c.trim, { skew = 0.25 }),
    },
    springs = { { bone = "Face", color = c.trim, radius = { 1.6, 1.6 }, bobble = BRASS, { 0, 28, 0 }, { 4, 43, 0 },
      { 16, 49, 0 } } },
  }
end

function toys.tovvit(c)
  local turns = {}
  for i, y in ipairs{ -21, 15, 20 } do turns[i] = band(y, 27.5, 1.2, "#4FB0DE", { plain = true }) end
  return {
    radii = { 27, 200, 27 }, below = 33, side = 28, back = 27,
    body = { lathe({ { 27, -26 }, { 27, 26 } }, c.main), turns, band(31, 9, 5, c.trim), band(-33, 35, 8, WOOD),
      band(25, 35, 8, WOOD) },
    springs = { { bone = "Face", color = c.main, radius = { 1.5, 1.5 }, { 24, 20, -10 }, { 40, 22, -14 },
      { 48, 8, -16 } } },
  }
end

function toys.oddrin(c)
  return {
    front = 23.2, below = 26, side = 34, back = 22,
    body = {
      box({ 0, 42, -21 }, { 64, 36, 5 }, c.main, { skew = 0.1 }),
        box({ 0, 42, -19 }, { 52, 25, 3 }, p.SKY, { skew = 0.1 }),
      lathe({ { 2, 26 }, { 2, 32 }, { 11, 33 }, { 3, 40 }, { 3, 45 } }, CORAL), ball({ 0, 49, 0 }, 5, PAPER),
      tube({ { 33, 12, -8 }, { 43, 12, -8 }, { 43, 24, -8 }, { 51, 24, -8 } }, 1.9, c.trim),
      box({ 0, 0, 0 }, { 66, 50, 44 }, c.main, { round = 5 }),
        box({ 0, -3, 21 }, { 54, 33, 4 }, PAPER, { skew = 0.14 }),
      box({ 0, 24, 0 }, { 70, 5, 48 }, c.trim), box({ 0, -24, 0 }, { 70, 5, 48 }, c.trim),
    },
  }
end

return toys
