/*
 * Turns reflected fields into Value documents and back, and copies them between objects.
 * ReadFields looks up each document key among the described members and hands the value to the
 * field type's read function, which leads to a Codec; WriteFields and CopyFields take the same
 * route through write and copy. Codecs of compound types share ReadParts and WriteParts or pass
 * their parts to other codecs. Bad input surfaces as a DataError thrown midway, so fields read
 * before it keep their new values.
 */
#include "engine/core/codec.h"

#include "engine/core/asset.h"
#include "engine/core/fault.h"

namespace Engine {
namespace {

struct Part {
    std::string_view name;
    float& number;
};

/// Reads `[1, 2, 3]` or `{"x": 1, "y": 2, "z": 3}`; the parts that are not given keep their values.
void ReadParts(const Value& value, std::initializer_list<Part> parts) {
    if (!value.IsObject() && value.items().size() > parts.size()) {
        throw DataError(fmt::format("expected at most {} numbers, found {}", parts.size(), value.size()));
    }
    size_t index = 0;
    for (const Part& part : parts) {
        // A list goes by position and an object by name, where null counts as absent: over (1, 2,
        // 3), [5] gives (5, 2, 3) and {"y": 5} gives (1, 5, 3).
        if (value.IsObject()) {
            if (!value[part.name].IsNull()) part.number = value[part.name].AsFloat();
        } else if (index < value.size()) {
            part.number = value.items()[index++].AsFloat();
        }
    }
}

Value WriteParts(std::initializer_list<std::pair<std::string_view, Value>> parts) {
    Value object;
    for (const auto& [name, part] : parts) object.Set(name, part);
    return object;
}

Value WriteList(std::initializer_list<Value> items) {
    Value array;
    for (const Value& item : items) array.Append(item);
    return array;
}

float Slope(const Keyframe& from, const Keyframe& to) {
    // Keys at the same time have no finite slope, so the result is 0 instead of a division by
    // zero; (0, 1) to (2, 5) gives 2.
    return to.time > from.time ? (to.value - from.value) / (to.time - from.time) : 0.0f;
}

}  // namespace

// Codec<Ref<T>> returns before asking when the value is nothing, so a null reference still loads
// from plain JSON.
Trackable& ReadContext::FindReferent(std::string_view path, Filter, const std::type_info&) {
    throw DataError(fmt::format("only a template can refer to the node \"{}\"", path));
}

Handler ReadContext::FindHandler(const Value&) {
    throw DataError("only a template can name a handler");
}

// A string is an asset's address; anything else describes a new object, whose class comes from
// "type" or else the fallback. An asset gets the whole document through its own Load.
std::shared_ptr<Reflected> ReadContext::ReadShared(const Value& value, const ClassInfo& fallbackClass) {
    if (value.IsString()) return Assets::Require(value.AsString());
    std::shared_ptr<Reflected> object = Detail::ClassToRead(value, fallbackClass).Create();
    if (auto* asset = dynamic_cast<Asset*>(object.get())) {
        asset->Load(value, *this);
    } else {
        ReadFields(*object, value, *this);
    }
    return object;
}

void ReadFields(const Members& members, const Value& document, ReadContext& context) {
    for (size_t i = 0; i < document.keys().size(); ++i) {
        const std::string& name = document.keys()[i];
        const Field* field = members.FindField(name);
        if (!field && name != "type" && context.RejectsUnknownMembers()) {
            throw DataError(fmt::format("unknown field \"{}\"", name));
        }
        try {
            if (field) field->type->read(field->address, document.values()[i], context);
        } catch (const DataError& error) {
            // Each level puts its own name in front, so a fault deep down reads as a path:
            // "bounds: center: expected at most 3 numbers, found 4".
            throw DataError(fmt::format("{}: {}", name, error.what()));
        }
    }
}

void ReadFields(Reflected& object, const Value& document, ReadContext& context) {
    // Going through the record codec runs OnFieldsChanged after the fields are in; the overload on
    // Members does not. If a field throws, the hook is not reached.
    Codec<Reflected>::Read(object, document, context);
}

Value WriteFields(const Members& members) {
    Value object(Value::Kind::Object);
    for (const Field& field : members.fields) object.Set(field.name, field.type->write(field.address));
    return object;
}

void CopyFields(const Members& to, const Members& from, const CloneMap& clones) {
    // Fields are paired by index, so both sides must describe the same fields in the same order;
    // at() throws if the source has fewer.
    for (size_t i = 0; i < to.fields.size(); ++i) {
        to.fields[i].type->copy(to.fields[i].address, from.fields.at(i).address, clones);
    }
}

bool IsNothing(const Value& value) {
    return value.IsNull() || (value.kind() == Value::Kind::Bool && !value.AsBool()) ||
           (value.IsString() && value.AsString().empty());
}

void Detail::ThrowOutOfRange(const Value& value) {
    throw DataError(value.ToJson() + " is out of range");
}

int64_t Detail::ReadEnum(const Value& value, std::span<const EnumEntry> entries, bool strict) {
    if (!value.IsString()) {
        const int64_t number = value.AsInteger();
        // A number without a name passes unless strict; a string must be a known name either way.
        if (strict && FindEnumName(entries, number).empty())
            throw DataError(fmt::format("{} names no enumerator", number));
        return number;
    }
    if (const auto number = FindEnumValue(entries, value.AsString())) return *number;
    throw DataError(fmt::format("unknown enumerator \"{}\"", value.AsString()));
}

const ClassInfo& Detail::ClassToRead(const Value& value, const ClassInfo& fallbackClass) {
    return value["type"].IsString() ? ClassInfo::Get(value["type"].AsString()) : fallbackClass;
}

Value Detail::WriteObject(const Reflected& object) {
    Value document = Codec<Reflected>::Write(object);
    document.Set("type", object.classInfo().name());
    return document;
}

Value Detail::WriteShared(const Reflected& object) {
    const auto* asset = dynamic_cast<const Asset*>(&object);
    // Mirrors ReadShared: an address is written as a string, which reads back as a reference to
    // the asset, while an asset without one is written out in full.
    return asset && !asset->address().empty() ? Value(asset->address()) : WriteObject(object);
}

Value Detail::WriteReferent(const Trackable* referent) {
    return referent ? Value(referent->DebugName()) : Value();
}

void Codec<bool>::Read(bool& field, const Value& value, ReadContext&) {
    field = value.AsBool();
}
Value Codec<bool>::Write(const bool& field) {
    return field;
}

// JSON writes a number that is not finite as null.
void Codec<float>::Read(float& field, const Value& value, ReadContext&) {
    field = value.IsNull() ? 0 : value.AsFloat();
}
Value Codec<float>::Write(const float& field) {
    return field;
}

void Codec<double>::Read(double& field, const Value& value, ReadContext&) {
    field = value.IsNull() ? 0 : value.AsReal();
}
Value Codec<double>::Write(const double& field) {
    return field;
}

void Codec<std::string>::Read(std::string& field, const Value& value, ReadContext&) {
    field = value.IsNull() ? std::string() : value.AsString();
}
Value Codec<std::string>::Write(const std::string& field) {
    return field;
}

void Codec<Bytes>::Read(Bytes& field, const Value& value, ReadContext&) {
    field.assign(value.AsString().begin(), value.AsString().end());
}
Value Codec<Bytes>::Write(const Bytes& field) {
    return Value::Binary({field.begin(), field.end()});
}

void Codec<Value>::Read(Value& field, const Value& value, ReadContext&) {
    field = value;
}
Value Codec<Value>::Write(const Value& field) {
    return field;
}

void Codec<Vec2>::Read(Vec2& v, const Value& value, ReadContext&) {
    ReadParts(value, {{"x", v.x}, {"y", v.y}});
}
Value Codec<Vec2>::Write(const Vec2& v) {
    return WriteParts({{"x", v.x}, {"y", v.y}});
}

void Codec<Vec2Int>::Read(Vec2Int& v, const Value& value, ReadContext& context) {
    // Starts from the present value, so an absent part survives the trip through floats: {"x":
    // 2.6} over (1, 7) gives (3, 7).
    Vec2 real(v);
    Codec<Vec2>::Read(real, value, context);
    v = {RoundToInt(real.x), RoundToInt(real.y)};
}
Value Codec<Vec2Int>::Write(const Vec2Int& v) {
    return WriteParts({{"x", v.x}, {"y", v.y}});
}

void Codec<Vec3>::Read(Vec3& v, const Value& value, ReadContext&) {
    if (value.IsNumber()) {
        v = Vec3(value.AsFloat());
    } else {
        ReadParts(value, {{"x", v.x}, {"y", v.y}, {"z", v.z}});
    }
}
Value Codec<Vec3>::Write(const Vec3& v) {
    return WriteParts({{"x", v.x}, {"y", v.y}, {"z", v.z}});
}

void Codec<Vec4>::Read(Vec4& v, const Value& value, ReadContext&) {
    ReadParts(value, {{"x", v.x}, {"y", v.y}, {"z", v.z}, {"w", v.w}});
}
Value Codec<Vec4>::Write(const Vec4& v) {
    return WriteParts({{"x", v.x}, {"y", v.y}, {"z", v.z}, {"w", v.w}});
}

void Codec<Quat>::Read(Quat& q, const Value& value, ReadContext& context) {
    // Unlike the vectors, this starts from zero, so absent parts do not keep their old values.
    // Four parts are x, y, z, w, and the constructor takes w first; any other count is read as
    // Euler angles, so [0, 90, 0] and {"y": 90} mean the same.
    Vec4 parts(0);
    Codec<Vec4>::Read(parts, value, context);
    q = value.size() == 4 ? Quat(parts.w, Vec3(parts)) : Euler(Vec3(parts));
}
Value Codec<Quat>::Write(const Quat& q) {
    return Codec<Vec4>::Write({q.x, q.y, q.z, q.w});
}

void Codec<Color>::Read(Color& c, const Value& value, ReadContext&) {
    if (!value.IsString()) return ReadParts(value, {{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}});
    const auto parsed = Color::Parse(value.AsString());
    if (!parsed) throw DataError(fmt::format("\"{}\" is no colour", value.AsString()));
    c = *parsed;
}
Value Codec<Color>::Write(const Color& c) {
    return WriteParts({{"r", c.r}, {"g", c.g}, {"b", c.b}, {"a", c.a}});
}

void Codec<Rect>::Read(Rect& r, const Value& value, ReadContext&) {
    ReadParts(value, {{"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}});
}
Value Codec<Rect>::Write(const Rect& r) {
    return WriteParts({{"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}});
}

void Codec<Bounds>::Read(Bounds& bounds, const Value& value, ReadContext& context) {
    // The members point into bounds, so ReadFields writes straight to it and an absent part stays.
    // Unlike ReadParts, this also honours a context that rejects unknown names.
    Members members;
    members.AddFields("center, extents", bounds.center, bounds.extents);
    ReadFields(members, value, context);
}
Value Codec<Bounds>::Write(const Bounds& bounds) {
    return WriteParts({{"center", ToValue(bounds.center)}, {"extents", ToValue(bounds.extents)}});
}

void Codec<Curve>::Read(Curve& curve, const Value& value, ReadContext&) {
    const std::vector<Value>& items = value.items();
    std::vector<Keyframe>& keys = curve.keys;
    keys.assign(items.size(), {});
    for (size_t i = 0; i < keys.size(); ++i) {
        Keyframe& key = keys[i];
        ReadParts(items[i], {{"time", key.time},
                             {"value", key.value},
                             {"inTangent", key.inTangent},
                             {"outTangent", key.outTangent},
                             {"inWeight", key.inWeight},
                             {"outWeight", key.outWeight}});
        if (i == 0) continue;
        if (key.time < keys[i - 1].time) throw DataError("a curve's keys must be in the order of time");
        // A key of just time and value gets straight-line tangents; its outgoing one has to wait
        // for the next key. For [[0, 0], [2, 4], [3, 4]] the middle key gets 2 in and 0 out. The
        // first key's inTangent and the last key's outTangent are not computed.
        if (items[i - 1].size() == 2) keys[i - 1].outTangent = Slope(keys[i - 1], key);
        if (items[i].size() == 2) key.inTangent = Slope(keys[i - 1], key);
    }
}
Value Codec<Curve>::Write(const Curve& curve) {
    Value keys(Value::Kind::Array);
    for (const Keyframe& key : curve.keys) {
        // The order must match the parts in Read. With six items per key, reading back leaves the
        // tangents as they were written.
        keys.Append(WriteList({key.time, key.value, key.inTangent, key.outTangent, key.inWeight, key.outWeight}));
    }
    return keys;
}

void Codec<Gradient>::Read(Gradient& gradient, const Value& value, ReadContext& context) {
    gradient.keys.clear();
    for (const Value& key : value.items()) {
        if (key.items().size() != 2) throw DataError("a gradient's key is a time and a colour");
        // The key is appended first and its colour read in place, so parts the colour leaves out
        // keep the default of a new key.
        Codec<Color>::Read(gradient.keys.emplace_back(Gradient::Key{key.items()[0].AsFloat()}).color, key.items()[1],
                           context);
    }
}
Value Codec<Gradient>::Write(const Gradient& gradient) {
    Value keys(Value::Kind::Array);
    for (const Gradient::Key& key : gradient.keys) keys.Append(WriteList({key.time, ToValue(key.color)}));
    return keys;
}

// These match the extern declarations in codec.h, which stop other files from instantiating them;
// one listed there but missing here would fail to link.
template const FieldType& FieldTypeOf<bool>();
template const FieldType& FieldTypeOf<int>();
template const FieldType& FieldTypeOf<float>();
template const FieldType& FieldTypeOf<std::string>();
template const FieldType& FieldTypeOf<Vec2>();
template const FieldType& FieldTypeOf<Vec3>();
template const FieldType& FieldTypeOf<Color>();
template const FieldType& FieldTypeOf<std::vector<int>>();
template const FieldType& FieldTypeOf<std::vector<float>>();

}  // namespace Engine
