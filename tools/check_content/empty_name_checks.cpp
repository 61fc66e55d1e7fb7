#include <filesystem>
#include <fstream>

#include "engine/scene/template.h"
#include "tools/check_content/check.h"

// A reference that content gives as "" reads as none, as false and a left-out field do, so a name left empty by
// mistake is never told as a name that is wrong would be ("there is no node"): the object that the content meant to
// give is missing in play. Every "" that stands where a node, an asset or a handler is named is a problem here.
namespace CheckContent {
namespace {

using namespace Engine;

/// Thrown by the probe where a name is looked up.
struct NamesReferent {};

/// Reads a name where the field looks for its referent, and tells so, which a string field or a number never does.
class Probe : public ReadContext {
public:
    Trackable& FindReferent(std::string_view, Filter, const std::type_info&) override { throw NamesReferent{}; }
    Handler FindHandler(const Value&) override { throw NamesReferent{}; }
    std::shared_ptr<Reflected> ReadShared(const Value& value, const ClassInfo& fallbackClass) override {
        if (value.IsString()) throw NamesReferent{};
        return ReadContext::ReadShared(value, fallbackClass);
    }
};

/// The steps from a field's value down to an empty string in it: a member's name, or "" for an element of a list.
using Steps = std::vector<std::string>;

void FindEmptyNames(const Value& value, Steps& steps, std::vector<Steps>& found) {
    if (value.IsString() && value.AsString().empty()) found.push_back(steps);
    if (value.IsArray()) {
        steps.emplace_back();
        for (const Value& item : value.items()) FindEmptyNames(item, steps, found);
        steps.pop_back();
    }
    if (value.IsObject()) {
        for (size_t i = 0; i < value.keys().size(); ++i) {
            steps.push_back(value.keys()[i]);
            FindEmptyNames(value.values()[i], steps, found);
            steps.pop_back();
        }
    }
}

/// The value that holds only the path to one empty string, with a name in its place, and the classes on the way.
Value NamedAlong(const Value& value, const Steps& steps, size_t from = 0) {
    if (from == steps.size()) return Value("probe");
    Value along(value.IsArray() ? Value::Kind::Array : Value::Kind::Object);
    if (value.IsArray()) {
        for (const Value& item : value.items()) {
            Steps rest;
            std::vector<Steps> inner;
            FindEmptyNames(item, rest, inner);
            if (std::ranges::count(inner, Steps(steps.begin() + long(from) + 1, steps.end())) > 0) {
                along.Append(NamedAlong(item, steps, from + 1));
                break;
            }
        }
        return along;
    }
    if (!value["type"].IsNull()) along.Set("type", value["type"]);
    along.Set(steps[from], NamedAlong(value[steps[from]], steps, from + 1));
    return along;
}

std::string Describe(const std::string& field, const Steps& steps) {
    std::string path = field;
    for (const std::string& step : steps) path += step.empty() ? "[]" : "." + step;
    return path;
}

/// Each member of `document` that names a referent as "", as `object`'s fields read it.
void CheckFields(Reflected& object, const Value& document, const std::function<void(const std::string&)>& complain) {
    std::vector<std::pair<size_t, Steps>> empty;
    for (size_t i = 0; i < document.keys().size(); ++i) {
        Steps steps;
        std::vector<Steps> found;
        FindEmptyNames(document.values()[i], steps, found);
        for (Steps& each : found) empty.emplace_back(i, std::move(each));
    }
    if (empty.empty()) return;
    const Members members = object.ListMembers();
    for (const auto& [index, steps] : empty) {
        const std::string& name = document.keys()[index];
        const Field* field = members.FindField(name);
        if (!field) continue;
        Probe probe;
        try {
            field->type->read(field->address, NamedAlong(document.values()[index], steps), probe);
        } catch (const NamesReferent&) {
            complain(fmt::format("its {} is \"\", which names nothing: leave it out, or give false, for none",
                                 Describe(name, steps)));
        } catch (const std::exception&) {
            // What does not read is the load's to report.
        }
    }
}

void CheckNode(const Value& node, const std::string& path) {
    for (const Value& description : node["components"].items()) {
        const ClassInfo* type =
            description["type"].IsString() ? ClassInfo::Find(description["type"].AsString()) : nullptr;
        if (!type) continue;
        std::unique_ptr<Reflected> component;
        try {
            component = type->Create();
        } catch (const DataError&) {
            continue;
        }
        CheckFields(*component, description,
                    [&](const std::string& problem) { ReportFault("{} ({}): {}", path, type->name(), problem); });
    }
    for (const Value& child : node["children"].items()) {
        CheckNode(child, path + "/" + (child["name"].IsString() ? child["name"].AsString() : "?"));
    }
}

std::optional<Value> ReadDocument(const Assets::Entry& entry) {
    if (!entry.file.ends_with(".cbor")) return std::nullopt;
    std::ifstream file(std::filesystem::path(Assets::folder()) / entry.file, std::ios::binary);
    return Value::ParseCbor(std::string(std::istreambuf_iterator<char>(file), {}));
}

void CheckEmptyNames(const Assets::Entry& entry, const Asset& asset) {
    if (const auto* tree = dynamic_cast<const Template*>(&asset)) {
        const Value& name = tree->root["name"];
        return CheckNode(tree->root, name.IsString() ? name.AsString() : std::string(asset.addressName()));
    }
    const std::optional<Value> document = ReadDocument(entry);
    if (!document) return;
    const std::unique_ptr<Reflected> fresh = asset.classInfo().Create();
    CheckFields(*fresh, *document, [](const std::string& problem) { Complain(problem); });
}

const bool ADDED = AddAssetCheck(CheckEmptyNames);

}  // namespace
}  // namespace CheckContent
