-- Quaternions { x, y, z, w }, with the engine's axes and Euler order.

local rotation = { IDENTITY = { 0, 0, 0, 1 } }

--- `b` first, then `a`.
function rotation.multiply(a, b)
  return {
    a[4] * b[1] + a[1] * b[4] + a[2] * b[3] - a[3] * b[2],
    a[4] * b[2] + a[2] * b[4] + a[3] * b[1] - a[1] * b[3],
    a[4] * b[3] + a[3] * b[4] + a[1] * b[2] - a[2] * b[1],
    a[4] * b[4] - a[1] * b[1] - a[2] * b[2] - a[3] * b[3],
  }
end

function rotation.inverse(q)
  return { -q[1], -q[2], -q[3], q[4] }
end

local function about(axis, degrees)
  local half = math.rad(degrees or 0) / 2
  local q = { 0, 0, 0, math.cos(half) }
  q[axis] = math.sin(half)
  return q
end

--- Degrees, applied z, then x, then y. Missing angles are 0.
function rotation.euler(angles)
  return rotation.multiply(about(2, angles[2]), rotation.multiply(about(1, angles[1]), about(3, angles[3])))
end

function rotation.apply(q, v)
  local turned = rotation.multiply(rotation.multiply(q, { v[1], v[2], v[3], 0 }), rotation.inverse(q))
  return { turned[1], turned[2], turned[3] }
end

--- `q` or its negation, whichever lies nearer to `reference`; both are the same rotation.
function rotation.nearest(q, reference)
  local dot = q[1] * reference[1] + q[2] * reference[2] + q[3] * reference[3] + q[4] * reference[4]
  return dot < 0 and { -q[1], -q[2], -q[3], -q[4] } or q
end

local function normalised(q)
  local length = math.sqrt(q[1] ^ 2 + q[2] ^ 2 + q[3] ^ 2 + q[4] ^ 2)
  return { q[1] / length, q[2] / length, q[3] / length, q[4] / length }
end

function rotation.mix(a, b, t)
  b = rotation.nearest(b, a)
  local q = {}
  for i = 1, 4 do q[i] = a[i] + (b[i] - a[i]) * t end
  return normalised(q)
end

--- The rotation that takes the x, y and z axes to three perpendicular unit vectors.
function rotation.from_axes(x, y, z)
  local candidates = {
    { 1 + x[1] - y[2] - z[3], x[2] + y[1], x[3] + z[1], y[3] - z[2] },
    { x[2] + y[1], 1 - x[1] + y[2] - z[3], y[3] + z[2], z[1] - x[3] },
    { x[3] + z[1], y[3] + z[2], 1 - x[1] - y[2] + z[3], x[2] - y[1] },
    { y[3] - z[2], z[1] - x[3], x[2] - y[1], 1 + x[1] + y[2] + z[3] },
  }
  local best = 1
  for i = 2, 4 do
    if candidates[i][i] > candidates[best][best] then best = i end
  end
  return normalised(candidates[best])
end

return rotation
