-- The progress that a kill must never take back: TP, and each stage's rank, record and clear. Used by tests/play/kill.
local progress = {}

local FIRST, LAST = 101, 139

function progress.now()
  local now = { tp = saved_stage(FIRST).tp, stages = {} }
  for id = FIRST, LAST do
    if slot(id) then
      local stage = saved_stage(id)
      now.stages[id] = { rank = stage.rank, record = stage.record, cleared = stage.cleared }
    end
  end
  return now
end

--- One line: "tp=N id:rank:record:cleared ...".
function progress.line(now)
  local parts = { ("tp=%d"):format(now.tp) }
  for id = FIRST, LAST do
    local stage = now.stages[id]
    if stage then parts[#parts + 1] = ("%d:%d:%d:%d"):format(id, stage.rank, stage.record, stage.cleared and 1 or 0) end
  end
  return table.concat(parts, " ")
end

function progress.parse(line)
  local now = { tp = tonumber(line:match "tp=(%-?%d+)"), stages = {} }
  for id, rank, record, cleared in line:gmatch "(%d+):(%-?%d+):(%-?%d+):(%d)" do
    now.stages[tonumber(id)] = { rank = tonumber(rank), record = tonumber(record), cleared = cleared == "1" }
  end
  return now
end

--- What `now` has lost of `before`, or nil. Ranks count down to 0, the best; times too, and a negative one is none.
function progress.loss(before, now)
  if now.tp < before.tp then return ("TP went from %d to %d"):format(before.tp, now.tp) end
  for id, old in pairs(before.stages) do
    local new = now.stages[id]
    if old.cleared and not new.cleared then return ("stage %d is no longer cleared"):format(id) end
    if new.rank > old.rank then return ("stage %d went from rank %d to %d"):format(id, old.rank, new.rank) end
    if old.record >= 0 and (new.record < 0 or new.record > old.record) then
      return ("stage %d's record went from %d to %d"):format(id, old.record, new.record)
    end
  end
end

return progress
