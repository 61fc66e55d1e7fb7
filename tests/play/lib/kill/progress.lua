-- The progress that a kill must never take back: TP, and each stage's and quest's rank, record and clear. Used by
-- tests/play/kill.
local progress = {}

local FOUL, NONE = -1, -2
--- The rank of a stage that has never been finished.
local UNRANKED = 3

--- The ids of every stage and quest, in order, and of each stage whether a lower record is the better one.
local function campaign()
  if progress.ids then return progress.ids, progress.lower_is_better end
  local ids, lower_is_better, sorting, records = {}, {}, {}, {}
  for _, row in ipairs(master_rows "recordType") do sorting[row.id] = row.scoreSortNumber == 1 end
  for _, row in ipairs(master_rows "sports") do records[row.id] = { row.recordTypeId, row.exRecordTypeId } end
  for _, row in ipairs(master_rows "stage") do
    ids[#ids + 1] = row.id
    lower_is_better[row.id] = sorting[records[row.sportsId][row.rule == 1 and 1 or 2]]
  end
  for _, row in ipairs(master_rows "quest") do ids[#ids + 1] = row.id end
  table.sort(ids)
  progress.ids, progress.lower_is_better = ids, lower_is_better
  return ids, lower_is_better
end

function progress.now()
  local ids = campaign()
  local now = { tp = saved_stage(ids[1]).tp, stages = {} }
  for _, id in ipairs(ids) do
    local stage = saved_stage(id)
    now.stages[id] = { rank = stage.rank, record = stage.record, cleared = stage.cleared }
  end
  return now
end

--- One line: "tp=N id:rank:record:cleared ...", of the stages and quests that have been played.
function progress.line(now)
  local parts = { ("tp=%d"):format(now.tp) }
  for _, id in ipairs(campaign()) do
    local stage = now.stages[id]
    if stage.cleared or stage.record ~= NONE or stage.rank ~= UNRANKED then
      parts[#parts + 1] = ("%d:%d:%d:%d"):format(id, stage.rank, stage.record, stage.cleared and 1 or 0)
    end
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

--- Whether `new` is a record at least as good as `old`: a foul beats having none, and any distance or time a foul.
local function kept(old, new, lower_is_better)
  if old == NONE then return true end
  if old == FOUL then return new ~= NONE end
  if new < 0 then return false end
  return lower_is_better and new <= old or not lower_is_better and new >= old
end

--- What `now` has lost of `before`, or nil. Ranks count down to 0, the best.
function progress.loss(before, now)
  local _, lower_is_better = campaign()
  if now.tp < before.tp then return ("TP went from %d to %d"):format(before.tp, now.tp) end
  for id, old in pairs(before.stages) do
    local new = now.stages[id]
    if old.cleared and not new.cleared then return ("stage %d is no longer cleared"):format(id) end
    if new.rank > old.rank then return ("stage %d went from rank %d to %d"):format(id, old.rank, new.rank) end
    if not kept(old.record, new.record, lower_is_better[id]) then
      return ("stage %d's record went from %d to %d"):format(id, old.record, new.record)
    end
  end
end

return progress
