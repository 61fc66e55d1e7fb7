/*
 * Keeps one record in two encrypted files with the same bytes, so that either can stand in for the
 * other. A save turns the record into JSON, encodes it and replaces the files whose bytes differ;
 * `Load` goes the other way through `Read` and decides which file counts. `SaveLater` leaves the
 * work to the writer's thread, so the methods that touch the files on the caller's thread drain
 * that writer first. `Load` also sets `m_IsHeld`, which stops writing, and `m_MustSetAside`, which
 * demands that damaged files are moved before they are overwritten.
 */
#include "framework/save_data/save_data_file.h"

#include <cstdio>

#include "engine/core/crypto.h"
#include "engine/core/encoding.h"
#include "framework/save_data/save_data_writer.h"

namespace Fwk {
namespace {

void ReplaceIfDifferent(const std::string& path, const std::string& bytes) {
    const Files::ReadResult old = Files::Read(path);
    if (!old || old.bytes != bytes) Files::Replace(path, bytes);
}

/// Whether `copy` is `original` with a damaged cipher block, which may still parse: noise fits inside any quoted name.
/// A change that was saved alters every later block, so copies that differ and end alike are one document, and the
/// noise is in the one that takes more bytes as UTF-8.
bool IsGarbledCopy(std::string_view copy, std::string_view original) {
    constexpr size_t ENDING = 16;
    if (copy == original || copy.size() != original.size() || copy.size() < ENDING) return false;
    if (!copy.ends_with(original.substr(original.size() - ENDING))) return false;
    try {
        // A block of 16 bytes holds 8 UTF-16 units. As ASCII text they take 8 bytes of UTF-8,
        // while as noise most take 3 each, about 24 in all, so the longer text is the garbled one.
        return SaveDataEncryption::Decrypt(copy).size() > SaveDataEncryption::Decrypt(original).size();
    } catch (const DataError&) {
        // Left to `Read`, which finds a primary file that cannot be decrypted damaged by itself.
        return false;
    }
}

}  // namespace

// `sizeof` counts the terminating null of the literal: 17 means the 16 bytes that AES-128 needs
// for its key and CBC for its IV.
static_assert(sizeof KELVARO_SAVE_KEY == 17 && sizeof KELVARO_SAVE_IV == 17, "the save key and IV have 16 characters");

std::string_view SaveDataEncryption::AesKey() {
    return KELVARO_SAVE_KEY;
}
std::string_view SaveDataEncryption::AesIV() {
    return KELVARO_SAVE_IV;
}

std::string SaveDataEncryption::Encrypt(std::string_view text) {
    return EncodeBase64(EncryptAes(EncodeUtf16Bytes(text), AesKey(), AesIV()).value());
}

std::string SaveDataEncryption::Decrypt(std::string_view text) {
    std::optional<std::string> bytes = DecodeBase64(text);
    // Each step runs only if the one before it gave a result, so a failure in any of the three
    // ends in the same error.
    if (bytes) bytes = DecryptAes(*bytes, AesKey(), AesIV());
    if (bytes) bytes = DecodeUtf16Bytes(*bytes);
    if (!bytes) throw DataError("the save file cannot be decrypted");
    return std::move(*bytes);
}

// Stored files are found by this number, so a change to the arithmetic would orphan them. Units go
// to the two lanes in turn, up to the first null: for "ab", lane 0 becomes 5381 * 33 ^ 97 = 177604
// and lane 1 becomes 5381 * 33 ^ 98 = 177607. The sum wraps at 32 bits and may come out negative.
int32_t HashSaveName(std::string_view name) {
    std::array<uint32_t, 2> lanes{5381, 5381};
    const std::u16string units = ToUtf16(name);
    for (size_t i = 0; i < units.size() && units[i] != 0; ++i) lanes[i % 2] = lanes[i % 2] * 33 ^ units[i];
    return static_cast<int32_t>(lanes[0] + lanes[1] * 1566083941u);
}

SaveDataFile::SaveDataFile(std::string_view dirName, std::string_view recordName)
    : m_filepath(fmt::format("{}/{}", dirName, HashSaveName(recordName))),
      m_filepath2(fmt::format("{}/{}", dirName, HashSaveName(fmt::format("{}_2", recordName)))) {}

std::string SaveDataFile::filepath() const {
    return Files::userFolder() / m_filepath;
}
std::string SaveDataFile::filepath2() const {
    return Files::userFolder() / m_filepath2;
}

std::string SaveDataFile::Encode(std::string_view document) {
    return SaveDataEncryption::Encrypt(document) + '\n';
}

void SaveDataFile::SetDamagedFilesAsideFirst() {
    if (!m_MustSetAside) return;
    SaveDataWriter::instance().Drain();
    SetDamagedFilesAside();
}

void SaveDataFile::Write(const std::string& bytes) {
    // A save still queued holds an older record, and would otherwise land on top of this one.
    SaveDataWriter::instance().Drain();
    if (m_MustSetAside) SetDamagedFilesAside();
    Write(filepath(), filepath2(), bytes);
}

// Does not drain, as `SaveLater` runs it on the very thread that a drain waits for. The files are
// replaced in turn, so a failure at the first leaves the second with its old document.
void SaveDataFile::Write(const std::string& first, const std::string& second, const std::string& bytes) {
    ReplaceIfDifferent(first, bytes);
    ReplaceIfDifferent(second, bytes);
}

void SaveDataFile::SaveLater() {
    if (m_IsHeld) return;
    // Damaged files are moved aside first, which `Save` does in order.
    if (m_MustSetAside) return Save();
    // The job holds a copy of the record and both paths, not `this`, so later changes to the
    // record do not reach the writer's thread.
    SaveDataWriter::instance().Post([document = TakeDocument(), first = filepath(),
                                     second = filepath2()] { Write(first, second, Encode(document())); },
                                    onSaveFailed);
}

void SaveDataFile::Save() {
    if (m_IsHeld) return;
    try {
        Write(Bytes());
    } catch (const std::system_error& error) {
        std::fprintf(stderr, "cannot save: %s\n", error.what());
        onSaveFailed(SaveFailureOf(error));
    }
}

void SaveDataFile::SetDamagedFilesAside() {
    Files::SetAside(filepath());
    Files::SetAside(filepath2());
    // Cleared only after both moves, so that one that throws is tried again before the next write.
    m_MustSetAside = false;
}

SaveDataFile::Found SaveDataFile::Read(const Files::ReadResult& file) {
    if (file.status == Files::ReadResult::Status::Missing) return Found::Missing;
    if (file.status == Files::ReadResult::Status::Unreadable) return Found::Unreadable;
    try {
        const Value document = Value::ParseJson(SaveDataEncryption::Decrypt(file.bytes));
        if (!document.IsObject()) return Found::Damaged;
        ReadDocument(document);
        return Found::Sound;
    } catch (const DataError&) {
        return Found::Damaged;
    }
}

void SaveDataFile::Load() {
    SaveDataWriter::instance().Drain();
    m_IsLoadSucess = true;
    m_MustSetAside = false;
    for (const std::string& path : {filepath(), filepath2()}) Files::RemoveStaleTemporaries(path);
    const Files::ReadResult first = Files::Read(filepath()), second = Files::Read(filepath2());
    NoteUnreadable({{filepath(), first}, {filepath2(), second}});
    const Found primary = IsGarbledCopy(first.bytes, second.bytes) ? Found::Damaged : Read(first);
    if (primary == Found::Sound) {
        // If the backup is unreadable, the record is held by now and `Save` returns without
        // writing.
        if (second.bytes != first.bytes) Save();
        return;
    }
    const Found backup = Read(second);
    if (backup == Found::Sound) {
        // A primary file that cannot be read was not restored: it stays, and may be the newer.
        m_IsLoadSucess = primary == Found::Unreadable;
        return;
    }
    if (m_IsHeld) return;
    // Two missing files are a first start: nothing is lost, and the record is saved as it stands.
    // One damaged file is enough to count as a loss, and `|=` keeps an earlier loss until
    // `TakeWasLost` collects it.
    m_MustSetAside = primary == Found::Damaged || backup == Found::Damaged;
    m_WasLost |= m_MustSetAside;
    Save();
}

// Changes the record in memory only; the files keep their old bytes until the next save.
bool SaveDataFile::LoadFrom(const std::string& bytes) {
    return Read(Files::ReadResult{Files::ReadResult::Status::Ok, bytes}) == Found::Sound;
}

void SaveDataFile::NoteUnreadable(std::initializer_list<std::pair<std::string, const Files::ReadResult&>> files) {
    m_Unreadable.clear();
    for (const auto& [path, file] : files) {
        if (file.status != Files::ReadResult::Status::Unreadable) continue;
        std::fprintf(stderr, "cannot read %s: %s; it is kept as it is, and its record is not saved in this run\n",
                     path.c_str(), file.error.message().c_str());
        m_Unreadable.push_back({path, file.error});
    }
    m_IsHeld = !m_Unreadable.empty();
}

void SaveDataFile::Delete() {
    if (m_IsHeld) return;
    // A queued save would otherwise bring the files back after their removal.
    SaveDataWriter::instance().Drain();
    try {
        Files::Remove(filepath());
        Files::Remove(filepath2());
    } catch (const std::system_error& error) {
        onSaveFailed(SaveFailureOf(error));
    }
}

}  // namespace Fwk
