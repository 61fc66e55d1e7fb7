#pragma once

#include <array>
#include <map>
#include <optional>
#include <unordered_map>

#include "engine/core/callback.h"
#include "engine/core/curve.h"
#include "engine/core/enum.h"
#include "engine/core/reflect.h"

// How each type of reflected field is read from a document, written to one, and cloned:
//   numbers, bool, string, Bytes, Value; enumerations (name or number); Flags (list of names, or the bits);
//   vectors, Rect, Color (array or named parts; a colour also "#RRGGBB"); Quat (Euler angles, or x y z w);
//   Curve, Gradient; vector, array, optional, map by string or integer; records; unique_ptr (polymorphic by "type");
//   shared_ptr (also an asset's address); Ref (a node's path); Callback and Event (method names).
// Another type joins by specialising Codec.
namespace Engine {

/// A reflected method of a live object, with the argument that content gave it (null for none).
struct Handler {
    Ref<Reflected> target;
    Method method;
    Value argument;
};

/// What reading a document needs from its surroundings. The plain one reads JSON: it knows no nodes, and ignores
/// unknown members.
class ReadContext {
public:
    using Filter = bool (*)(Trackable& candidate);

    virtual ~ReadContext() = default;
    /// Whether a member that names no field, or a number that names no enumerator, is a DataError.
    virtual bool RejectsUnknownMembers() const { return false; }
    /// The node at `path`, or the first of its components, that `accepts` takes. Throws DataError without one.
    virtual Trackable& FindReferent(std::string_view path, Filter accepts, const std::type_info& wanted);
    virtual Handler FindHandler(const Value& description);
    /// The asset at an address, or an object made from its description.
    virtual std::shared_ptr<Reflected> ReadShared(const Value& value, const ClassInfo& fallbackClass);
};

/// From each object of a cloned tree to its clone.
class CloneMap {
public:
    void Add(const Trackable& original, Trackable& clone) { m_Clones[&original] = &clone; }

