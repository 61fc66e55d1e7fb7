#pragma once

#include <functional>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tools/cook/cache.h"
#include "tools/cook/sources.h"
#include "tools/cook/support.h"
#include "tools/cook/work_queue.h"

namespace Cook {

using Json = nlohmann::json;

/// One address that a job made: a cooked file of some asset class, or an alias of `target`.
struct Output {
    std::string address;
    std::string type;
    std::string file;
    std::string target;
    /// The file's length and CRC-32, by which the game tells that it is whole.
    uint64_t size = 0;
    uint32_t checksum = 0;
};
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Output, address, type, file, target, size, checksum)

/// What the jobs of one run share.
struct Kitchen {
    Sources sources;
    Cache cache;
    std::filesystem::path outputFolder;
    WorkQueue queue = {};
};

/// The cooking of one source. It runs again when anything that it read through this class changes, or the cook does.
/// Paths are relative to the content folder, or absolute for installed files. Every member may be called from any
/// thread.
class Job {
public:
    Job(Kitchen& kitchen, std::string source, std::vector<std::string> files);

    /// The claimed file, or the name of the group.
    const std::string& source() const { return m_Source; }
    /// The claimed files of a group, sorted.
    const std::vector<std::string>& files() const { return m_Files; }

    std::string Read(const std::string& path);
    /// The same, for a text: throws an `Error` at its first line that is not UTF-8.
    std::string ReadText(const std::string& path);
    /// Depends on a file without reading it, and returns its digest: empty if there is no such file.
    std::string Digest(const std::string& path);
    /// Depends on a file, and returns its full path for another program to read.
    std::string Locate(const std::string& path);
    /// The files below a folder of the content, sorted.
    std::vector<std::string> List(std::string folder);

    /// Writes an asset of class `type`. With the extension "cbor" the bytes hold its fields; others go to it as they
    /// are.
    void Emit(const std::string& address, const std::string& type, const std::string& extension,
              std::string_view bytes);
    /// Writes a file that the game looks for by name: `path`, below the output folder, is its address too.
    void EmitFile(const std::string& path, const std::string& type, std::string_view bytes);
    /// Takes a table as a Lua source yields it: an asset's fields, an alias, or a recipe for a converter.
    void EmitAsset(const std::string& address, Json asset);
    void EmitAlias(const std::string& address, const std::string& target);

    /// The result of `make`, from the shared cache if anyone has made it before. `key` must cover everything the result
    /// depends on, starting with a name and a version to raise when the code changes: `{"svg 1", text}`.
    std::string Cached(std::initializer_list<std::string_view> key, const std::function<std::string()>& make);
    /// Runs `work` later, beside the rest. An exception from it fails the job and is reported with `subject`, if any.
    void Spawn(std::string subject, std::function<void()> work);

    Kitchen& kitchen() { return m_Kitchen; }
    const Inputs& inputs() const { return m_Inputs; }
    const std::vector<Output>& outputs() const { return m_Outputs; }
    const std::vector<std::string>& errors() const { return m_Errors; }

private:
    void WriteOutput(const std::string& address, const std::string& type, const std::string& file,
                     std::string_view bytes);
    void AddOutput(Output output);
    void AddError(const Error& error);

    Kitchen& m_Kitchen;
    std::string m_Source;
    std::vector<std::string> m_Files;
    std::mutex m_Mutex;
    Inputs m_Inputs;
    std::vector<Output> m_Outputs;
    std::vector<std::string> m_Errors;
};

std::string ToCbor(const Json& value);
/// The contents of a string or of a byte string.
std::string BytesOf(const Json& value);

}  // namespace Cook
