/*
 * Implements a document value with its parsers, its JSON output and its checked accessors. JSON
 * text goes through the library's event parser into ValueBuilder, while CBOR is read by the
 * recursive CborReader; both produce the same Value tree. An object keeps its keys and items in
 * two parallel lists, so every change must keep them the same length. Accessors throw DataError,
 * quoting the value found, when the kind does not fit.
 */
#include "engine/core/value.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/fault.h"

namespace Engine {

using Json = nlohmann::ordered_json;

/// Receives the parser's events, so that a document is built once.
class ValueBuilder {
public:
    static Value Parse(std::string_view input, Json::input_format_t format) {
        ValueBuilder builder;
        Json::sax_parse(input, &builder, format);
        return std::move(builder.m_Root);
    }

    bool null() { return Add({}); }
    bool boolean(bool flag) { return Add(flag); }
    bool number_integer(int64_t number) { return Add(number); }
    bool number_unsigned(uint64_t number) { return Add(number); }
    bool number_float(double number, const std::string&) { return Add(number); }
    bool string(std::string& text) { return Add(std::move(text)); }
    bool binary(Json::binary_t& bytes) { return Add(Value::Binary({bytes.begin(), bytes.end()})); }
    bool start_object(size_t) { return Open(Value::Kind::Object); }
    bool start_array(size_t) { return Open(Value::Kind::Array); }
    bool end_object() { return Close(); }
    bool end_array() { return Close(); }
    bool key(std::string& name) {
        // The key is stored before its value arrives; the next Add or Close appends the matching
        // item and brings the two lists level again.
        m_Open.back().m_Keys.push_back(std::move(name));
        return true;
    }
    bool parse_error(size_t, const std::string&, const std::exception& error) {
        const std::string_view message = error.what();
        // Drops the library's bracketed exception prefix, so the user sees only the message
        // itself.
        throw DataError(std::string(message.substr(message.find("] ") + 2)));
    }

private:
    /// Deeper documents are damaged or hostile, and would overflow the stack.
    static constexpr size_t MAX_DEPTH = 200;

    // A finished value becomes the root when no container is open, and otherwise the next item of
    // the innermost one.
    bool Add(Value value) {
        (m_Open.empty() ? m_Root : m_Open.back().m_Items.emplace_back()) = std::move(value);
        return true;
    }
    bool Open(Value::Kind kind) {
        if (m_Open.size() == MAX_DEPTH) throw DataError("the document is nested too deeply");
        m_Open.emplace_back(kind);
        return true;
    }
    bool Close() {
        // A container is built on the stack and moved into its parent only when it ends, so no
        // pointers into growing vectors are held.
        Value closed = std::move(m_Open.back());
        m_Open.pop_back();
        return Add(std::move(closed));
    }

    Value m_Root;
    std::vector<Value> m_Open;

    // CborReader fills a value's lists in place through these two functions.
    friend class CborReader;
    static std::vector<Value>& ItemsOf(Value& value) { return value.m_Items; }
    static std::vector<std::string>& KeysOf(Value& value) { return value.m_Keys; }
};

/// Reads the binary form directly: it is what every cooked asset is stored in, and its byte strings (meshes,
/// pictures, clips) are copied whole rather than a byte at a time. It accepts what the text-form parser's CBOR reading
/// accepts: definite and indefinite lengths, text keys, half, single and double floats; no tags or other simple values.
class CborReader {
public:
    static Value Parse(std::string_view bytes) {
        CborReader reader(bytes);
        Value document = reader.Item(0);
        // The input must hold exactly one item; bytes left over are an error.
        if (reader.m_At != reader.m_End) Fail("expected end of input");
        return document;
    }

private:
    static constexpr size_t MAX_DEPTH = 200;
    static constexpr uint8_t INDEFINITE = 31, BREAK = 0xFF;
    // The order is that of the top three bits of an initial byte, which Item casts straight to
    // this type.
    enum Major : uint8_t { UNSIGNED, NEGATIVE, BYTES, TEXT, ARRAY, MAP, TAG, SIMPLE };

    explicit CborReader(std::string_view bytes) : m_At(bytes.data()), m_End(bytes.data() + bytes.size()) {}

