-- Karate's first bout (4-2): walking in and striking, both taught as the bout begins, with the star button of a special
-- that the player has yet to master, and the guard a few seconds in; the goal of 100 points comes at 40. Throws,
-- chains, charges, the parry and the special are the later bouts'.
local facts = require "lesson_facts"

local PLAYABLE = 1 << 0
--- How far the longer blow, the kick, reaches from the root to the other's body.
local KICK_REACH = 0.086

local function fighter()
  for _, player in ipairs(inspect_all "KarinnPlayer" or {}) do
    if player.m_PlayerIndex == 0 then return player end
  end
end

local function fighting()
  local p = fighter()
  return p and (p.m_StatusBits & PLAYABLE) ~= 0 and p
end

local PAD = { "UILayoutKarinn/Pad/Punch", "UILayoutKarinn/Pad/Kick" }
local STAR = "UILayoutKarinn/Pad/SpSlot/Sp"

--- The bout sends its first lessons a second after the fighters may move, by its fixed timing, while the start's
--- announcement still holds the screen; the fighters need the player's hand from then on.
local OPENING_TICKS = 60
local began
local function under_way()
  local p = fighting()
  began = p and (began or stats().tick) or nil
  return began and stats().tick - began >= OPENING_TICKS and p
end

return {
  stage = 402,
  gestures = {
    { name = "walk", needed = function()
      local p = under_way()
      return p and p.m_HurtBoxCharacterSpace > KICK_REACH
    end },
    { name = "strike", needed = function()
      local p = under_way()
      return p and p.m_HurtBoxCharacterSpace <= KICK_REACH
    end },
    -- What the star button at the right of the pad is, not to be pressed by a player without the special.
    { name = "read the star", needed = function() return under_way() and facts.on_screen(STAR) end },
  },
  cards = {
    [1190] = { teaches = { "walk" } },
    [1193] = { teaches = { "strike", "read the star" }, shows = { PAD[1], PAD[2], STAR } },
    [1196] = { shows = PAD },
    [1192] = { shows = { "UILayoutKarinn/Top/ScoreGauge/Own" } },
    [1191] = { shows = PAD },
    [1194] = { shows = PAD },
    [1197] = { shows = { "UILayoutKarinn/Pad/Throw" } },
    [1195] = {},
    [1198] = { shows = { "UILayoutKarinn/Pad/SpSlot/Sp" } },
  },
}
