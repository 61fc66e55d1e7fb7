#pragma once

#include <cerrno>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>

/// Files of the player. What fails throws a `std::system_error` that names the file, unless a result says otherwise.
namespace Engine::Files {

using Path = std::filesystem::path;

/// `$XDG_DATA_HOME/kelvaro`.
Path DefaultUserFolder();
/// Makes the folder if need be, holds it for this process, and throws unless files can be written there. A full disk
/// passes: what it holds can still be read, and room may be made later. The folder may be one of the player's own:
/// nothing in it is touched but the files that the game writes.
/// One process at a time holds a folder, by whatever path it is named, from this call until it ends or sets another:
/// where another holds it, this throws `HeldElsewhere` having read and written nothing in it, nor made a folder.
/// Where the disk has no room for the lock or cannot lock at all, the game plays on the folder unheld, and holds it
/// as soon as it can: every write in the folder first makes sure that this process holds it.
void SetUserFolder(const Path& folder);

/// Another game holds the user folder: thrown by a start there, and by every write in it once another game has taken
/// the folder from under this one, which then writes nothing more there. Its text is the whole message.
class HeldElsewhere : public std::system_error {
public:
    explicit HeldElsewhere(const Path& folder);
    const char* what() const noexcept override { return m_Message.c_str(); }

private:
    std::string m_Message;
};
/// Where saves and preferences live. A temporary folder until one is set, so that no test touches a real save.
const Path& userFolder();

struct ReadResult {
    /// A folder where the file belongs, or a file where one of its folders belongs, is no file: the file is missing,
    /// and `Replace` moves what stands there aside.
    enum class Status { Ok, Missing, Unreadable };
    Status status = Status::Missing;
    std::string bytes = {};
    /// Why a file that is there could not be read.
    std::error_code error = {};

    explicit operator bool() const { return status == Status::Ok; }
};
ReadResult Read(const Path& path);

/// A file that is there and could not be read, which must not be taken for damaged: it may hold what matters, and
/// read again once its owner has mended its permissions or its disk.
struct Unreadable {
    Path path;
    std::error_code error;
};

/// Writes `TemporaryOf(path)`, syncs it and renames it over `path`, whose folder is made if need be. Like every change
/// in the user folder, it throws `HeldElsewhere` where this process no longer holds the folder and cannot take it back.
/// The temporary is made afresh: whatever stands at its name is removed first (a folder is set aside), and a link there
/// is never written through. Whatever fails, and whenever the power goes, the file is either the old one or the new
/// one.
void Replace(const Path& path, std::string_view bytes);
/// Where `Replace` writes the new bytes of `path` before they take its place: beside it, under a name that no other
/// program gives a file.
Path TemporaryOf(const Path& path);
/// Removes what a kill during `Replace(path)` left beside the file, by the name that this build or an earlier one gave
/// it: at this build's name a link goes too, and what it points to is left alone; at an earlier build's name, which
/// any program may give a file, a link stays. For the owner of a file, before it first reads it, while nothing else
/// writes it.
void RemoveStaleTemporaries(const Path& path);
/// A file that is not there is no error.
void Remove(const Path& path);
/// Keeps what stands at `path` under the name `path.damaged` (or `.damaged2` and on, when that is taken), which frees
/// the place; nothing when nothing stands there.
void SetAside(const Path& path);

/// `Lock` is the lock of the user folder, whose file `Create` makes.
enum class Step { Read, Create, Write, Sync, Rename, Lock };
/// For tests: a step fails with `error`, as on a bad disk (or with ENOSPC a full one), whenever `shouldFail` says so.
/// An empty function ends that.
void InjectFailure(std::function<bool(Step, const Path&)> shouldFail, int error = EIO);

/// A new empty folder that is removed with this object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const Path& path() const { return m_Path; }

private:
    Path m_Path;
};

/// The folder of the running program.
Path ProgramFolder();

}  // namespace Engine::Files
