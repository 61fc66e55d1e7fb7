-- What the screen walks hold of every label they see: its text exists, has its glyphs and fits its box without being
-- squeezed small. The walks run in the language of --locale; `look` takes a picture too when given a folder.
local screen_walk = {}

-- A long translation may shrink to 16 canvas units (theme.smallest_text); one that has shrunk so far no longer reads well.
screen_walk.SMALLEST_COMFORTABLE_SIZE = 17

local problems, seen, pictures, folder = {}, {}, 0, nil

function screen_walk.problem_of(entry)
  if (entry.text or ""):find "▽" then return "has no text" end
  if entry.missing_glyph then return "lacks a glyph" end
  if entry.overflow then return "overflows" end
  if entry.font_size > 0 and entry.font_size < screen_walk.SMALLEST_COMFORTABLE_SIZE then
    return ("is squeezed to size %.0f"):format(entry.font_size)
  end
end

--- Notes each problem of the labels on the screen once, with the name of the screen where it was first seen.
function screen_walk.check(name)
  for _, entry in ipairs(ui()) do
    local problem = screen_walk.problem_of(entry)
    local report = problem and ("%s %s: %q"):format(entry.path, problem, entry.text)
    if report and not seen[report] then
      seen[report] = true
      problems[#problems + 1] = name and name .. ": " .. report or report
    end
  end
end

--- Pictures go to `path` from now, numbered in the order they are taken.
function screen_walk.pictures_to(path) folder = path end

--- Checks the screen, and takes its picture when there is a folder.
function screen_walk.look(name)
  screen_walk.check(name)
  pictures = pictures + 1
  if folder then screenshot(("%s/%03d_%s.png"):format(folder, pictures, name)) end
end

--- Checks every `ticks` ticks from now on, for what passes by itself: banners, tips, HUD readouts and story lines.
function screen_walk.check_while_stepping(ticks)
  local plain_step, count = step, 0
  step = function(steps)
    for _ = 1, steps or 1 do
      plain_step()
      count = count + 1
      if count % ticks == 0 then screen_walk.check() end
    end
  end
end

--- Fails with every problem seen.
function screen_walk.finish()
  assert(#problems == 0, "\n" .. table.concat(problems, "\n"))
end

--- The lessons of a sport (its id), or with 0 of the quests, each shown in the window that a match or quest opens,
--- looked at and tapped away.
function screen_walk.look_at_lessons(sports_id, name)
  for _, row in ipairs(master_rows "tutorial") do
    if row.sportsId == sports_id then
      show_common_ui("Lesson", row.id)
      wait_for(function()
        for _, entry in ipairs(ui()) do
          if entry.path:find "UIWindowTutorial" and entry.clickable then return true end
        end
      end, 10, "lesson " .. row.id)
      wait(0.6)
      screen_walk.look(("%s_lesson_%d"):format(name, row.id))
      wait_for(function()
        for _, entry in ipairs(ui()) do
          if entry.path:find "UIWindowTutorial" and entry.clickable then tap(entry) end
        end
        for _, event in ipairs(common_ui_events()) do
          if event == "closed" then return true end
        end
      end, 10, "lesson " .. row.id .. " to close")
    end
  end
end

return screen_walk