    /// The clone of a target inside the tree; any other reference stays as it is.
    template <class T>
    Ref<T> Remap(const Ref<T>& ref) const {
        const auto found = m_Clones.find(dynamic_cast<const Trackable*>(ref.get()));
        return found == m_Clones.end() ? ref : Ref<Trackable>(found->second).As<T>();
    }

private:
    std::unordered_map<const Trackable*, Trackable*> m_Clones;
};

/// Lays a document over fields: absent members keep their values. The member "type" is the reader's, not a field.
void ReadFields(const Members& members, const Value& document, ReadContext& context);
void ReadFields(Reflected& object, const Value& document, ReadContext& context);
Value WriteFields(const Members& members);
void CopyFields(const Members& to, const Members& from, const CloneMap& clones);

template <class T>
struct Codec;

template <class T>
concept Record =
    requires(T record, Members members) { record.DescribeRecord(members); } || std::derived_from<T, Reflected>;

/// The base of a codec whose values are cloned by assignment.
template <class T>
struct PlainCodec {
    static void Copy(T& to, const T& from, const CloneMap&) { to = from; }
};

#define ENGINE_DECLARE_CODEC(T)                                       \
    template <>                                                       \
    struct Codec<T> : PlainCodec<T> {                                 \
        static void Read(T& field, const Value& value, ReadContext&); \
        static Value Write(const T& field);                           \
    }
ENGINE_DECLARE_CODEC(bool);
ENGINE_DECLARE_CODEC(float);
ENGINE_DECLARE_CODEC(double);
ENGINE_DECLARE_CODEC(std::string);
ENGINE_DECLARE_CODEC(Bytes);
ENGINE_DECLARE_CODEC(Value);
ENGINE_DECLARE_CODEC(Vec2);
ENGINE_DECLARE_CODEC(Vec2Int);
ENGINE_DECLARE_CODEC(Vec3);
ENGINE_DECLARE_CODEC(Vec4);
ENGINE_DECLARE_CODEC(Quat);
ENGINE_DECLARE_CODEC(Color);
ENGINE_DECLARE_CODEC(Rect);
ENGINE_DECLARE_CODEC(Bounds);
ENGINE_DECLARE_CODEC(Curve);
ENGINE_DECLARE_CODEC(Gradient);

namespace Detail {

[[noreturn]] void ThrowOutOfRange(const Value& value);
/// A name, or a number, which only when `strict` must be among the entries too.
int64_t ReadEnum(const Value& value, std::span<const EnumEntry> entries, bool strict = false);
const ClassInfo& ClassToRead(const Value& value, const ClassInfo& fallbackClass);
Value WriteObject(const Reflected& object);
/// An asset's address, or else the object.
Value WriteShared(const Reflected& object);
/// A referent's name in fault reports, or null.
Value WriteReferent(const Trackable* referent);

/// A callback that content named, kept so that a clone can aim it at its own object.
template <class... Args>
struct NamedCall final : Invocable<void, Args...> {
    explicit NamedCall(Handler named) : handler(std::move(named)) { this->owner = handler.target.lifetime(); }
    void Invoke(Args... args) override {
        Value argument = handler.argument;
        if constexpr (sizeof...(Args) == 1 && (std::is_constructible_v<Value, Args> && ...)) {
            if (argument.IsNull()) argument = Value(args...);
        }
        ((void)args, ...);
        handler.method.call(*handler.target, argument);
    }
    Handler handler;
};

}  // namespace Detail

template <std::integral T>
struct Codec<T> : PlainCodec<T> {
    static void Read(T& field, const Value& value, ReadContext&) {
        const int64_t number = value.AsInteger();
        field = static_cast<T>(number);
        if (static_cast<int64_t>(field) != number) Detail::ThrowOutOfRange(value);
    }
    static Value Write(T field) { return field; }
};

template <class E>
    requires std::is_enum_v<E>
struct Codec<E> : PlainCodec<E> {
    static void Read(E& field, const Value& value, ReadContext& context) {
        field = static_cast<E>(Detail::ReadEnum(value, EnumEntries<E>(), context.RejectsUnknownMembers()));
    }
    static Value Write(E field) { return static_cast<int64_t>(field); }
};

template <class E>
struct Codec<Flags<E>> : PlainCodec<Flags<E>> {
    static void Read(Flags<E>& field, const Value& value, ReadContext&) {
        field.SetBits(value.IsNumber() ? value.AsInteger() : 0);
        if (value.IsNumber()) return;
        for (const Value& flag : value.items()) field.Set(static_cast<E>(Detail::ReadEnum(flag, EnumEntries<E>())));
    }
    static Value Write(const Flags<E>& field) { return field.bits(); }
};

template <Record T>
struct Codec<T> {
    static void Describe(const T& record, Members& members) {
        if constexpr (std::derived_from<T, Reflected>) {
            const_cast<T&>(record).Describe(members);
        } else {
            const_cast<T&>(record).DescribeRecord(members);
        }
    }
    static Members MembersOf(const T& record) {
        Members members;
        Describe(record, members);
        return members;
    }
    static void Read(T& field, const Value& value, ReadContext& context) {
        ReadFields(MembersOf(field), value, context);
        if constexpr (std::derived_from<T, Reflected>) static_cast<Reflected&>(field).OnFieldsChanged();
    }
    static Value Write(const T& field) { return WriteFields(MembersOf(field)); }
    static void Copy(T& to, const T& from, const CloneMap& clones) {
        CopyFields(MembersOf(to), MembersOf(from), clones);
        if constexpr (std::derived_from<T, Reflected>) static_cast<Reflected&>(to).OnFieldsChanged();
    }
};

template <class T>
struct Codec<std::vector<T>> {
    static void Read(std::vector<T>& field, const Value& value, ReadContext& context) {
        field.clear();
        field.reserve(value.size());
        for (const Value& item : value.items()) {
            T element{};
            Codec<T>::Read(element, item, context);
            field.push_back(std::move(element));
        }
    }
    static Value Write(const std::vector<T>& field) {
        Value array(Value::Kind::Array);
        for (const T& element : field) array.Append(Codec<T>::Write(element));
        return array;
    }
    static void Copy(std::vector<T>& to, const std::vector<T>& from, const CloneMap& clones) {
        to.clear();
        for (const T& original : from) {
            T element{};
            Codec<T>::Copy(element, original, clones);
            to.push_back(std::move(element));
        }
    }
};

/// A shorter list is padded with defaults, and a longer one cut.
template <class T, size_t N>
struct Codec<std::array<T, N>> {
    static void Read(std::array<T, N>& field, const Value& value, ReadContext& context) {
        for (size_t i = 0; i < N; ++i) {
            field[i] = T{};
            if (i < value.items().size()) Codec<T>::Read(field[i], value.items()[i], context);
        }
    }
    static Value Write(const std::array<T, N>& field) {
        Value array(Value::Kind::Array);
        for (const T& element : field) array.Append(Codec<T>::Write(element));
        return array;
    }
    static void Copy(std::array<T, N>& to, const std::array<T, N>& from, const CloneMap& clones) {
        for (size_t i = 0; i < N; ++i) Codec<T>::Copy(to[i], from[i], clones);
    }
};

template <class Key, class T, class Order>
struct Codec<std::map<Key, T, Order>> {
    using Map = std::map<Key, T, Order>;
    static constexpr bool BY_TEXT = std::same_as<Key, std::string>;

