#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// Binary data in a document.
struct Bytes : std::vector<uint8_t> {
    using std::vector<uint8_t>::vector;
};

/// A JSON or CBOR document. Members keep their order. Reading a value as the wrong kind throws DataError.
class Value {
public:
    enum class Kind : uint8_t { Null, Bool, Integer, Real, String, Binary, Array, Object };

    Value();
    Value(bool flag);
    template <std::integral T>
    Value(T number) : Value(Kind::Integer) {
        m_Integer = static_cast<int64_t>(number);
    }
    /// Keeps the float's shortest decimal form: 0.1f is written as 0.1.
    Value(float number);
    Value(double number);
    Value(std::string text);
    Value(std::string_view text);
    Value(const char* text);
    /// The empty value of a kind.
    explicit Value(Kind kind);
    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(const Value&);
    Value& operator=(Value&&) noexcept;
    ~Value();

    static Value Binary(std::string bytes);
    /// Both throw DataError.
    static Value ParseJson(std::string_view text);
    static Value ParseCbor(std::string_view bytes);
    std::string ToJson(bool indented = false) const;

    Kind kind() const { return m_Kind; }
    bool IsNull() const { return m_Kind == Kind::Null; }
    bool IsNumber() const { return m_Kind == Kind::Integer || m_Kind == Kind::Real; }
    bool IsString() const { return m_Kind == Kind::String; }
    bool IsArray() const { return m_Kind == Kind::Array; }
    bool IsObject() const { return m_Kind == Kind::Object; }

    bool AsBool() const;
    /// A real number is truncated.
    int64_t AsInteger() const;
    double AsReal() const;
    int AsInt() const;
    float AsFloat() const { return static_cast<float>(AsReal()); }
    /// The text of a string, or the bytes of binary data.
    const std::string& AsString() const;

    /// An array's elements. Null and the empty object count as an empty array.
    const std::vector<Value>& items() const;
    /// An object's member names, and their values in the same order. Null and the empty array count as no members.
    const std::vector<std::string>& keys() const;
    const std::vector<Value>& values() const { return m_Items; }
    size_t size() const { return m_Items.size(); }
    /// A member; null when absent, or when this is no object.
    const Value& operator[](std::string_view key) const;

    /// These turn a null into an array or an object.
    void Append(Value item);
    void Set(std::string_view key, Value member);

    bool operator==(const Value& other) const;

private:
    friend class ValueBuilder;
    [[noreturn]] void ThrowExpected(std::string_view expected) const;

    Kind m_Kind = Kind::Null;
    union {
        int64_t m_Integer = 0;
        double m_Real;
    };
    std::string m_Text;
    std::vector<Value> m_Items;
    std::vector<std::string> m_Keys;
};

}  // namespace Engine
