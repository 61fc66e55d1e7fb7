-- The speed lines of a take-off stream past the performer from the moment the bed catches him until his rise reaches
-- its top, and no longer: he hangs at the top, falls and lands without them. They stream down at his sides and a
-- little behind him, so that they leave his body to be seen, measured as the stars of a rise are: of the pixels that
-- he covers, the share that changes when the lines are passed over. Lines that streamed through him in front covered
-- some 4% of him on average and up to 28%, and once started they never stopped.
local covering, flows, matches = require "covering", require "flows", require "matches"

local LINES = "ef_chr_cmn_rising00"
local EVERY, MEAN, MOST = 20, 0.01, 0.04

flows.to_title()
for _, variation in ipairs { 0, 3 } do
  matches.boot { sport = "Gymtrn", variation = variation }
  local rises, streamed, looks, sum, worst = 0, 0, 0, 0, 0
  local state, since, height, seen
  matches.run_bot("expert", function()
    local performer = inspect "GymtrnPlayer"
    if not performer then return end
    local lines = node(performer.path .. "/" .. LINES)
    local y = node(performer.path).position.y
    if performer.m_StateName ~= state then
      state, since = performer.m_StateName, 0
      if state == "StartAction" then rises, seen = rises + 1, false end
    end
    since = since + 1
    -- A rise climbs on every tick after its first two; the top is where it stops climbing.
    local climbing = state == "Rising" and (since <= 2 or y > height)
    height = y
    assert(lines, "the performer has his speed lines")
    if lines.emitting then
      assert(state == "StartAction" or climbing, ("variation %d, tick %d: the speed lines stream in %s%s"):format(
        variation, stats().tick, state, state == "Rising" and " at the top" or ""))
      if not seen then streamed, seen = streamed + 1, true end
      if since % EVERY == 0 then
        local share = covering.share(performer.path, performer.path .. "/" .. LINES)
        if share then looks, sum, worst = looks + 1, sum + share, math.max(worst, share) end
      end
    end
  end)
  print(("variation %d: speed lines in %d take-offs of %d; they covered %.1f%% of the performer on average and at most"
    .. " %.1f%% over %d looks"):format(variation, streamed, rises, 100 * sum / math.max(looks, 1), 100 * worst, looks))
  assert(rises >= 5 and streamed == rises, ("variation %d: speed lines in %d take-offs of %d"):format(variation,
    streamed, rises))
  assert(looks >= 10, ("variation %d: the speed lines were looked at only %d times"):format(variation, looks))
  assert(sum / looks <= MEAN and worst <= MOST, ("variation %d: the speed lines covered %.0f%% of the performer on"
    .. " average and at most %.0f%%"):format(variation, 100 * sum / looks, 100 * worst))
  for _, fault in ipairs(faults()) do error(fault) end
end
