#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/value.h"

// Reflection serves templates, tuning files, save records, cloning, handlers and classes found by name.
//
//     class Lantern : public Component {                                      // lantern.h
//         REFLECT(Lantern, Component, FIELDS(m_Glow, m_DimSeconds), METHODS(OnClickButtonRelight))
//     };
//     REGISTER(Lantern);                                                      // lantern.cpp
//
//     struct Wick {                                                           // a plain record needs no REGISTER
//         REFLECT_RECORD(FIELDS(length, color))
//     };
//
// The field types that are understood are listed in codec.h.
namespace Engine {

class CloneMap;
class Members;
class ReadContext;
class Reflected;

/// How the values of one C++ type are read, written and cloned.
struct FieldType {
    void (*read)(void* field, const Value& value, ReadContext& context);
    Value (*write)(const void* field);
    void (*copy)(void* to, const void* from, const CloneMap& clones);
    /// Lists a record's own members; null for any other type.
    void (*describe)(void* field, Members& members);
};

template <class T>
const FieldType& FieldTypeOf();

/// One field of one object.
struct Field {
    std::string_view name;
    void* address = nullptr;
    const FieldType* type = nullptr;

    /// Null when the field is not a `T`.
    template <class T>
    T* As() const {
        return type == &FieldTypeOf<T>() ? static_cast<T*>(address) : nullptr;
    }
};

/// A method that content can name. It takes nothing, or one argument of any type that a field can have.
struct Method {
    std::string_view name;
    void (*call)(Reflected& object, const Value& argument) = nullptr;
};

/// The fields and methods of one object: those of its bases first, then in the order of their declaration.
class Members {
public:
    const Field* FindField(std::string_view name) const;
    const Method* FindMethod(std::string_view name) const;

    /// `names` is the comma-separated list that FIELDS was given.
    template <class... T>
    void AddFields(std::string_view names, T&... values) {
        const Field added[] = {{{}, &values, &FieldTypeOf<T>()}...};
        Append(names, added, sizeof...(T));
    }
    template <class Self, auto METHOD>
    void AddMethod(std::string_view name);

    std::vector<Field> fields;
    std::vector<Method> methods;

private:
    void Append(std::string_view names, const Field* added, size_t count);
};

/// A registered class.
class ClassInfo {
public:
    using Factory = Reflected* (*)();

    ClassInfo(std::string_view name, const std::type_info& type, Factory factory);

    /// Takes the bare name, or as much of the namespace as tells two classes apart ("Athhun::Hurdle").
    /// Null when there is none; throws DataError when there are several.
    static const ClassInfo* Find(std::string_view name);
    /// Throws DataError when there is none.
    static const ClassInfo& Get(std::string_view name);

    std::string_view name() const { return m_Name; }
    /// Throws DataError when the class is abstract, has no default constructor, or is not a `T`.
    template <class T = Reflected>
    std::unique_ptr<T> Create() const {
        std::unique_ptr<Reflected> object = CreateAny();
        if (!dynamic_cast<T*>(object.get())) ThrowIsNot(typeid(T));
        return std::unique_ptr<T>(dynamic_cast<T*>(object.release()));
    }
    [[noreturn]] void ThrowIsNot(const std::type_info& expected) const;

    template <class T>
    static constexpr Factory FactoryOf() {
        if constexpr (requires { new T(); }) return []() -> Reflected* { return new T(); };
        return nullptr;
    }

private:
    std::unique_ptr<Reflected> CreateAny() const;

    std::string_view m_Name;
    const std::type_info& m_Type;
    Factory m_Factory;
};

/// The root of the classes that use REFLECT: components, assets, polymorphic records, classes made by name.
class Reflected {
public:
    virtual ~Reflected();

    /// The nearest registered class.
    virtual const ClassInfo& classInfo() const = 0;
    virtual void Describe(Members&) {}
    /// Called after a document, a clone or an animation has written fields directly.
    virtual void OnFieldsChanged() {}

    Members ListMembers();
    /// Calls a reflected method; false when there is none of that name.
    bool Invoke(std::string_view method, const Value& argument = {});
};

}  // namespace Engine

#define FIELDS(...) members.AddFields(#__VA_ARGS__, __VA_ARGS__)
/// Up to 64 names; a longer list is given as two.
#define METHODS(...) (REFLECT_EXPAND(REFLECT_METHOD(__VA_ARGS__)) void())
/// In REFLECT_RECORD, the fields of a base record.
#define BASE(Record) this->Record::DescribeRecord(members)

/// For a class derived from Reflected; what follows it is private. Name a template base without its arguments.
#define REFLECT(Class, Base, ...)                           \
public:                                                     \
    const ::Engine::ClassInfo& classInfo() const override;  \
    void Describe(::Engine::Members& members) override;     \
    static const ::Engine::ClassInfo s_Class;               \
                                                            \
private:                                                    \
    template <class Self = Class, class List>               \
    void DescribeClass(List& members) {                     \
        Base::Describe(members) __VA_OPT__(, ) __VA_ARGS__; \
    }

/// Goes into the class's .cpp file, inside its namespace, so that the reflection code is compiled only once.
#define REGISTER(Class)                                   \
    const ::Engine::ClassInfo& Class::classInfo() const { \
        return s_Class;                                   \
    }                                                     \
    void Class::Describe(::Engine::Members& members) {    \
        DescribeClass(members);                           \
    }                                                     \
    const ::Engine::ClassInfo Class::s_Class(#Class, typeid(Class), ::Engine::ClassInfo::FactoryOf<Class>())

/// For a class template between a reflected base and registered classes: adds members, and needs no REGISTER.
#define REFLECT_TEMPLATE(Base, ...)                                          \
public:                                                                      \
    void Describe(::Engine::Members& members) override {                     \
        using Self [[maybe_unused]] = std::remove_pointer_t<decltype(this)>; \
        Base::Describe(members), __VA_ARGS__;                                \
    }                                                                        \
                                                                             \
private:

/// For a plain struct; what follows it is public.
#define REFLECT_RECORD(...)              \
public:                                  \
    template <class List>                \
    void DescribeRecord(List& members) { \
        __VA_ARGS__;                     \
    }

#define REFLECT_METHOD(name, ...) \
    members.template AddMethod<Self, &Self::name>(#name), __VA_OPT__(REFLECT_NEXT_METHOD REFLECT_PARENS(__VA_ARGS__))
#define REFLECT_NEXT_METHOD() REFLECT_METHOD
#define REFLECT_PARENS ()
#define REFLECT_EXPAND(...) REFLECT_EXPAND16(REFLECT_EXPAND16(REFLECT_EXPAND16(__VA_ARGS__)))
#define REFLECT_EXPAND16(...) REFLECT_EXPAND4(REFLECT_EXPAND4(REFLECT_EXPAND4(REFLECT_EXPAND4(__VA_ARGS__))))
#define REFLECT_EXPAND4(...) REFLECT_EXPAND1(REFLECT_EXPAND1(REFLECT_EXPAND1(REFLECT_EXPAND1(__VA_ARGS__))))
#define REFLECT_EXPAND1(...) __VA_ARGS__
