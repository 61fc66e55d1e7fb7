#include "framework/save_data/save_data_journal.h"

#include "engine/core/crypto.h"
#include "engine/core/encoding.h"
#include "framework/save_data/save_data_writer.h"

namespace Fwk {
namespace {

/// A journal is a signature line and then a line per file: its name, a space, and its bytes. The signature finds a
/// journal that the disk or a hand has damaged, which must not overwrite sound files.
std::string Signature(std::string_view body) {
    return EncodeHex(HmacSha1(SaveDataEncryption::AesKey(), body));
}

std::string NameOf(const SaveDataFile& file) {
    return std::filesystem::path(file.filepath()).filename();
}

std::optional<std::vector<std::pair<std::string, std::string>>> Parse(std::string_view text) {
    const size_t end = text.find('\n');
    if (end == std::string_view::npos || text.substr(0, end) != Signature(text.substr(end + 1))) return std::nullopt;
    std::vector<std::pair<std::string, std::string>> entries;
    for (std::string_view rest = text.substr(end + 1); !rest.empty();) {
        const size_t line = rest.find('\n'), space = rest.find(' ');
        if (line == std::string_view::npos || space > line) return std::nullopt;
        entries.emplace_back(rest.substr(0, space), fmt::format("{}\n", rest.substr(space + 1, line - space - 1)));
        rest.remove_prefix(line + 1);
    }
    return entries;
}

}  // namespace

SaveDataJournal::SaveDataJournal(std::string_view dirName, std::string_view name)
    : m_filepath(fmt::format("{}/{}", dirName, HashSaveName(name))) {}

std::string SaveDataJournal::filepath() const {
    return Files::userFolder() / m_filepath;
}

void SaveDataJournal::Save(std::span<SaveDataFile* const> files) const {
    SaveDataWriter::instance().Drain();
    std::vector<std::string> bytes;
    std::string body;
    for (const SaveDataFile* file : files) {
        bytes.push_back(file->Bytes());
        body += fmt::format("{} {}", NameOf(*file), bytes.back());
    }
    Files::Replace(filepath(), fmt::format("{}\n{}", Signature(body), body));
    for (size_t i = 0; i < files.size(); ++i) files[i]->Write(bytes[i]);
    Files::Remove(filepath());
}

std::vector<SaveDataFile*> SaveDataJournal::Recover(std::span<SaveDataFile* const> files) const {
    SaveDataWriter::instance().Drain();
    const Files::ReadResult journal = Files::Read(filepath());
    if (journal.status == Files::ReadResult::Status::Missing) return {};
    const auto entries = Parse(journal.bytes);
    std::vector<SaveDataFile*> recovered;
    for (const auto& [name, bytes] : entries.value_or(decltype(entries)::value_type{})) {
        const auto file = std::ranges::find(files, name, [](const SaveDataFile* file) { return NameOf(*file); });
        if (file != files.end() && (*file)->LoadFrom(bytes)) recovered.push_back(*file);
    }
    std::error_code ignored;
    if (!entries) {
        std::filesystem::rename(filepath(), filepath() + ".damaged", ignored);
    } else if (recovered.empty()) {
        std::filesystem::remove(filepath(), ignored);
    }
    return recovered;
}

void SaveDataJournal::Delete() const {
    SaveDataWriter::instance().Drain();
    Files::Remove(filepath());
}

}  // namespace Fwk