    [[noreturn]] static void Fail(std::string_view what) {
        throw DataError(fmt::format("syntax error while parsing CBOR value: {}", what));
    }

    uint8_t Byte() {
        if (m_At == m_End) Fail("unexpected end of input");
        return static_cast<uint8_t>(*m_At++);
    }

    bool AtBreak() {
        if (m_At == m_End) Fail("unexpected end of input");
        if (static_cast<uint8_t>(*m_At) != BREAK) return false;
        ++m_At;
        return true;
    }

    std::string_view Take(uint64_t count) {
        // Compares with the bytes left instead of advancing the pointer first, which a huge count
        // could push out of range.
        if (static_cast<uint64_t>(m_End - m_At) < count) Fail("unexpected end of input");
        const std::string_view taken(m_At, count);
        m_At += count;
        return taken;
    }

    /// The number that follows an initial byte: its own low bits, or the next 1, 2, 4 or 8 bytes, big-endian.
    uint64_t Argument(uint8_t info) {
        if (info < 24) return info;
        if (info > 27) Fail("invalid length");
        uint64_t number = 0;
        // For info 25 the shift gives 2 bytes, and 0x01 0x00 become 1 << 8 | 0 = 256.
        for (const char byte : Take(uint64_t{1} << (info - 24))) number = number << 8 | static_cast<uint8_t>(byte);
        return number;
    }

    std::string Text(Major major, uint8_t info) {
        if (info != INDEFINITE) return std::string(Take(Argument(info)));
        std::string joined;
        while (!AtBreak()) {
            const uint8_t chunk = Byte();
            // Chunks must have the type of the whole string and a definite length, so strings do
            // not nest.
            if (chunk >> 5 != major || (chunk & 31) == INDEFINITE) Fail("invalid chunk of a string");
            joined += Take(Argument(chunk & 31));
        }
        return joined;
    }

    std::string Key() {
        const uint8_t initial = Byte();
        if (initial >> 5 != TEXT) Fail("a key that is not a text string");
        return Text(TEXT, initial & 31);
    }

    // Widens a 16-bit float. For 0x3C00 the exponent is 15 and the mantissa 0, giving 1024 * 2^-10
    // = 1. Exponent 0 has no implied leading bit, so 0x0001 is 2^-24.
    static double Half(uint16_t bits) {
        const int exponent = bits >> 10 & 0x1F, mantissa = bits & 0x3FF;
        const double magnitude = exponent == 0    ? std::ldexp(mantissa, -24)
                                 : exponent == 31 ? (mantissa == 0 ? std::numeric_limits<double>::infinity()
                                                                   : std::numeric_limits<double>::quiet_NaN())
                                                  : std::ldexp(mantissa + 1024, exponent - 25);
        return bits & 0x8000 ? -magnitude : magnitude;
    }

    Value Simple(uint8_t info) {
        switch (info) {
            case 20: return false;
            case 21: return true;
            case 22: return {};
            case 25: return Half(static_cast<uint16_t>(Argument(info)));
            case 26: return static_cast<double>(std::bit_cast<float>(static_cast<uint32_t>(Argument(info))));
            case 27: return std::bit_cast<double>(Argument(info));
            default: Fail("invalid byte");
        }
    }

    Value Array(uint8_t info, size_t depth) {
        Value array(Value::Kind::Array);
        if (info == INDEFINITE) {
            while (!AtBreak()) ValueBuilder::ItemsOf(array).push_back(Item(depth + 1));
            return array;
        }
        const uint64_t count = Argument(info);
        // An item takes at least one byte, so capping at the bytes left keeps a damaged count from
        // reserving a huge amount of memory. The loop then fails at the end of the input.
        ValueBuilder::ItemsOf(array).reserve(std::min<uint64_t>(count, m_End - m_At));
        for (uint64_t i = 0; i < count; ++i) ValueBuilder::ItemsOf(array).push_back(Item(depth + 1));
        return array;
    }

