// Every address that the code declares it asks for must be there, of the class that it wants; a tuning file must
// name only fields of the class that it tunes, with values that they take. In play a missing tuning file only keeps
// the defaults, and a misspelt key changes nothing, so both are looked for here.
#include <filesystem>
#include <fstream>
#include <regex>

#include "app/data/master_data_manager.h"
#include "engine/core/asset_requests.h"
#include "tools/check_content/check.h"

namespace CheckContent {
namespace {

using namespace Engine;

/// Reads as strictly as a template: a member that names no field is a mistake.
class StrictReading : public ReadContext {
public:
    bool RejectsUnknownMembers() const override { return true; }
};

struct Mistake {
    /// The dotted path of the member, and the key to look for in the source.
    std::string path;
    std::string key;
    std::string problem;
};

/// The key that a message of the reader is about: the unknown member, or else the innermost one that the message
/// names ("Type: unknown enumerator ..."), or else the last of the path.
std::string KeyOf(const std::string& path, const std::string& message) {
    static const std::regex UNKNOWN(R"(unknown field \"([^\"]+)\")");
    static const std::regex NAME(R"([A-Za-z_]\w*)");
    std::smatch match;
    if (std::regex_search(message, match, UNKNOWN)) return match[1];
    std::string key = path.substr(path.rfind('.') + 1);
    for (size_t from = 0, colon; (colon = message.find(": ", from)) != std::string::npos; from = colon + 2) {
        const std::string part = message.substr(from, colon - from);
        if (!std::regex_match(part, NAME)) break;
        key = part;
    }
    return key;
}

/// Lays the document over the object member by member, down through records, so that each mistake is met.
void ReadMembers(const Members& members, const Value& document, const std::string& path,
                 std::vector<Mistake>& mistakes) {
    if (!document.IsObject()) {
        mistakes.push_back({path, path.substr(path.rfind('.') + 1), "expected an object of fields"});
        return;
    }
    StrictReading context;
    for (size_t i = 0; i < document.keys().size(); ++i) {
        const std::string& name = document.keys()[i];
        const std::string at = path.empty() ? name : path + "." + name;
        const Field* field = members.FindField(name);
        if (!field) {
            mistakes.push_back({at, name, "names no field"});
            continue;
        }
        const Value& value = document.values()[i];
        if (field->type->describe && value.IsObject()) {
            Members inner;
            field->type->describe(field->address, inner);
            ReadMembers(inner, value, at, mistakes);
            continue;
        }
        try {
            field->type->read(field->address, value, context);
        } catch (const DataError& error) {
            mistakes.push_back({at, KeyOf(at, error.what()), error.what()});
        }
    }
}

std::filesystem::path SourceFolder() {
    std::ifstream file(std::filesystem::path(Assets::folder()) / ".cook-sources");
    std::string folder;
    std::getline(file, folder);
    return folder;
}

bool IsNamePart(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

/// Whether `key` at `at` is being set: `key =` or `["key"] =` in Lua, `"key":` in JSON.
bool IsSetting(std::string_view text, size_t at, size_t length) {
    const auto next = [&](size_t from) {
        while (from < text.size() && (text[from] == ' ' || text[from] == '\t')) ++from;
        return from < text.size() ? text[from] : '\0';
    };
    const char before = at > 0 ? text[at - 1] : '\0';
    const size_t after = at + length;
    if (before == '"' || before == '\'') {
        if (after >= text.size() || text[after] != before) return false;
        const char follows = next(after + 1);
        return follows == ':' || follows == ']';
    }
    if (IsNamePart(before) || (after < text.size() && IsNamePart(text[after]))) return false;
    const size_t equals = text.find_first_not_of(" \t", after);
    return equals != std::string_view::npos && text[equals] == '=' && text.substr(equals, 2) != "==";
}

/// The first line of `text` that sets `key`, in Lua or in JSON; 0 for none.
int LineOf(std::string_view text, const std::string& key) {
    for (size_t at = text.find(key); at != std::string_view::npos; at = text.find(key, at + 1)) {
        if (IsSetting(text, at, key.size()))
            return 1 + static_cast<int>(std::count(text.begin(), text.begin() + at, '\n'));
    }
    return 0;
}

std::optional<std::string> ReadSource(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), {});
}

/// `file:line` where the key is set: in the source itself, which is the cooked text for a JSON file, or else in one
/// of the modules beside it or in `lib`, which a Lua source may have required. Only the file when it is not found.
std::string PlaceOf(const Assets::Entry& entry, const std::string& cookedText, const std::string& key) {
    const auto place = [](const std::string& file, int line) { return fmt::format("{}:{}", file, line); };
    if (!entry.source.ends_with(".lua")) {
        const int line = LineOf(cookedText, key);
        return line ? place(entry.source, line) : entry.source;
    }
    const std::filesystem::path root = SourceFolder();
    if (root.empty()) return entry.source;
    std::vector<std::string> candidates = {entry.source};
    const std::filesystem::path folder = std::filesystem::path(entry.source).parent_path();
    for (const std::filesystem::path& modules : {root / folder, root / "lib"}) {
        std::error_code ignored;
        for (const auto& file : std::filesystem::recursive_directory_iterator(modules, ignored)) {
            const std::string relative = file.path().lexically_relative(root);
            if (file.path().extension() == ".lua" && relative != entry.source) candidates.push_back(relative);
        }
    }
    std::sort(candidates.begin() + 1, candidates.end());
    for (const std::string& candidate : candidates) {
        const std::optional<std::string> text = ReadSource(root / candidate);
        if (const int line = text ? LineOf(*text, key) : 0) return place(candidate, line);
    }
    return entry.source;
}

void CheckTuning(const AssetRequest& request, const Assets::Entry& entry, const TextAsset& file) {
    const ClassInfo* tuned = ClassInfo::Find(request.tunedClass);
    if (!tuned) return Complain(fmt::format("{}: tunes \"{}\", which is no class", entry.address, request.tunedClass));
    const std::unique_ptr<Reflected> object = tuned->Create();
    std::vector<Mistake> mistakes;
    try {
        ReadMembers(object->ListMembers(), Value::ParseJson(file.text), "", mistakes);
    } catch (const DataError& error) {
        mistakes.push_back({"", "", error.what()});
    }
    for (const Mistake& mistake : mistakes) {
        const std::string place = mistake.key.empty() ? entry.source : PlaceOf(entry, file.text, mistake.key);
        const std::string member = mistake.path.empty() ? "" : mistake.path + ": ";
        Complain(
            fmt::format("{}: {} tunes {}: {}{}", place, entry.address, request.tunedClass, member, mistake.problem));
    }
}

void CheckRequest(const AssetRequest& request, const std::string& where) {
    const Assets::Entry* entry = Assets::Find(request.address);
    if (!entry) {
        return Complain(fmt::format("{}: the code asks for \"{}\" ({}), which no content makes", where, request.address,
                                    request.type));
    }
    std::shared_ptr<Asset> asset;
    try {
        asset = Assets::Require(request.address);
    } catch (const DataError& error) {
        return Complain(
            fmt::format("{}: {}: the code asks for it at {}: {}", entry->source, request.address, where, error.what()));
    }
    if (!request.fits(*asset)) {
        return Complain(fmt::format("{}: {}: is a {}, where the code at {} wants a {}", entry->source, request.address,
                                    asset->classInfo().name(), where, request.type));
    }
    if (!request.tunedClass.empty()) CheckTuning(request, *entry, static_cast<const TextAsset&>(*asset));
}

/// The listings may go by the rows of the tables.
std::vector<AssetRequests::Declared> ListDeclared() {
    auto& tables = App::MasterDataManager::instance();
    if (!tables.isLoaded()) RunGuarded(nullptr, [&] { tables.LoadImmediately(); });
    return AssetRequests::All();
}

}  // namespace

bool IsAskedFor(const std::string& prefix) {
    const std::vector<AssetRequests::Declared> declared = ListDeclared();
    Faults::Take();
    return std::ranges::any_of(declared, [&](const auto& each) { return each.request.address.starts_with(prefix); });
}

void CheckRequests(const std::string& prefix) {
    const std::vector<AssetRequests::Declared> declared = ListDeclared();
    // What the tables and the listings meet concerns the whole, which is checked without a prefix.
    if (!prefix.empty()) Faults::Take();
    std::set<std::pair<std::string, std::string>> checked;
    for (const auto& [request, where] : declared) {
        if (request.address.empty()) {
            if (prefix.empty())
                Complain(fmt::format("{}: cannot list the addresses that it asks for: {}", where, request.type));
        } else if (request.address.starts_with(prefix) && checked.emplace(request.address, request.tunedClass).second) {
            CheckRequest(request, where);
        }
    }
}

}  // namespace CheckContent
