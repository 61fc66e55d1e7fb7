-- Plays a trampoline routine by touches: while a gesture list is open it makes the expected gesture after a reaction
-- time, and now and then a wrong one, as a person would.

--- Seconds before each gesture, the chance of a wrong one, and the hold of a long tap.
local SKILLS = {
  average = { reaction = { 0.42, 0.75 }, wrong = 0.16, first = { 0.35, 0.7 } },
  expert = { reaction = { 0.2, 0.3 }, wrong = 0.02, first = { 0.1, 0.2 } },
}

local X, Y, REACH = 375, 760, 140
local LONG_HOLD = 0.5

--- Unit directions of the flicks, by the values of `InputType`; 4 is a tap and 5 a long tap.
local FLICKS = {
  [0] = { 1, 0 }, [1] = { -1, 0 }, [2] = { 0, 1 }, [3] = { 0, -1 },
  [6] = { 0.71, 0.71 }, [7] = { -0.71, 0.71 }, [8] = { 0.71, -0.71 }, [9] = { -0.71, -0.71 },
}

local function between(range) return range[1] + math.random() * (range[2] - range[1]) end

local function performer() return inspect("GymtrnPlayer") end

local function gesture(kind)
  if kind == 4 then
    tap(X, Y)
  elseif kind == 5 then
    touch(0, X, Y)
    wait(LONG_HOLD)
    release(0)
    step()
  else
    local d = FLICKS[kind]
    swipe(X, Y, X + d[1] * REACH, Y + d[2] * REACH, 0.07)
    step()
  end
end

--- Another gesture than `kind`, chosen at random.
local function wrong(kind)
  local kinds = { 0, 1, 2, 3, 4, 6, 7, 8, 9 }
  local other = kind
  while other == kind or (FLICKS[other] and FLICKS[kind] and FLICKS[other][1] * FLICKS[kind][1] + FLICKS[other][2] * FLICKS[kind][2] > 0.5) do
    other = kinds[math.random(#kinds)]
  end
  return other
end

return function(skill)
  local habits = SKILLS[skill]
  local was_open = false
  while true do
    step()
    local p = performer()
    if habits and p.m_IsInputOpen and p.m_ExpectedInput >= 0 then
      wait(between(was_open and habits.reaction or habits.first))
      was_open = true
      p = performer()
      if p.m_IsInputOpen and p.m_ExpectedInput >= 0 then
        local kind = p.m_ExpectedInput
        gesture(math.random() < habits.wrong and wrong(kind) or kind)
      end
    elseif not p.m_IsInputOpen then
      was_open = false
    end
  end
end
