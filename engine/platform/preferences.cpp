/*
 * Holds the settings as one JSON object in memory and mirrors it to a file. The getters, setters
 * and `Save` reach the object through `Loaded`, which reads the file on first use. Setters alter
 * only memory and mark it changed; `Save` writes the whole object out and clears that mark.
 */
#include "engine/platform/preferences.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <utility>

#include "engine/platform/files.h"

namespace Engine::Preferences {
namespace {

struct Store {
    // The user folder the values came from. It doubles as the mark of being loaded, so `Reload`
    // forces a new read by emptying it.
    Files::Path folder;
    nlohmann::json values;
    bool changed = false;
    bool damaged = false;
    std::optional<Files::Unreadable> unreadable;

    Files::Path file() const { return folder / "preferences.json"; }
};

Store s_Store;

Store& Loaded() {
    if (s_Store.folder == Files::userFolder()) return s_Store;
    // A change of user folder also lands here, dropping unsaved values and all flags of the former
    // one.
    s_Store = {Files::userFolder()};
    Files::RemoveStaleTemporaries(s_Store.file());
    const Files::ReadResult file = Files::Read(s_Store.file());
    if (file.status == Files::ReadResult::Status::Unreadable) {
        std::fprintf(stderr, "cannot read %s: %s; the default settings are used, and it is kept as it is\n",
                     s_Store.file().c_str(), file.error.message().c_str());
        s_Store.unreadable = Files::Unreadable{s_Store.file(), file.error};
    }
    // With exceptions off, malformed or empty text yields a discarded value, which fails
    // `is_object` just as an array at the root does.
    s_Store.values = nlohmann::json::parse(file.bytes, nullptr, false);
    if (s_Store.values.is_object()) return s_Store;
    s_Store.values = nlohmann::json::object();
    if (file.status == Files::ReadResult::Status::Ok) {
        std::fprintf(stderr, "%s is damaged; the default settings are used\n", s_Store.file().c_str());
        // The next save replaces the damaged file.
        s_Store.changed = s_Store.damaged = true;
    }
    return s_Store;
}

nlohmann::json Get(const std::string& key) {
    // An absent key gives null, which fails the type test of each getter.
    return Loaded().values.value(key, nlohmann::json());
}

nlohmann::json& Changing() {
    Loaded().changed = true;
    return s_Store.values;
}

}  // namespace

bool TakeWasDamaged() {
    return std::exchange(Loaded().damaged, false);
}

const std::optional<Files::Unreadable>& unreadable() {
    return Loaded().unreadable;
}

bool HasKey(const std::string& key) {
    return Loaded().values.contains(key);
}

int GetInt(const std::string& key, int fallback) {
    const nlohmann::json value = Get(key);
    // A number stored as 2.0 is no integer and gives the fallback, while `GetFloat` accepts both
    // kinds.
    return value.is_number_integer() ? value.get<int>() : fallback;
}

float GetFloat(const std::string& key, float fallback) {
    const nlohmann::json value = Get(key);
    return value.is_number() ? value.get<float>() : fallback;
}

std::string GetString(const std::string& key, const std::string& fallback) {
    const nlohmann::json value = Get(key);
    return value.is_string() ? value.get<std::string>() : fallback;
}

void SetInt(const std::string& key, int value) {
    Changing()[key] = value;
}

void SetFloat(const std::string& key, float value) {
    Changing()[key] = value;
}

void SetString(const std::string& key, const std::string& value) {
    Changing()[key] = value;
}

void DeleteKey(const std::string& key) {
    Changing().erase(key);
}

void DeleteAll() {
    Changing().clear();
}

void Save() {
    if (!Loaded().changed || s_Store.unreadable) return;
    // Invalid UTF-8 in a string is replaced; the strict handler would throw a type that `TrySave`
    // does not catch.
    Files::Replace(s_Store.file(), s_Store.values.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n");
    // Reached only if the write did not throw, so a failed save is tried again.
    s_Store.changed = false;
}

void TrySave() {
    try {
        Save();
    } catch (const std::system_error& error) {
        std::fprintf(stderr, "cannot save: %s\n", error.what());
    }
}

void Reload() {
    s_Store = {};
}

}  // namespace Engine::Preferences
