#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback.h"
#include "engine/core/reflect.h"

namespace Engine {

/// Something that is loaded by address. Everyone who loads one address shares one object.
class Asset : public Reflected {
    REFLECT(Asset, Reflected)

public:
    /// Empty for an asset that was written inline or made in code.
    const std::string& address() const { return m_Address; }
    /// The last part of the address.
    std::string_view addressName() const { return std::string_view(m_Address).substr(m_Address.rfind('/') + 1); }

    /// Fills the reflected fields from a document and calls `OnLoaded`.
    virtual void Load(const Value& document, ReadContext& context);

protected:
    /// For a cooked file that is not a document. Throws DataError when it is damaged.
    virtual void LoadBytes(std::string bytes);
    /// False for a file that others open by its path: loading it then only checks that it is there.
    virtual bool NeedsBytes() const { return true; }
    /// May check the fields, and throw DataError.
    virtual void OnLoaded() {}

private:
    friend class AssetStore;
    std::string m_Address;
};

/// An asset of which each load gives the caller a copy of its own.
class DataAsset : public Asset {
    REFLECT(DataAsset, Asset)
};

/// A shipped file as it is: JSON, a script, a page, a table.
class TextAsset : public Asset {
    REFLECT(TextAsset, Asset, FIELDS(text))

public:
    std::string text;

private:
    void LoadBytes(std::string bytes) override { text = std::move(bytes); }
};

/// The cooked content.
namespace Assets {

struct Entry {
    std::string address;
    /// The asset's class.
    std::string type;
    /// Relative to the content folder; aliases share one.
    std::string file;
    /// The authored file, for error messages.
    std::string source;
    /// The cooked file's length and CRC-32, against which every read of it is checked.
    uint64_t size = 0;
    uint32_t checksum = 0;
};

/// Reads the catalog of a content folder. Throws DataError, naming the file, when it is missing or damaged.
void Mount(const std::string& folder);
/// Told once, with a message that names the file, when a cooked file turns out missing, cut short or damaged. The
/// game cannot trust the rest of its content then, so the runtime ends it with that message.
void OnDamage(void (*tell)(const std::string& message));
/// Checks a cooked file that its reader opens by its path in the content folder (a font, a sound bank) against the
/// catalog, reading it whole the first time. Throws DataError, naming it, when it is missing or damaged, after
/// telling `OnDamage`. A path that the catalog lacks is none of the cook's, and left to its reader.
void CheckFile(const std::string& file);
const std::string& folder();
/// Every asset, by address.
std::vector<Entry> Catalog();
const Entry* Find(std::string_view address);
inline bool Exists(std::string_view address) {
    return Find(address) != nullptr;
}
/// Gives an address to an asset made in code, in front of the catalog.
void Provide(std::string address, std::shared_ptr<Asset> asset);

/// Throws DataError, naming the address, when the asset is missing or damaged.
std::shared_ptr<Asset> Require(std::string_view address);
/// Reports a fault and gives null when the asset is missing, damaged or not a `T`.
template <class T = Asset>
std::shared_ptr<T> Load(std::string_view address);
/// Loads in the next tick, never inside the call; not at all when the callback's owner has died by then. An asset
/// that refers to many others takes longer, as `Prefetch` does.
void LoadAsync(std::string address, Callback<std::shared_ptr<Asset>> onLoaded);
/// Reads what the asset at `address` refers to, a share a tick, and then calls `then` in a tick's loads step: in the
/// next tick when there is little to read. Requests end in the order they were made; one whose callback's owner has
/// died ends unread. The share is a count of files and bytes rather than of time, so that a replay loads alike.
void Prefetch(std::string address, Callback<> then);
/// Whether loading the asset would read nothing: it is shared and in memory, provided, or missing.
bool IsInMemory(std::string_view address);

/// Frees the shared assets that nothing refers to any more.
void UnloadUnused();
/// The shared assets that are in memory.
std::vector<std::shared_ptr<Asset>> Loaded();

std::shared_ptr<Asset> LoadChecked(std::string_view address, bool (*fits)(Asset&), const std::type_info& wanted);

template <class T>
std::shared_ptr<T> Load(std::string_view address) {
    const auto fits = [](Asset& asset) { return dynamic_cast<T*>(&asset) != nullptr; };
    return std::static_pointer_cast<T>(LoadChecked(address, fits, typeid(T)));
}

}  // namespace Assets
}  // namespace Engine
