#pragma once

#include "engine/platform/files.h"
#include "framework/prelude.h"
#include "framework/save_data/save_failure.h"

namespace Fwk {

/// What any stored record can do, whatever keeps its bytes.
class SaveDataInterface {
public:
    virtual ~SaveDataInterface() = default;

    virtual void Save() = 0;
    virtual void Load() = 0;
    virtual void Delete() = 0;
    /// False only when the last `Load` had to take the backup.
    virtual bool IsLoadSucess() const = 0;
};

/// The cipher of save files: UTF-16LE, AES-128-CBC, Base64. Key and IV ship with the game, and so protect nothing.
namespace SaveDataEncryption {

/// The build settings `KELVARO_SAVE_KEY` and `KELVARO_SAVE_IV`.
std::string_view AesKey();
std::string_view AesIV();
std::string Encrypt(std::string_view text);
/// Throws DataError.
std::string Decrypt(std::string_view text);

}  // namespace SaveDataEncryption

/// The number that names a record's file.
int32_t HashSaveName(std::string_view name);

/// Stores one record in a primary and a backup file under the user folder. No failure loses what a file holds.
class SaveDataFile : public SaveDataInterface {
public:
    SaveDataFile(std::string_view dirName, std::string_view recordName);

    /// Leaves a file alone that holds the same bytes already. A failure raises `onSaveFailed`. What was saved later
    /// is on the disk first.
    void Save() override;
    /// `Save`, but with the encryption and the disk work on `SaveDataWriter`'s thread: the record is taken now, and
    /// `onSaveFailed` comes at a later tick. Whatever next reads or replaces the files waits for it.
    void SaveLater();
    /// From the primary file, whose backup is renewed if it differs; else from the backup. When both fail, damaged
    /// files are set aside and the record is saved. A file that is there and cannot be read is not damaged: the
    /// record is held.
    void Load() override;
    /// Removes both files, unless the record is held.
    void Delete() override;
    bool IsLoadSucess() const override { return m_IsLoadSucess; }
    /// True, once, after a load found files and could decode none of them.
    bool TakeWasLost() { return std::exchange(m_WasLost, false); }
    /// The files that the last `Load` found and could not read.
    const std::vector<Files::Unreadable>& unreadableFiles() const { return m_Unreadable; }
    /// Whether the record is held as it was read, for the run: while one of its files cannot be read, or since
    /// `Hold`. Nothing then writes, removes or sets aside its files, so that what they hold is kept; what changes
    /// stays in memory.
    bool isHeld() const { return m_IsHeld; }
    /// Holds the record until the next `Load`: for a journal that cannot be read, which may hold newer bytes of it.
    void Hold() { m_IsHeld = true; }
    /// Takes the record from the bytes of a file instead; false, changing nothing, when they are no sound record.
    bool LoadFrom(const std::string& bytes);

    /// What `Save` writes.
    std::string Bytes() const { return Encode(WriteDocument()); }
    /// A copy of the record as it is now, which makes the document that `Bytes` encrypts when called, on any thread.
    std::function<std::string()> TakeDocument() const { return CopyDocument(); }
    /// The bytes of a file that holds `document`. Safe on any thread.
    static std::string Encode(std::string_view document);
    /// Replaces both files with `bytes`, each whole or not at all; throws `std::system_error`.
    void Write(const std::string& bytes);
    /// `Write`, for the files of `first` and `second`, on any thread.
    static void Write(const std::string& first, const std::string& second, const std::string& bytes);
    /// Before the files are written on another thread: sets aside the damaged files that the last `Load` found, once
    /// the writer is done. Throws `std::system_error`, and then sets them aside at the next call.
    void SetDamagedFilesAsideFirst();

    std::string filepath() const;
    std::string filepath2() const;

    Callback<SaveFailure> onSaveFailed;

private:
    virtual std::string WriteDocument() const = 0;
    virtual std::function<std::string()> CopyDocument() const = 0;
    /// Throws DataError, and then changes nothing.
    virtual void ReadDocument(const Value& document) = 0;

    enum class Found { Sound, Missing, Damaged, Unreadable };
    Found Read(const Files::ReadResult& file);
    /// Tells of the files that are there and could not be read, and holds the record while there are any.
    void NoteUnreadable(std::initializer_list<std::pair<std::string, const Files::ReadResult&>> files);
    void SetDamagedFilesAside();

    std::string m_filepath;
    std::string m_filepath2;
    bool m_IsLoadSucess = true;
    bool m_WasLost = false;
    std::vector<Files::Unreadable> m_Unreadable;
    bool m_IsHeld = false;
    /// The files are unreadable, and must not be overwritten before they have been moved.
    bool m_MustSetAside = false;
};

/// The file of a reflected record. A record with a `Normalize()` gets that call after each read.
template <class Record>
class SaveDataFileOf final : public SaveDataFile {
public:
    using SaveDataFile::SaveDataFile;

    Record record;

private:
    std::string WriteDocument() const override { return ToJson(record, true); }
    std::function<std::string()> CopyDocument() const override {
        return [copy = record] { return ToJson(copy, true); };
    }
    void ReadDocument(const Value& document) override {
        Record candidate = record;
        Overlay(candidate, document);
        if constexpr (requires { candidate.Normalize(); }) candidate.Normalize();
        record = std::move(candidate);
    }
};

}  // namespace Fwk
