#include "engine/core/value.h"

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
        m_Open.back().m_Keys.push_back(std::move(name));
        return true;
    }
    bool parse_error(size_t, const std::string&, const std::exception& error) {
        const std::string_view message = error.what();
        throw DataError(std::string(message.substr(message.find("] ") + 2)));
    }

private:
    /// Deeper documents are damaged or hostile, and would overflow the stack.
    static constexpr size_t MAX_DEPTH = 200;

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
        Value closed = std::move(m_Open.back());
        m_Open.pop_back();
        return Add(std::move(closed));
    }

    Value m_Root;
    std::vector<Value> m_Open;
};

namespace {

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

double ShortestDecimal(float number) {
    char digits[32];
    double widened = number;
    std::from_chars(digits, std::to_chars(digits, std::end(digits), number).ptr, widened);
    return widened;
}

}  // namespace

Value::Value() = default;
Value::Value(Kind kind) : m_Kind(kind) {}
Value::Value(bool flag) : m_Kind(Kind::Bool), m_Integer(flag) {}
Value::Value(float number) : Value(ShortestDecimal(number)) {}
Value::Value(double number) : m_Kind(Kind::Real), m_Real(number) {}
Value::Value(std::string text) : m_Kind(Kind::String), m_Text(std::move(text)) {}
Value::Value(std::string_view text) : Value(std::string(text)) {}
Value::Value(const char* text) : Value(std::string(text)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

Value Value::Binary(std::string bytes) {
    Value value(std::move(bytes));
    value.m_Kind = Kind::Binary;
    return value;
}

Value Value::ParseJson(std::string_view text) {
    return ValueBuilder::Parse(text, Json::input_format_t::json);
}
Value Value::ParseCbor(std::string_view bytes) {
    return ValueBuilder::Parse(bytes, Json::input_format_t::cbor);
}

std::string Value::ToJson(bool indented) const {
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
    if (m_Kind != Kind::Real || !(std::abs(m_Real) < 9e18)) ThrowExpected("an integer");
    return static_cast<int64_t>(m_Real);
}

int Value::AsInt() const {
    const int64_t number = AsInteger();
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
    if (!IsArray() && !IsNull() && !(IsObject() && m_Items.empty())) ThrowExpected("an array");
    return m_Items;
}

const std::vector<std::string>& Value::keys() const {
    if (!IsObject() && !IsNull() && !(IsArray() && m_Items.empty())) ThrowExpected("an object");
    return m_Keys;
}

const Value& Value::operator[](std::string_view key) const {
    static const Value ABSENT;
    const auto found = std::ranges::find(m_Keys, key);
    return found == m_Keys.end() ? ABSENT : m_Items[found - m_Keys.begin()];
}

void Value::Append(Value item) {
    items();
    m_Kind = Kind::Array;
    m_Items.push_back(std::move(item));
}

void Value::Set(std::string_view key, Value member) {
    const size_t index = std::ranges::find(keys(), key) - m_Keys.cbegin();
    m_Kind = Kind::Object;
    if (index == m_Keys.size()) {
        m_Keys.emplace_back(key);
        m_Items.emplace_back();
    }
    m_Items[index] = std::move(member);
}

bool Value::operator==(const Value& other) const {
    if (m_Kind != other.m_Kind) return IsNumber() && other.IsNumber() && AsReal() == other.AsReal();
    if (m_Kind == Kind::Real) return m_Real == other.m_Real;
    return m_Integer == other.m_Integer && m_Text == other.m_Text && m_Items == other.m_Items && m_Keys == other.m_Keys;
}

}  // namespace Engine
