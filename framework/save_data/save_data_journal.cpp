/*
 * Saves several records as one unit: their new bytes all go into one journal file before any
 * record file is touched, and the journal is removed once all are written. `SaveLater` collects
 * copies on the caller's thread and leaves the disk work to the writer; `Recover` takes the
 * records from a journal that an interrupted save left behind. `Recover` belongs after each file's
 * `Load`, which would otherwise read older bytes over the recovered record and lift a `Hold`.
 */
#include "framework/save_data/save_data_journal.h"

#include <cstdio>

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
    // The name is the number from `HashSaveName`, with no space or line break in it, which `Parse`
    // relies on to split a line.
    return std::filesystem::path(file.filepath()).filename();
}

std::optional<std::vector<std::pair<std::string, std::string>>> Parse(std::string_view text) {
    const size_t end = text.find('\n');
    if (end == std::string_view::npos || text.substr(0, end) != Signature(text.substr(end + 1))) return std::nullopt;
    std::vector<std::pair<std::string, std::string>> entries;
    for (std::string_view rest = text.substr(end + 1); !rest.empty();) {
        const size_t line = rest.find('\n'), space = rest.find(' ');
        // Without any space `space` is `npos`, which is greater than `line`, so this also rejects
        // a line with no name.
        if (line == std::string_view::npos || space > line) return std::nullopt;
        // For "123 AAAA\n", `space` is 3 and `line` is 8, which gives the name "123" and 8 - 3 - 1
        // = 4 characters. The line break is put back because `Encode` ends a file's bytes with
        // one.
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

uint64_t SaveDataJournal::SaveLater(std::span<SaveDataFile* const> files, Callback<SaveFailure> onFailed) const {
    struct Entry {
        std::string name, first, second;
        std::function<std::string()> document;
    };
    std::vector<Entry> entries;
    try {
        for (SaveDataFile* file : files) file->SetDamagedFilesAsideFirst();
    } catch (const std::system_error&) {
        // Told as any failure of the unit, and nothing of it is written.
        return SaveDataWriter::instance().Post([error = std::current_exception()] { std::rethrow_exception(error); },
                                               std::move(onFailed));
    }
    for (const SaveDataFile* file : files) {
        // A held file is left out, and the others are still saved as a unit.
        if (!file->isHeld())
            entries.push_back({NameOf(*file), file->filepath(), file->filepath2(), file->TakeDocument()});
    }
    // What the journal holds is newer than any file, and a journal that cannot be read holds every file.
    if (entries.empty()) return SaveDataWriter::instance().Post([] {}, std::move(onFailed));
    const auto work = [journal = filepath(), entries = std::move(entries)] {
        std::vector<std::string> bytes;
        std::string body;
        // Every document is encoded before the first write, so a failure here leaves the disk as
        // it was.
        for (const Entry& entry : entries) {
            bytes.push_back(SaveDataFile::Encode(entry.document()));
            body += fmt::format("{} {}", entry.name, bytes.back());
        }
        // From here on the unit can be completed: if the run stops after the second of three
        // records, the journal still holds all three. That is why it is removed only after the
        // last write.
        Files::Replace(journal, fmt::format("{}\n{}", Signature(body), body));
        for (size_t i = 0; i < entries.size(); ++i) SaveDataFile::Write(entries[i].first, entries[i].second, bytes[i]);
        Files::Remove(journal);
    };
    return SaveDataWriter::instance().Post(work, std::move(onFailed));
}

std::vector<SaveDataFile*> SaveDataJournal::Recover(std::span<SaveDataFile* const> files) {
    SaveDataWriter::instance().Drain();
    Files::RemoveStaleTemporaries(filepath());
    const Files::ReadResult journal = Files::Read(filepath());
    m_Unreadable.reset();
    if (journal.status == Files::ReadResult::Status::Missing) return {};
    if (journal.status == Files::ReadResult::Status::Unreadable) {
        std::fprintf(stderr, "cannot read %s: %s; it is kept as it is, and no record is saved in this run\n",
                     filepath().c_str(), journal.error.message().c_str());
        m_Unreadable = Files::Unreadable{filepath(), journal.error};
        for (SaveDataFile* file : files) file->Hold();
        return {};
    }
    const auto entries = Parse(journal.bytes);
    std::vector<SaveDataFile*> recovered;
    for (const auto& [name, bytes] : entries.value_or(decltype(entries)::value_type{})) {
        const auto file = std::ranges::find(files, name, [](const SaveDataFile* file) { return NameOf(*file); });
        // A name that matches none of `files`, or bytes that are no sound record, is passed over,
        // and the other entries still count.
        if (file != files.end() && (*file)->LoadFrom(bytes)) recovered.push_back(*file);
    }
    std::error_code ignored;
    // A journal that does not parse is kept under another name, and one that gave nothing is
    // removed. After a recovery it stays, since the recovered records are only in memory; the next
    // `SaveLater` that writes a unit replaces and then removes it.
    if (!entries) {
        std::filesystem::rename(filepath(), filepath() + ".damaged", ignored);
    } else if (recovered.empty()) {
        std::filesystem::remove(filepath(), ignored);
    }
    return recovered;
}

void SaveDataJournal::Delete() const {
    // A queued unit would otherwise write its journal after the removal. Unlike
    // `SaveDataFile::Delete`, this lets a `std::system_error` through to the caller.
    SaveDataWriter::instance().Drain();
    Files::Remove(filepath());
}

}  // namespace Fwk