    Value Map(uint8_t info, size_t depth) {
        Value map(Value::Kind::Object);
        const bool isIndefinite = info == INDEFINITE;
        const uint64_t count = isIndefinite ? 0 : Argument(info);
        ValueBuilder::KeysOf(map).reserve(std::min<uint64_t>(count, m_End - m_At));
        ValueBuilder::ItemsOf(map).reserve(std::min<uint64_t>(count, m_End - m_At));
        // An indefinite map looks for the break only before a key, so a break in place of a value
        // is rejected by Item.
        for (uint64_t i = 0; isIndefinite ? !AtBreak() : i < count; ++i) {
            ValueBuilder::KeysOf(map).push_back(Key());
            ValueBuilder::ItemsOf(map).push_back(Item(depth + 1));
        }
        return map;
    }

    Value Item(size_t depth) {
        // The document itself is at depth 0 and each container adds 1, which bounds the recursion
        // through Array and Map.
        if (depth > MAX_DEPTH) throw DataError("the document is nested too deeply");
        const uint8_t initial = Byte();
        const auto major = static_cast<Major>(initial >> 5);
        const uint8_t info = initial & 31;
        // Only strings and containers may have an indefinite length. This also rejects a break
        // byte where an item is expected.
        if (info == INDEFINITE && major != BYTES && major != TEXT && major != ARRAY && major != MAP) {
            Fail("invalid byte");
        }
        switch (major) {
            case UNSIGNED: return Argument(info);
            // Stored as the distance below -1: argument 0 means -1, and 99 means -100.
            case NEGATIVE: return static_cast<int64_t>(-1) - static_cast<int64_t>(Argument(info));
            case BYTES: return Value::Binary(Text(BYTES, info));
            case TEXT: return Text(TEXT, info);
            case ARRAY: return Array(info, depth);
            case MAP: return Map(info, depth);
            case TAG: Fail("tags are not read");
            case SIMPLE: break;
        }
        return Simple(info);
    }

