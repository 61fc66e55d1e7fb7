#pragma once

#include <span>

#include "framework/save_data/save_data_file.h"

namespace Fwk {

/// Stores several save files as one unit. A journal that holds all their new bytes is written before any of them, and
/// removed after the last, so that a kill or a power cut leaves the records all old, or all new once recovered.
class SaveDataJournal {
public:
    SaveDataJournal(std::string_view dirName, std::string_view name);

    /// Takes the records of the files now, and writes them on `SaveDataWriter`'s thread, after what was posted
    /// before; answers the writer's number of the work. A failure comes to `onFailed` at a later tick. The journal may
    /// then stand, and the files must be saved again this way, with the same files and perhaps more, before any of
    /// them is saved alone.
    uint64_t SaveLater(std::span<SaveDataFile* const> files, Callback<SaveFailure> onFailed) const;
    /// After the files have been loaded: gives them what a journal left behind by a kill holds, and answers those
    /// that took it, which the caller saves together again. A damaged journal is set aside and changes nothing. One
    /// that is there and cannot be read may hold newer bytes of any of them, and holds them all (`SaveDataFile::Hold`).
    std::vector<SaveDataFile*> Recover(std::span<SaveDataFile* const> files);
    /// The journal, when the last `Recover` could not read it.
    const std::optional<Files::Unreadable>& unreadable() const { return m_Unreadable; }
    /// When the files are made anew.
    void Delete() const;

    std::string filepath() const;

private:
    std::string m_filepath;
    std::optional<Files::Unreadable> m_Unreadable;
};

}  // namespace Fwk
