#pragma once

// Files and reports for finding what is leaked or loaded twice. Files go below the user folder, and a failure to
// write one throws.

#include <filesystem>

#include "framework/core/log.h"
#include "framework/prelude.h"

namespace Fwk {

/// Lists what is loaded: the root objects and the shared assets.
class ResourcesDump : public Component {
    REFLECT(ResourcesDump, Component)

public:
    /// Writes "ResourcesShot/resources_<time>.txt".
    static void SnapshotResources();

    /// These write to the log: the assets of one class, the same with each one's exact class, and the root objects.
    template <std::derived_from<Asset> T>
    static void DumpResources() {
        DumpAssets(typeid(T), &Is<T>, false);
    }
    template <std::derived_from<Asset> T>
    static void DumpResources_Type() {
        DumpAssets(typeid(T), &Is<T>, true);
    }
    static void DumpResources_GameObject();

private:
    template <class T>
    static bool Is(const Asset& asset) {
        return dynamic_cast<const T*>(&asset) != nullptr;
    }
    static void DumpAssets(const std::type_info& type, bool (*accepts)(const Asset&), bool withKind);

    void OnCreate() override { Destroy(gameObject()); }
};

/// Names what has been unloaded between two moments.
class UnloadAssetsChecker {
public:
    void InitializeUnloadAssets();
    /// Logs the report, and returns it.
    std::string DumpUnloadAssets() const;

private:
    std::vector<std::string> m_ObjectNames;
};

namespace MemoryProfileSnap {

/// Writes the memory figures and all that is loaded to "<time>_<fileName>.snap", a text file.
void Capture(const std::string& fileName);

}  // namespace MemoryProfileSnap

namespace SpriteAtlasTexture {

class INameable {
public:
    virtual ~INameable() = default;
    virtual std::string GetName() const = 0;
};

struct AnalyzeData {
    REFLECT_RECORD(FIELDS(TextureName, SpriteNames))

    std::string TextureName;
    std::vector<std::string> SpriteNames;
};

struct Contents {
    REFLECT_RECORD(FIELDS(AnalyzeData))

    std::vector<SpriteAtlasTexture::AnalyzeData> AnalyzeData;
};

/// Maps which sprites of which atlas the UI's images use. It lasts only for the tick in which it is made.
class Snapshot : public Component {
    REFLECT(Snapshot, Component)

public:
    void Initialize(std::unique_ptr<INameable> nameable) { m_Nameable = std::move(nameable); }
    /// `Contents` as JSON.
    static std::string Take();
    /// Both need `Initialize`, whose name the file takes.
    void Write(const std::string& contents) const;
    void Log(const std::string& contents) const { Fwk::Log::Info(m_Nameable->GetName() + "\n" + contents); }
    static std::filesystem::path DirectoryPath();

private:
    void OnCreate() override { Destroy(gameObject()); }

    std::unique_ptr<INameable> m_Nameable;
};

}  // namespace SpriteAtlasTexture

class CaptureScreenshot : public Component {
    REFLECT(CaptureScreenshot, Component, FIELDS(m_Directory))

public:
    /// Saves "<fileName>.png" at the end of this tick.
    void Take(const std::string& fileName) { StartTask(Save(fileName)); }

private:
    Task Save(std::string fileName);

    std::string m_Directory = "Screenshot";
};

}  // namespace Fwk
