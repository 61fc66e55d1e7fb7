-- The stars that rise with the performer after a landing that finished its list frame him rather than cover him, so
-- that the salto, twist or pike that he performs shows. Measured on the drawn frame: of the pixels that the performer
-- covers, the share that changes when the stars are passed over. Stars round his waist covered some 13% of him on
-- average and up to 48%.
local covering, flows, matches = require "covering", require "flows", require "matches"

--- The stars of a rise after a landing with a miss (0) and after a perfect one (1).
local STARS = { [0] = "ef_chr_cmn_performance_m00", [1] = "ef_chr_cmn_performance_l00" }
local EVERY, COVERED = 10, 0.02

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
    local share = covering.share(performer.path, performer.path .. "/" .. STARS[performer.m_Evaluation])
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
