-- The look of the whole interface: colours, text styles, measures and timings. Sizes are canvas units (640 x 1136).
local theme = {}

theme.color = {
  ink = "#1B2140", paper = "#FFF8EC", saffron = "#FFB020", coral = "#FF5A4E", teal = "#14B8A6", sky = "#7CD4F7",
  plum = "#6B3FA0", track = "#D9583B", turf = "#4DB36B", brass = "#D8B35A",
  white = "#FFFFFF", cream = "#FFE2A3", sand = "#F1E4CB", mist = "#CDD5E4", slate = "#5F6785", navy = "#39406B",
  sea = "#43B5DD", rose = "#FFC2B8", mint = "#BFEBDB", skin = "#F6D7AE", wood = "#A9713F",
  gold = "#FFB020", silver = "#CDD5E4", bronze = "#D8915A", clear = "#FFFFFF00",
}

--- The colours that panels, pills, discs and chips come in, and the colour of the text that reads on each.
theme.text_on = {
  paper = "ink", cream = "ink", saffron = "ink", sky = "ink", mist = "ink", teal = "ink", turf = "ink", bronze = "ink",
  coral = "paper", plum = "paper", navy = "paper",
}

--- Text styles. An outlined style reads on any picture.
theme.text = {
  small = { size = 22, face = "regular" },
  body = { size = 26, face = "regular" },
  caption = { size = 22, face = "heavy", color = "plum" },
  strong = { size = 28, face = "heavy" },
  button = { size = 30, face = "heavy" },
  heading = { size = 34, face = "heavy" },
  number = { size = 48, face = "heavy" },
  hud = { size = 34, face = "heavy", color = "paper", outline = 5 },
  title = { size = 52, face = "display", color = "saffron", outline = 7 },
  banner = { size = 84, face = "display", color = "saffron", outline = 10 },
}
theme.smallest_text = 16 -- how far a long translation may shrink

--- Button styles, by the colour of their pill.
theme.button = { default = "paper", primary = "saffron", danger = "coral", accent = "teal", quiet = "mist", dark = "navy" }

theme.screen = { 640, 1136 }
theme.outline = 4
theme.drop = 6 -- the hard edge under panels and buttons
theme.arrow_room = 32 -- the room above and below a list whose arrows stand outside it
theme.faded = "#FFFFFF5C" -- the tint of a text or icon on a control that cannot be pressed
theme.touch = 80 -- the smallest touch target
theme.margin = 24
theme.gap = 20
theme.window_width = 576
theme.button_height = 84
theme.pill_heights = { 100, 84, 64, 48 }
theme.dim = "#1B2140A8"
theme.open_seconds = 0.2
theme.close_seconds = 0.12

--- "#RRGGBB[AA]" for a colour's name or code; `alpha` (0 to 1) replaces its opacity.
function theme.rgb(color, alpha)
  local code = theme.color[color] or color
  if type(code) ~= "string" then return code end
  assert(code:match("^#%x+$"), "unknown colour " .. code)
  return alpha and ("%s%02X"):format(code:sub(1, 7), math.floor(alpha * 255 + 0.5)) or code
end

--- The colour `share` (0 to 1) of the way from `a` to `b`.
function theme.mix(a, b, share)
  a, b = theme.rgb(a), theme.rgb(b)
  local function channel(at)
    local from, to = tonumber(a:sub(at, at + 1), 16), tonumber(b:sub(at, at + 1), 16)
    return math.floor(from + (to - from) * share + 0.5)
  end
  return ("#%02X%02X%02X"):format(channel(2), channel(4), channel(6))
end

return theme