    const char* m_At;
    const char* m_End;
};

namespace {

// Copies a value into the library's form for output. Bytes are replaced by their count, as in "(3
// bytes)", so binary data does not survive a round trip through JSON.
Json ToLibraryJson(const Value& value) {
    switch (value.kind()) {
        case Value::Kind::Null: return nullptr;
        case Value::Kind::Bool: return value.AsBool();
        case Value::Kind::Integer: return value.AsInteger();
        case Value::Kind::Real: return value.AsReal();
        case Value::Kind::String: return value.AsString();
        case Value::Kind::Binary: return fmt::format("({} bytes)", value.AsString().size());
        case Value::Kind::Array: {
            Json array = Json::array();
            for (const Value& item : value.items()) array.push_back(ToLibraryJson(item));
            return array;
        }
        case Value::Kind::Object: break;
    }
    Json object = Json::object();
    for (size_t i = 0; i < value.size(); ++i) object[value.keys()[i]] = ToLibraryJson(value.values()[i]);
    return object;
}

// Goes through the shortest text that identifies the float, so 0.1f becomes 0.1 and not
// 0.10000000149, and is written as it was meant.
double ShortestDecimal(float number) {
    char digits[32];
    double widened = number;
    std::from_chars(digits, std::to_chars(digits, std::end(digits), number).ptr, widened);
    return widened;
}

}  // namespace

Value::Value() = default;
Value::Value(Kind kind) : m_Kind(kind) {}
// Flags share m_Integer with integers, which is why AsBool can read either from there.
Value::Value(bool flag) : m_Kind(Kind::Bool), m_Integer(flag) {}
Value::Value(float number) : Value(ShortestDecimal(number)) {}
Value::Value(double number) : m_Kind(Kind::Real), m_Real(number) {}
Value::Value(std::string text) : m_Kind(Kind::String), m_Text(std::move(text)) {}
Value::Value(std::string_view text) : Value(std::string(text)) {}
// The text must not be null.
Value::Value(const char* text) : Value(std::string(text)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

Value Value::Binary(std::string bytes) {
    // Bytes live in m_Text like a string's characters; only the kind tells them apart, and
    // AsString returns both.
    Value value(std::move(bytes));
    value.m_Kind = Kind::Binary;
    return value;
}

Value Value::ParseJson(std::string_view text) {
    return ValueBuilder::Parse(text, Json::input_format_t::json);
}
Value Value::ParseCbor(std::string_view bytes) {
    return CborReader::Parse(bytes);
}

std::string Value::ToJson(bool indented) const {
    // Invalid UTF-8 is replaced instead of throwing, so ThrowExpected can quote damaged text too.
    // An indent of -1 puts everything on one line.
    return ToLibraryJson(*this).dump(indented ? 4 : -1, ' ', false, Json::error_handler_t::replace);
}

void Value::ThrowExpected(std::string_view expected) const {
    constexpr size_t MAX_SHOWN = 60;
    throw DataError(fmt::format("expected {}, found {}", expected, ToJson().substr(0, MAX_SHOWN)));
}

bool Value::AsBool() const {
    if (m_Kind != Kind::Bool && m_Kind != Kind::Integer) ThrowExpected("true or false");
    return m_Integer != 0;
}

int64_t Value::AsInteger() const {
    if (m_Kind == Kind::Integer) return m_Integer;
    // Written as a negated comparison so that NaN is refused too. The limit lies below 2^63, about
    // 9.22e18, so the cast cannot overflow; it cuts toward zero, turning 2.9 into 2 and -2.9 into
    // -2.
    if (m_Kind != Kind::Real || !(std::abs(m_Real) < 9e18)) ThrowExpected("an integer");
    return static_cast<int64_t>(m_Real);
}

int Value::AsInt() const {
    const int64_t number = AsInteger();
    // Refuses a number outside the range of int instead of letting the cast wrap it.
    if (!std::in_range<int>(number)) ThrowExpected("a 32-bit integer");
    return static_cast<int>(number);
}

double Value::AsReal() const {
    if (!IsNumber()) ThrowExpected("a number");
    return m_Kind == Kind::Real ? m_Real : static_cast<double>(m_Integer);
}

const std::string& Value::AsString() const {
    if (m_Kind != Kind::String && m_Kind != Kind::Binary) ThrowExpected("a string");
    return m_Text;
}

const std::vector<Value>& Value::items() const {
    // Null and an empty object pass as an empty array, so callers can loop over an absent member
    // without a check.
    if (!IsArray() && !IsNull() && !(IsObject() && m_Items.empty())) ThrowExpected("an array");
    return m_Items;
}

const std::vector<std::string>& Value::keys() const {
    // The mirror of items(): null and an empty array count as an object without members.
    if (!IsObject() && !IsNull() && !(IsArray() && m_Items.empty())) ThrowExpected("an object");
    return m_Keys;
}

const Value& Value::operator[](std::string_view key) const {
    // Shared by all failed lookups, so a reference can be returned. Any value that is not an
    // object has no keys and ends here too, which lets lookups be chained through absent members.
    static const Value ABSENT;
    const auto found = std::ranges::find(m_Keys, key);
    return found == m_Keys.end() ? ABSENT : m_Items[found - m_Keys.begin()];
}

void Value::Append(Value item) {
    // Called only for its check, which throws before anything changes. Null or an empty object
    // then turns into an array.
    items();
    m_Kind = Kind::Array;
    m_Items.push_back(std::move(item));
}

void Value::Set(std::string_view key, Value member) {
    // keys() throws first if this cannot be an object. An index equal to the number of keys means
    // the key is new; an existing key keeps its place and gets the new value.
    const size_t index = std::ranges::find(keys(), key) - m_Keys.cbegin();
    m_Kind = Kind::Object;
    if (index == m_Keys.size()) {
        m_Keys.emplace_back(key);
        m_Items.emplace_back();
    }
    m_Items[index] = std::move(member);
}

bool Value::operator==(const Value& other) const {
    // An integer and a real are equal when their values are, so 2 equals 2.0; other differing
    // kinds are unequal.
    if (m_Kind != other.m_Kind) return IsNumber() && other.IsNumber() && AsReal() == other.AsReal();
    if (m_Kind == Kind::Real) return m_Real == other.m_Real;
    // Keys are compared in order, so two objects with the same members in a different order are
    // not equal.
    return m_Integer == other.m_Integer && m_Text == other.m_Text && m_Items == other.m_Items && m_Keys == other.m_Keys;
}

}  // namespace Engine