    static void Read(Map& field, const Value& value, ReadContext& context) {
        field.clear();
        for (size_t i = 0; i < value.keys().size(); ++i) {
            const std::string& name = value.keys()[i];
            Key key{};
            Codec<Key>::Read(
                key, BY_TEXT || name.find_first_of("-0123456789") != 0 ? Value(name) : Value::ParseJson(name), context);
            Codec<T>::Read(field[key], value.values()[i], context);
        }
    }
    static Value Write(const Map& field) {
        Value object(Value::Kind::Object);
        for (const auto& [key, element] : field) {
            const Value name = Codec<Key>::Write(key);
            object.Set(BY_TEXT ? name.AsString() : name.ToJson(), Codec<T>::Write(element));
        }
        return object;
    }
    static void Copy(Map& to, const Map& from, const CloneMap& clones) {
        to.clear();
        for (const auto& [key, element] : from) Codec<T>::Copy(to[key], element, clones);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static void Read(std::optional<T>& field, const Value& value, ReadContext& context) {
        if (value.IsNull()) return field.reset();
        Codec<T>::Read(field ? *field : field.emplace(), value, context);
    }
    static Value Write(const std::optional<T>& field) { return field ? Codec<T>::Write(*field) : Value(); }
    static void Copy(std::optional<T>& to, const std::optional<T>& from, const CloneMap& clones) {
        from ? Codec<T>::Copy(to.emplace(), *from, clones) : to.reset();
    }
};

/// Null, false and "" all stand for no object, since a Lua list cannot hold nil.
bool IsNothing(const Value& value);

template <class T>
struct Codec<std::unique_ptr<T>> {
    static constexpr bool POLYMORPHIC = std::derived_from<T, Reflected>;

    static void Read(std::unique_ptr<T>& field, const Value& value, ReadContext& context) {
        if (IsNothing(value)) return field.reset();
        if constexpr (POLYMORPHIC) {
            field = Detail::ClassToRead(value, T::s_Class).template Create<T>();
        } else if (!field) {
            field = std::make_unique<T>();
        }
        Codec<T>::Read(*field, value, context);
    }
    static Value Write(const std::unique_ptr<T>& field) {
        if constexpr (POLYMORPHIC) return field ? Detail::WriteObject(*field) : Value();
        return field ? Codec<T>::Write(*field) : Value();
    }
    static void Copy(std::unique_ptr<T>& to, const std::unique_ptr<T>& from, const CloneMap& clones) {
        if (!from) return to.reset();
        if constexpr (POLYMORPHIC) {
            to = from->classInfo().template Create<T>();
        } else {
            to = std::make_unique<T>();
        }
        Codec<T>::Copy(*to, *from, clones);
    }
};

template <class T>
struct Codec<std::shared_ptr<T>> : PlainCodec<std::shared_ptr<T>> {
    static void Read(std::shared_ptr<T>& field, const Value& value, ReadContext& context) {
        if (IsNothing(value)) return field.reset();
        if constexpr (std::derived_from<T, Reflected>) {
            const std::shared_ptr<Reflected> object = context.ReadShared(value, T::s_Class);
            field = std::dynamic_pointer_cast<T>(object);
            if (!field) object->classInfo().ThrowIsNot(typeid(T));
        } else {
            field = std::make_shared<T>();
            Codec<T>::Read(*field, value, context);
        }
    }
    static Value Write(const std::shared_ptr<T>& field) {
        if constexpr (std::derived_from<T, Reflected>) {
            return field ? Detail::WriteShared(*field) : Value();
        } else {
            return field ? Codec<T>::Write(*field) : Value();
        }
    }
};

template <class T>
struct Codec<Ref<T>> {
    static void Read(Ref<T>& field, const Value& value, ReadContext& context) {
        field = nullptr;
        if (IsNothing(value)) return;
        const auto accepts = [](Trackable& candidate) { return dynamic_cast<T*>(&candidate) != nullptr; };
        field = Ref(&context.FindReferent(value.AsString(), accepts, typeid(T))).template As<T>();
    }
    static Value Write(const Ref<T>& field) {
        return Detail::WriteReferent(dynamic_cast<const Trackable*>(field.get()));
    }
    static void Copy(Ref<T>& to, const Ref<T>& from, const CloneMap& clones) { to = clones.Remap(from); }
};

/// Only handlers named by content are cloned; those bound in code are the create hook's to bind again.
template <class... Args>
struct Codec<Callback<Args...>> {
    using Named = Detail::NamedCall<Args...>;

