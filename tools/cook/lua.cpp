/*
 * Evaluates Lua sources to Json and caches the results by content. EvaluateLua looks up which
 * files the source read last time, then looks for a result under their present digests. Failing
 * that, an Evaluation runs the source in a fresh interpreter: the prelude is set up first, its
 * returned function runs the source, and Convert turns the resulting value into Json. Read and
 * List note in m_Inputs what the script asks for; this forms the result's key and is passed on to
 * the Job, which then depends on the same files.
 */
#include "tools/cook/lua.h"

#include <fmt/format.h>

#include <condition_variable>
#include <lua.hpp>
#include <regex>
#include <thread>

namespace Cook {
namespace {

/// Raise this when the same sources would evaluate to something else.
constexpr char VERSION[] = "lua 1";
constexpr char BYTES_METATABLE[] = "cook.bytes";
// Tables nested deeper than this are taken for a cycle.
constexpr int MAX_DEPTH = 200;
constexpr std::chrono::minutes TIME_LIMIT{3};

// Takes away whatever could make two runs differ, and routes all reading through the cook.
constexpr char PRELUDE[] = R"lua(
local read, list, bytes_metatable = ...
local next, type, getmetatable, unstable_sort, move = next, type, getmetatable, table.sort, table.move

local function key_order(a, b)
  local type_a, type_b = type(a), type(b)
  if type_a ~= type_b then return type_a < type_b end
  if type_a == "boolean" then return b and not a end
  return (type_a == "number" or type_a == "string") and a < b
end

function pairs(t)
  local metatable = getmetatable(t)
  if metatable and metatable.__pairs then return metatable.__pairs(t) end
  if type(t) ~= "table" then error("bad argument to 'pairs' (table expected, got " .. type(t) .. ")", 2) end
  local keys, i = {}, 0
  for key in next, t do keys[#keys + 1] = key end
  unstable_sort(keys, key_order)
  return function()
    repeat i = i + 1 until keys[i] == nil or t[keys[i]] ~= nil
    if keys[i] ~= nil then return keys[i], t[keys[i]] end
  end
end

function table.sort(t, less)
  less = less or function(a, b) return a < b end
  local function sort(first, last)
    if first >= last then return end
    local middle = (first + last) // 2
    sort(first, middle)
    sort(middle + 1, last)
    local left, i, j = move(t, first, middle, 1, {}), 1, middle + 1
    for k = first, last do
      if left[i] == nil then break end
      if j <= last and less(t[j], left[i]) then t[k], j = t[j], j + 1 else t[k], i = left[i], i + 1 end
    end
  end
  sort(1, #t)
end

math.randomseed(0)
dofile, loadfile = nil, nil

local function run(path, text, ...)
  local valid, at = utf8.len(text)
  if not valid then
    local _, breaks = text:sub(1, at - 1):gsub("\n", "")
    error(("%s:%d: a byte is not UTF-8; save the file as UTF-8"):format(path, breaks + 1), 0)
  end
  local chunk, problem = load(text, "@" .. path, "t")
  if not chunk then error(problem, 0) end
  return chunk(...)
end

local loaded, LOADING = {}, {}
function require(name)
  if loaded[name] == LOADING then error("module '" .. name .. "' requires itself", 2) end
  if loaded[name] == nil then
    local stem = name:gsub("%.", "/")
    local path = stem .. ".lua"
    if not read(path) then path = stem .. "/init.lua" end
    local text = read(path) or error("module '" .. name .. "' not found", 2)
    loaded[name] = LOADING
    local result = run(path, text, name)
    loaded[name] = result == nil or result
  end
  return loaded[name]
end

cook = { list = list }
function cook.read(path) return read(path) or error("no such file: " .. path, 2) end
function cook.exists(path) return read(path) ~= nil end
function bytes(data)
  if type(data) ~= "string" then error("bytes takes a string", 2) end
  return setmetatable({ data }, bytes_metatable)
end

return function(path)
  cook.source = path
  return run(path, cook.read(path))
end
)lua";

/// Stops a script that is still running after the time limit. Lua allows a hook to be set from another thread.
std::jthread Watch(lua_State* lua) {
    // Nothing else uses the mutex and the predicate stays false, so only a stop request or the
    // time limit ends the wait. The jthread's destructor requests the stop and joins, so the
    // thread is gone before the interpreter is closed.
    return std::jthread([lua](std::stop_token finished) {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        std::condition_variable_any().wait_for(lock, finished, TIME_LIMIT, [] { return false; });
        if (finished.stop_requested()) return;
        const lua_Hook stop = [](lua_State* running, lua_Debug*) { luaL_error(running, "never seems to end"); };
        // A count of 1 calls the hook at each instruction, so a script that catches the error with
        // pcall is interrupted again.
        lua_sethook(lua, stop, LUA_MASKCOUNT, 1);
    });
}

/// One run of one source, in an interpreter of its own.
class Evaluation {
public:
    explicit Evaluation(Sources& sources) : m_Sources(sources) {}

    Json Run(const std::string& path) {
        m_Path = path;
        lua_State* lua = m_Lua.get();
        const std::jthread watchdog = Watch(lua);
        OpenLibraries();
        // The handler has to be the first value on the empty stack, because Call refers to it as
        // index 1.
        lua_pushcfunction(lua, AddCallers);
        // The "=" in the chunk name, where files have "@", keeps the prelude's own lines out of
        // what AddCallers adds.
        luaL_loadbuffer(lua, PRELUDE, sizeof PRELUDE - 1, "=cook");
        for (const lua_CFunction function : {Read, List}) {
            lua_pushlightuserdata(lua, this);
            lua_pushcclosure(lua, function, 1);
        }
        luaL_newmetatable(lua, BYTES_METATABLE);
        // Byte strings are recognised by the address of their metatable. The registry keeps the
        // metatable alive, so the address stays good for the whole run.
        m_BytesMetatable = lua_topointer(lua, -1);
        // The arguments are Read, List and the metatable, in the order in which the prelude
        // unpacks them. It leaves the function that takes the source's path.
        Call(3);
        lua_pushstring(lua, path.c_str());
        Call(1);
        return Convert();
    }

    const Inputs& inputs() const { return m_Inputs; }

private:
    static Evaluation& Self(lua_State* lua) {
        return *static_cast<Evaluation*>(lua_touserdata(lua, lua_upvalueindex(1)));
    }

    static int Read(lua_State* lua) {
        // Arguments are checked before any C++ object needs destroying, since a Lua error may jump
        // past destructors.
        const char* path = luaL_checkstring(lua, 1);
        Evaluation& self = Self(lua);
        // A missing file is an input too, with an empty digest. If require tries a/b.lua and
        // settles for a/b/init.lua, a later a/b.lua changes the key and the source runs again.
        const std::optional<std::string> bytes = TryReadFile(self.m_Sources.Locate(path));
        // Of what was really read, or a file edited while the cook runs would put a wrong result into the cache.
        self.m_Inputs[path] = bytes ? Hash({*bytes}) : "";
        bytes ? void(lua_pushlstring(lua, bytes->data(), bytes->size())) : lua_pushnil(lua);
        return 1;
    }

    static int List(lua_State* lua) {
        std::string folder = luaL_checkstring(lua, 1);
        if (!folder.ends_with('/')) folder += '/';
        Evaluation& self = Self(lua);
        // The listing is an input in its own right, under the name with the slash.
        self.m_Inputs[folder] = self.m_Sources.Digest(folder);
        lua_newtable(lua);
        lua_Integer count = 0;
        for (const std::string& file : self.m_Sources.List(folder)) {
            lua_pushstring(lua, file.c_str());
            lua_rawseti(lua, -2, ++count);
        }
        return 1;
    }

    /// Adds the innermost line of each calling file, since a mistake often shows deep inside a library.
    static int AddCallers(lua_State* lua) {
        // Runs as the message handler, while the failed calls are still on the stack; after
        // lua_pcall returns they could no longer be walked. The error value may be of any type,
        // hence luaL_tolstring.
        std::string message = luaL_tolstring(lua, 1, nullptr);
        lua_Debug frame;
        for (int level = 1; lua_getstack(lua, level, &frame); ++level) {
            lua_getinfo(lua, "Sl", &frame);
            // A file already named is skipped, so only its innermost line appears. An error at
            // lib.lua:10, called from a.lua:3, ends in "(from a.lua:3)".
            if (frame.source[0] != '@' || message.find(frame.source + 1) != std::string::npos) continue;
            message += fmt::format(" (from {}:{})", frame.source + 1, frame.currentline);
        }
        lua_pushstring(lua, message.c_str());
        return 1;
    }

    void OpenLibraries() {
        // The io, os and package libraries are left out, as files, clock or environment read
        // through them would not show up in m_Inputs. The prelude removes dofile and loadfile from
        // the base library for the same reason.
        const luaL_Reg libraries[] = {{LUA_GNAME, luaopen_base},       {LUA_COLIBNAME, luaopen_coroutine},
                                      {LUA_TABLIBNAME, luaopen_table}, {LUA_STRLIBNAME, luaopen_string},
                                      {LUA_MATHLIBNAME, luaopen_math}, {LUA_UTF8LIBNAME, luaopen_utf8},
                                      {LUA_DBLIBNAME, luaopen_debug}};
        for (const luaL_Reg& library : libraries) luaL_requiref(m_Lua.get(), library.name, library.func, 1);
        // luaL_requiref leaves each library on the stack.
        lua_settop(m_Lua.get(), 0);
    }

    void Call(int argumentCount) {
        if (lua_pcall(m_Lua.get(), argumentCount, 1, 1) == LUA_OK) return;
        const std::string message = lua_tostring(m_Lua.get(), -1);
        std::smatch place;
        if (std::regex_search(message, place, std::regex(R"(^(\S+\.lua):(\d+): )"))) {
            throw Error(place[1], std::stoi(place[2]), place.suffix());
        }
        throw Error(m_Path, 0, message);
    }

    [[noreturn]] void Fail(const std::string& problem) const {
        // A table that contains itself gets here with some 200 keys; the first few show where the
        // cycle is. A short path reads "[items][3] is not a number".
        constexpr size_t KEYS_SHOWN = 16;
        const auto end = m_Keys.begin() + static_cast<ptrdiff_t>(std::min(m_Keys.size(), KEYS_SHOWN));
        throw Error(m_Path, 0, fmt::format("[{}] {}", fmt::join(m_Keys.begin(), end, "]["), problem));
    }

    // The view points into Lua's memory and holds only while the string stays on the stack.
    std::string_view StringAt(int index) const {
        size_t size = 0;
        const char* data = lua_tolstring(m_Lua.get(), index, &size);
        return {data, size};
    }

    /// Converts the value on top of the stack, and leaves it there.
    Json Convert() {
        lua_State* lua = m_Lua.get();
        switch (lua_type(lua, -1)) {
            case LUA_TNIL: return nullptr;
            case LUA_TBOOLEAN: return lua_toboolean(lua, -1) != 0;
            case LUA_TSTRING: return StringAt(-1);
            case LUA_TTABLE: return ConvertTable();
            case LUA_TNUMBER:
                // Integers and floats stay apart, so 3 and 3.0 are stored as different types.
                if (lua_isinteger(lua, -1)) return lua_tointeger(lua, -1);
                if (std::isnan(lua_tonumber(lua, -1))) Fail("is not a number");
                return lua_tonumber(lua, -1);
            default: Fail(fmt::format("is a {}, which cannot be stored", luaL_typename(lua, -1)));
        }
    }

    Json ConvertTable() {
        lua_State* lua = m_Lua.get();
        // Each level of nesting keeps its table and a key or value on the Lua stack, so the room
        // has to be asked for.
        if (m_Keys.size() > MAX_DEPTH || !lua_checkstack(lua, 4)) Fail("contains itself");
        // Comes before the keys are counted, because a byte string would otherwise pass for a list
        // of one item.
        if (lua_getmetatable(lua, -1)) {
            const bool isBytes = lua_topointer(lua, -1) == m_BytesMetatable;
            lua_pop(lua, 1);
            if (isBytes) return ConvertBytes();
        }
        // With gaps the length is not reliable, so a list must have exactly the keys 1 to length.
        // {nil, "b"} has length 2 but one item and becomes the record {"2": "b"}; an empty table
        // becomes an empty list.
        const auto length = static_cast<lua_Integer>(lua_rawlen(lua, -1));
        lua_Integer items = 0, names = 0, others = 0;
        for (lua_pushnil(lua); lua_next(lua, -2); lua_pop(lua, 1)) {
            if (lua_type(lua, -2) == LUA_TSTRING) {
                ++names;
            } else if (lua_isinteger(lua, -2)) {
                const lua_Integer index = lua_tointeger(lua, -2);
                ++(index >= 1 && index <= length ? items : others);
            } else {
                Fail("has a key that is neither a string nor an integer");
            }
        }
        if (names > 0 && items > 0) Fail("mixes list items and named fields");
        return names + others == 0 && items == length ? ConvertList(length) : ConvertRecord();
    }

    Json ConvertBytes() {
        lua_rawgeti(m_Lua.get(), -1, 1);
        const std::string_view data = StringAt(-1);
        Json bytes = Json::binary({data.begin(), data.end()});
        lua_pop(m_Lua.get(), 1);
        return bytes;
    }

    Json ConvertList(lua_Integer length) {
        Json list = Json::array();
        for (lua_Integer index = 1; index <= length; ++index) {
            lua_rawgeti(m_Lua.get(), -1, index);
            list.push_back(PopMember(std::to_string(index)));
        }
        return list;
    }

    Json ConvertRecord() {
        lua_State* lua = m_Lua.get();
        // Json objects sort their keys, so the unspecified order of lua_next does not reach the
        // result.
        Json record = Json::object();
        // There is no pop here: PopMember removes the value and leaves the key that lua_next
        // continues from.
        for (lua_pushnil(lua); lua_next(lua, -2);) {
            // Integer keys are formatted separately because lua_tolstring would change the key on
            // the stack into a string and confuse lua_next.
            const std::string key =
                lua_isinteger(lua, -2) ? std::to_string(lua_tointeger(lua, -2)) : std::string(StringAt(-2));
            record[key] = PopMember(key);
        }
        return record;
    }

    Json PopMember(std::string key) {
        // The keys serve both as the path that Fail prints and as the depth that ConvertTable
        // checks.
        m_Keys.push_back(std::move(key));
        Json value = Convert();
        m_Keys.pop_back();
        lua_pop(m_Lua.get(), 1);
        return value;
    }

    Sources& m_Sources;
    std::unique_ptr<lua_State, decltype(&lua_close)> m_Lua{luaL_newstate(), lua_close};
    const void* m_BytesMetatable = nullptr;
    std::string m_Path;
    Inputs m_Inputs;
    std::vector<std::string> m_Keys;
};

std::string ResultKey(const std::string& path, const Inputs& inputs) {
    return Hash({VERSION, "result", path, ToCbor(inputs)});
}

}  // namespace

// What a source reads is known only once it has run, so the cache first says which files it read last time.
Json EvaluateLua(Job& job, const std::string& path) {
    Kitchen& kitchen = job.kitchen();
    // The key holds the source's own digest, so an edited source starts without a list, while an
    // edited library still finds it.
    const std::string namesKey = Hash({VERSION, "inputs", path, job.Digest(path)});
    if (const std::optional<std::string> names = kitchen.cache.Find(namesKey)) {
        Inputs inputs = Json::from_cbor(*names);
        // Last time's digests give way to the present ones, so a result is found only if some run
        // saw exactly these contents.
        for (auto& [name, digest] : inputs) digest = kitchen.sources.Digest(name);
        if (const std::optional<std::string> result = kitchen.cache.Find(ResultKey(path, inputs))) {
            // Nothing was run, but the job must still depend on these files.
            for (const auto& [name, digest] : inputs) job.Digest(name);
            return Json::from_cbor(*result);
        }
    }

    Evaluation evaluation(kitchen.sources);
    Json result = evaluation.Run(path);
    // The evaluation reads through Sources and not through the job, which learns of the files
    // here.
    for (const auto& [name, digest] : evaluation.inputs()) job.Digest(name);
    kitchen.cache.Store(ResultKey(path, evaluation.inputs()), ToCbor(result));
    kitchen.cache.Store(namesKey, ToCbor(evaluation.inputs()));
    return result;
}

}  // namespace Cook
