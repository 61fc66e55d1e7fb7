-- The stars that rise with the performer after a landing that finished its list frame him rather than cover him, so
-- that the salto, twist or pike that he performs shows. Measured on the drawn frame: of the pixels that the performer
-- covers, the share that changes when the stars are passed over. Stars round his waist covered some 13% of him on
-- average and up to 48%.
local flows, matches = require "flows", require "matches"

--- The stars of a rise after a landing with a miss (0) and after a perfect one (1).
local STARS = { [0] = "ef_chr_cmn_performance_m00", [1] = "ef_chr_cmn_performance_l00" }
local EVERY, COVERED, CHANGED = 10, 0.02, 24

local function differs(a, b, at)
  local r1, g1, b1 = a:byte(at, at + 2)
  local r2, g2, b2 = b:byte(at, at + 2)
  return math.abs(r1 - r2) + math.abs(g1 - g2) + math.abs(b1 - b2) > CHANGED
end

--- The share of the performer's pixels that the stars change, or nil when he does not show.
local function covered(performer, stars)
  local box = screen_box(performer.path .. "/mesh")
  if not box then return nil end
  local seen, without_him = screen_pixels(box, stars), screen_pixels(box, performer.path)
  local figure, hidden = 0, 0
  for at = 1, #seen.rgb, 3 do
    if differs(seen.behind, without_him.behind, at) then
      figure = figure + 1
      if differs(seen.rgb, seen.behind, at) then hidden = hidden + 1 end
    end
  end
  return figure > 0 and hidden / figure or nil
end

flows.to_title()
for _, variation in ipairs { 0, 3 } do
  matches.boot { sport = "Gymtrn", variation = variation }
  local looked, since, worst = 0, 0, 0
  matches.run_bot("expert", function()
    local performer = inspect "GymtrnPlayer"
    if not (performer and performer.m_StateName == "Rising" and performer.m_Evaluation >= 0) then
      since = 0
      return
    end
    since = since + 1
    if since % EVERY ~= 0 then return end
    local share = covered(performer, performer.path .. "/" .. STARS[performer.m_Evaluation])
    if not share then return end
    looked, worst = looked + 1, math.max(worst, share)
    assert(share <= COVERED, ("variation %d, tick %d: the rising stars cover %.0f%% of the performer"):format(variation,
      stats().tick, share * 100))
  end)
  print(("variation %d: the rising stars covered at most %.1f%% of the performer over %d looks"):format(variation,
    worst * 100, looked))
  assert(looked >= 20, ("variation %d: the rising stars were looked at on only %d ticks"):format(variation, looked))
  for _, fault in ipairs(faults()) do error(fault) end
end
