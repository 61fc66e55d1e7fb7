-- The card under the selected symbol: its size, and where it lies for each slot.
local card = { WIDTH = 390, HEIGHT = 116, BELOW = 146 }

--- The card stays on the screen while its symbol is in the middle.
local MOST_SHIFT = 115
local SYMBOL_RADIUS = 52

local function overlap(distance, half_size) return math.max(0, math.min(half_size + SYMBOL_RADIUS - math.abs(distance), 2 * SYMBOL_RADIUS)) end

--- The least shift to the right at which a slot's card covers least of the other slots.
function card.shift(slot, slots)
  local best, least = 0, math.huge
  for shift = -MOST_SHIFT, MOST_SHIFT, 5 do
    local cost = math.abs(shift)
    for _, other in ipairs(slots) do
      local aside, below = other.at[1] - slot.at[1], other.at[2] - slot.at[2]
      cost = cost + overlap(aside - shift, card.WIDTH / 2) * overlap(below - card.BELOW, card.HEIGHT / 2)
    end
    if cost < least then best, least = shift, cost end
  end
  return best
end

return card
