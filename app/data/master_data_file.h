#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

/// The cache of downloaded table files, in the player's folder. The folder and its files are named by hashes, so
/// names that differ in case are different files.
namespace App::Data::MasterDataFile {

std::filesystem::path directoryPath();
std::filesystem::path filepath(std::string_view filename);

/// The file ends in a checksum of `bytes`, which finds a file that the disk has damaged.
void Save(std::string_view filename, std::string_view bytes);
/// Nothing when the file is missing or unreadable. Throws DataError when it is damaged.
std::optional<std::string> Load(std::string_view filename);
void Delete(std::string_view filename);
void DeleteDirectory();

}  // namespace App::Data::MasterDataFile
