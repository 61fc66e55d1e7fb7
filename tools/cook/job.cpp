/*
 * Does the bookkeeping for the cooking of one source: what it read, what it made and what went
 * wrong. Read goes through Locate and Locate through Digest, so a file becomes an input before its
 * bytes are used. Emit and EmitFile both end in WriteOutput, which writes the file and then lists
 * it. Spawned work shares the job with other threads, so m_Mutex guards the inputs, outputs and
 * errors; the accessors return references without it and belong after that work has ended.
 */
#include "tools/cook/job.h"

#include <fmt/format.h>
#include <zlib.h>

#include "tools/cook/kind.h"

namespace Cook {

Job::Job(Kitchen& kitchen, std::string source, std::vector<std::string> files)
    : m_Kitchen(kitchen), m_Source(std::move(source)), m_Files(std::move(files)) {
    // Claimed files count as inputs even if the cook never reads them.
    for (const std::string& file : m_Files) Digest(file);
}

std::string Job::Read(const std::string& path) {
    return ReadFile(Locate(path));
}

std::string Job::ReadText(const std::string& path) {
    std::string text = Read(path);
    CheckUtf8(path, text);
    return text;
}

std::string Job::Digest(const std::string& path) {
    const std::string digest = m_Kitchen.sources.Digest(path);
    const std::lock_guard lock(m_Mutex);
    return m_Inputs[path] = digest;
}

std::string Job::Locate(const std::string& path) {
    // The path is already recorded with an empty digest when this throws, so the job's inputs
    // differ once the file exists.
    if (Digest(path).empty()) throw std::runtime_error("no such file: " + path);
    return m_Kitchen.sources.Locate(path);
}

std::vector<std::string> Job::List(std::string folder) {
    if (!folder.ends_with('/')) folder += '/';
    Digest(folder);
    return m_Kitchen.sources.List(folder);
}

void Job::Emit(const std::string& address, const std::string& type, const std::string& extension,
               std::string_view bytes) {
    // The added slash lets one search also catch a leading "..": "../x" is tested as "/../x".
    if (address.empty() || ("/" + address).find("/../") != std::string::npos) {
        throw std::runtime_error(fmt::format("\"{}\" cannot be an address", address));
    }
    // The source's name is part of the path, which keeps equal addresses from two sources in
    // separate files.
    const std::filesystem::path path = fmt::format("{}/{}.{}", m_Source, address, extension);
    WriteOutput(address, type, path.lexically_normal(), bytes);
}

void Job::WriteOutput(const std::string& address, const std::string& type, const std::string& file,
                      std::string_view bytes) {
    WriteFile(m_Kitchen.outputFolder / file, bytes);
    const uLong checksum = crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size());
    AddOutput({address, type, file, {}, bytes.size(), static_cast<uint32_t>(checksum)});
}

void Job::EmitFile(const std::string& path, const std::string& type, std::string_view bytes) {
    WriteOutput(path, type, path, bytes);
}

void Job::EmitAsset(const std::string& address, Json asset) {
    // Indexing adds a null "type" where there is none, which then fails the string test.
    if (!asset.is_object() || !asset["type"].is_string()) {
        throw std::runtime_error(fmt::format("\"{}\" is not a table with a type", address));
    }
    const std::string type = asset["type"];
    if (const Converter* converter = FindConverter(type)) {
        // The work runs after this call has returned, so it owns copies of the address and recipe.
        Spawn(address, [=, this, recipe = std::move(asset)] { converter->convert(*this, address, recipe); });
    } else {
        Emit(address, type, "cbor", ToCbor(asset));
    }
}

void Job::EmitAlias(const std::string& address, const std::string& target) {
    AddOutput({address, {}, {}, target});
}

std::string Job::Cached(std::initializer_list<std::string_view> key, const std::function<std::string()>& make) {
    const std::string digest = Hash(key);
    // No lock is held around the lookup, so two threads may both run make for the same key.
    if (std::optional<std::string> found = m_Kitchen.cache.Find(digest)) return std::move(*found);
    std::string made = make();
    m_Kitchen.cache.Store(digest, made);
    return made;
}

void Job::Spawn(std::string subject, std::function<void()> work) {
    m_Kitchen.queue.Add([this, subject = std::move(subject), work = std::move(work)] {
        try {
            work();
        } catch (const Error& error) {
            AddError(error);
        } catch (const std::exception& error) {
            AddError(Error(m_Source, 0, subject.empty() ? error.what() : subject + ": " + error.what()));
        }
    });
}

void Job::AddOutput(Output output) {
    const std::lock_guard lock(m_Mutex);
    m_Outputs.push_back(std::move(output));
}

void Job::AddError(const Error& error) {
    const std::lock_guard lock(m_Mutex);
    m_Errors.emplace_back(error.what());
}

std::string ToCbor(const Json& value) {
    std::string bytes;
    Json::to_cbor(value, bytes);
    return bytes;
}

std::string BytesOf(const Json& value) {
    if (!value.is_binary()) return value.get<std::string>();
    return {value.get_binary().begin(), value.get_binary().end()};
}

}  // namespace Cook