    static const Handler* HandlerOf(const Callback<Args...>& callback) {
        const auto* named = dynamic_cast<const Named*>(callback.target().get());
        return named ? &named->handler : nullptr;
    }
    static Callback<Args...> Make(Handler handler) {
        return Callback<Args...>(Detail::CallablePtr(new Named(std::move(handler))));
    }
    static void Read(Callback<Args...>& field, const Value& value, ReadContext& context) {
        field = IsNothing(value) ? nullptr : Make(context.FindHandler(value));
    }
    static Value Write(const Callback<Args...>& field) {
        return HandlerOf(field) ? Value(HandlerOf(field)->method.name) : Value();
    }
    static void Copy(Callback<Args...>& to, const Callback<Args...>& from, const CloneMap& clones) {
        if (const Handler* named = HandlerOf(from))
            to = Make({clones.Remap(named->target), named->method, named->argument});
    }
};

/// One handler, or a list of them.
template <class... Args>
struct Codec<Event<Args...>> {
    using Listeners = std::vector<Callback<Args...>>;

    static void Read(Event<Args...>& field, const Value& value, ReadContext& context) {
        Listeners listeners(1);
        value.IsArray() ? Codec<Listeners>::Read(listeners, value, context)
                        : Codec<Callback<Args...>>::Read(listeners[0], value, context);
        field.Clear();
        for (auto& listener : listeners) field += listener;
    }
    static Value Write(const Event<Args...>& field) { return Codec<Listeners>::Write(field.listeners()); }
    static void Copy(Event<Args...>& to, const Event<Args...>& from, const CloneMap& clones) {
        Listeners listeners;
        Codec<Listeners>::Copy(listeners, from.listeners(), clones);
        for (auto& listener : listeners) to += listener;
    }
};

template <class T>
const FieldType& FieldTypeOf() {
    static constexpr FieldType TYPE{
        [](void* field, const Value& value, ReadContext& context) {
            Codec<T>::Read(*static_cast<T*>(field), value, context);
        },
        [](const void* field) { return Codec<T>::Write(*static_cast<const T*>(field)); },
        [](void* to, const void* from, const CloneMap& clones) {
            Codec<T>::Copy(*static_cast<T*>(to), *static_cast<const T*>(from), clones);
        },
        []() -> decltype(FieldType::describe) {
            if constexpr (Record<T>) {
                return [](void* field, Members& members) { Codec<T>::Describe(*static_cast<T*>(field), members); };
            }
            return nullptr;
        }(),
    };
    return TYPE;
}

/// Lays a document over a value in place: absent members keep their values, unknown ones are ignored, arrays are
/// replaced whole. Throws DataError at a value of the wrong kind, with the members before it already applied.
template <class T>
void Overlay(T& target, const Value& document) {
    ReadContext context;
    Codec<T>::Read(target, document, context);
}

template <class T>
void OverlayJson(T& target, std::string_view json) {
    Overlay(target, Value::ParseJson(json));
}

/// Members are written in the order of their declaration, enumerations as numbers.
template <class T>
Value ToValue(const T& source) {
    return Codec<T>::Write(source);
}

template <class T>
std::string ToJson(const T& source, bool indented = false) {
    return ToValue(source).ToJson(indented);
}

namespace Detail {

template <class Method>
struct ArgumentOf {
    using Type = void;
};
template <class R, class Class, class Argument>
struct ArgumentOf<R (Class::*)(Argument)> {
    using Type = std::remove_cvref_t<Argument>;
};
template <class R, class Class, class Argument>
struct ArgumentOf<R (Class::*)(Argument) const> : ArgumentOf<R (Class::*)(Argument)> {};

}  // namespace Detail

template <class Self, auto METHOD>
void Members::AddMethod(std::string_view name) {
    methods.push_back({name, [](Reflected& object, [[maybe_unused]] const Value& value) {
                           using Argument = typename Detail::ArgumentOf<decltype(METHOD)>::Type;
                           if constexpr (std::is_void_v<Argument>) {
                               (static_cast<Self&>(object).*METHOD)();
                           } else {
                               Argument argument{};
                               if (!value.IsNull()) Overlay(argument, value);
                               (static_cast<Self&>(object).*METHOD)(std::move(argument));
                           }
                       }});
}

// The common field types are compiled once, in codec.cpp.
extern template const FieldType& FieldTypeOf<bool>();
extern template const FieldType& FieldTypeOf<int>();
extern template const FieldType& FieldTypeOf<float>();
extern template const FieldType& FieldTypeOf<std::string>();
extern template const FieldType& FieldTypeOf<Vec2>();
extern template const FieldType& FieldTypeOf<Vec3>();
extern template const FieldType& FieldTypeOf<Color>();
extern template const FieldType& FieldTypeOf<std::vector<int>>();
extern template const FieldType& FieldTypeOf<std::vector<float>>();

}  // namespace Engine
