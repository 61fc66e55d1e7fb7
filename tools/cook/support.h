#pragma once

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Cook {

/// A mistake in a source, reported as `file:line: message`. Line 0 stands for the whole file.
/// Any other exception that leaves a job is reported under the name of the job's source.
class Error : public std::runtime_error {
public:
    Error(const std::string& file, int line, const std::string& message);
};

/// A hexadecimal digest of the parts, which also covers where each part ends.
std::string Hash(std::initializer_list<std::string_view> parts);

/// Throws an `Error` at the line of the first byte of `text` that is not part of a UTF-8 character.
void CheckUtf8(const std::string& file, std::string_view text);

std::optional<std::string> TryReadFile(const std::filesystem::path& path);
std::string ReadFile(const std::filesystem::path& path);
/// Makes the folder if need be. A reader sees the old file or the new one, never a part.
void WriteFile(const std::filesystem::path& path, std::string_view bytes);

/// Runs a program found on the PATH, without a shell, and returns its standard output.
/// Throws, with what it wrote to standard error, unless it exits with 0.
std::string Run(const std::vector<std::string>& arguments, std::string_view input = {});

/// A scratch folder that is removed with this object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    std::string operator/(std::string_view name) const { return m_Path / name; }

private:
    std::filesystem::path m_Path;
};

}  // namespace Cook
