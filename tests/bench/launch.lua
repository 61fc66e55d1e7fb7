-- playtest: --window
-- Ends at the first drawn frame; ./bench times the whole process.
drawing(true)
wait_for(function() return stats().frames > 0 end)
