-- The slant of the play shots, which the tuning and the hall share: the shots look along the piste from behind the
-- user's end, turned this many degrees round from straight across it, so that the fencers' distance lies partly in
-- depth and both stand large in the portrait picture. The hall stands its scoring tower on their line of sight.
local sight = {}

sight.SLANT = 63
--- How far round the play shots turn as the fencers close in to touching: to straight across the piste and a little
--- past it, so that the user's back does not hide the opponent.
sight.CLOSE_TURN = 70

--- How far along the piste a point this far behind its centre line must stand to be seen behind a point of it.
function sight.along(behind) return behind * math.tan(math.rad(sight.SLANT)) end

return sight
