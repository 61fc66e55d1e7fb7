#include "engine/platform/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <mutex>
#include <system_error>
#include <utility>

namespace Engine::Files {
namespace {

constexpr char TEMPORARY_EXTENSION[] = ".kelvaro-partial";
/// What earlier builds named a temporary, which files of any program may be called.
constexpr char EARLIER_TEMPORARY_EXTENSION[] = ".tmp";
/// The file that shows that the user folder can be written, a moment before it is removed.
constexpr char PROBE_NAME[] = ".writable";
/// The file whose lock holds the user folder for one game at a time. It stays, empty: removing it would let a start
/// that had just opened it hold a file that the next start no longer finds.
constexpr char LOCK_NAME[] = ".kelvaro-lock";

/// How this process holds the user folder. The lock file is never closed at exit, so that the folder stays held until
/// the last write of the process, and the system frees the lock however the process ends.
struct Holding {
    /// The lock file, open and locked; -1 while none is held.
    int lock = -1;
    /// Another game has taken the folder from under this one, which writes nothing more there.
    bool isShutOut = false;
    /// That the disk cannot lock is said once.
    bool hasToldCannotLock = false;
};

/// The save writer's thread writes in the user folder as well as the game's.
std::mutex s_HoldingMutex;
Holding s_Holding;
Path s_UserFolder;
std::function<bool(Step, const Path&)> s_ShouldFail;
int s_InjectedError = EIO;

class Descriptor {
public:
    Descriptor(const Path& path, int flags) : m_Number(open(path.c_str(), flags | O_CLOEXEC, 0600)) {}
    ~Descriptor() { Close(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool isOpen() const { return m_Number >= 0; }
    bool Sync() const { return fsync(m_Number) == 0; }
    bool Close() { return isOpen() && close(std::exchange(m_Number, -1)) == 0; }

    bool ReadAll(std::string& bytes) const {
        struct stat status{};
        if (fstat(m_Number, &status) == 0 && S_ISREG(status.st_mode)) bytes.reserve(size_t(status.st_size));
        std::array<char, 1 << 16> buffer;
        while (true) {
            const ssize_t count = read(m_Number, buffer.data(), buffer.size());
            if (count == 0) return true;
            if (count < 0 && errno != EINTR) return false;
            if (count > 0) bytes.append(buffer.data(), size_t(count));
        }
    }

    bool WriteAll(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t count = write(m_Number, bytes.data(), bytes.size());
            if (count < 0 && errno != EINTR) return false;
            if (count > 0) bytes.remove_prefix(size_t(count));
        }
        return true;
    }

private:
    int m_Number = -1;
};

bool MayGoAhead(Step step, const Path& path) {
    if (!s_ShouldFail || !s_ShouldFail(step, path)) return true;
    errno = s_InjectedError;
    return false;
}

/// `SetAside`, within a change that has made sure of the folder.
void MoveAside(const Path& path) {
    if (!std::filesystem::exists(path)) return;
    Path aside = path.string() + ".damaged";
    for (int number = 2; std::filesystem::exists(aside); ++number)
        aside = fmt::format("{}.damaged{}", path.string(), number);
    std::filesystem::rename(path, aside);
}

/// Frees the temporary's name of whatever stands there: a file or a link goes, and a folder is set aside. What is
/// removed is the name, never what a link points to.
bool FreeName(const Path& temporary) {
    struct stat status{};
    if (lstat(temporary.c_str(), &status) != 0) return errno == ENOENT;
    if (S_ISDIR(status.st_mode)) {
        MoveAside(temporary);
        return true;
    }
    return unlink(temporary.c_str()) == 0 || errno == ENOENT;
}

/// Makes the temporary afresh, so that its bytes land in a new file of the folder and nowhere else: the open neither
/// follows a link nor takes a file that stands at the name.
bool WriteSynced(const Path& temporary, const Path& path, std::string_view bytes) {
    if (!MayGoAhead(Step::Create, path) || !FreeName(temporary)) return false;
    Descriptor file(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    return file.isOpen() && MayGoAhead(Step::Write, path) && file.WriteAll(bytes) && MayGoAhead(Step::Sync, path) &&
           file.Sync() && file.Close();
}

/// Removes a file, or a link too when `orLink`; a link's removal leaves what it points to alone.
void RemoveIfFile(const Path& path, bool orLink) {
    std::error_code ignored;
    const std::filesystem::file_status status = std::filesystem::symlink_status(path, ignored);
    if (std::filesystem::is_regular_file(status) || (orLink && std::filesystem::is_symlink(status))) {
        std::filesystem::remove(path, ignored);
    }
}

/// Frees a file's place for `Replace`: a folder where the file belongs, or a file where one of its folders below the
/// user folder belongs, would refuse every write, and is set aside.
void ClearPlace(const Path& path) {
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored)) MoveAside(path);
    const Path inside = std::filesystem::absolute(path).lexically_relative(std::filesystem::absolute(userFolder()));
    if (inside.empty() || *inside.begin() == "..") return;
    Path folder = userFolder();
    for (auto part = inside.begin(); std::next(part) != inside.end(); ++part) {
        folder /= *part;
        if (std::filesystem::exists(folder, ignored) && !std::filesystem::is_directory(folder, ignored)) {
            return MoveAside(folder);
        }
    }
}

bool IsSameFile(const struct stat& one, const struct stat& other) {
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

/// Whether the lock file of `folder` is the one that this process holds, by whatever path the folder is named.
bool IsHeld(const Path& folder) {
    struct stat held{}, named{};
    return s_Holding.lock >= 0 && fstat(s_Holding.lock, &held) == 0 &&
           lstat((folder / LOCK_NAME).c_str(), &named) == 0 && IsSameFile(held, named);
}

/// Frees the lock's name of whatever stands there and is no file: a link is removed, never followed, so that nothing
/// outside the folder is made or held; a folder, a socket or a pipe is set aside. Whether the name is free to be made.
bool FreeLockName(const Path& lock, bool& isMissing) {
    struct stat status{};
    isMissing = lstat(lock.c_str(), &status) != 0;
    if (isMissing) return errno == ENOENT;
    if (S_ISREG(status.st_mode)) return true;
    if (S_ISLNK(status.st_mode)) {
        isMissing = unlink(lock.c_str()) == 0 || errno == ENOENT;
        return isMissing;
    }
    try {
        MoveAside(lock);
    } catch (const std::filesystem::filesystem_error& error) {
        errno = error.code().value();
        return false;
    }
    isMissing = true;
    return true;
}

/// Opens the lock file, made if need be; a pipe there does not hold the open up. A file that this process may not
/// write, such as one made immutable, is opened to read, which locks as well. -1, with `errno` set, when neither can
/// be.
int OpenLockFile(const Path& lock) {
    constexpr int FLAGS = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    for (int attempt = 0; attempt < 3; ++attempt) {
        bool isMissing = false;
        if (!FreeLockName(lock, isMissing) || (isMissing && !MayGoAhead(Step::Create, lock))) return -1;
        int file = open(lock.c_str(), O_RDWR | O_CREAT | FLAGS, 0600);
        if (file < 0 && (errno == EACCES || errno == EPERM)) file = open(lock.c_str(), O_RDONLY | FLAGS);
        if (file < 0 && errno != ELOOP && errno != EISDIR && errno != ENXIO) return -1;
        // Something other than a file came to stand at the name in the meantime.
        struct stat status{};
        if (file >= 0 && fstat(file, &status) == 0 && S_ISREG(status.st_mode)) return file;
        if (file >= 0) close(file);
    }
    errno = EEXIST;
    return -1;
}

/// Where the disk itself cannot lock, as a network home without its lock service.
bool CannotLock(int error) {
    return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS;
}

/// Locks `folder` for this process: the open lock file, or -1 where the disk has no room to make it or cannot lock,
/// where the folder is played on unheld, and which is said once for `holding`. Throws `HeldElsewhere` when another
/// process holds it.
int Take(const Path& folder, const Path& named, Holding& holding) {
    const Path lock = folder / LOCK_NAME;
    const int file = OpenLockFile(lock);
    if (file < 0) {
        if (errno == ENOSPC || errno == EDQUOT) return -1;
        throw std::system_error(errno, std::generic_category(),
                                fmt::format("cannot make {} in the user folder {}", LOCK_NAME, named.string()));
    }
    if (MayGoAhead(Step::Lock, lock) && flock(file, LOCK_EX | LOCK_NB) == 0) return file;
    const int reason = errno;
    close(file);
    if (reason == EWOULDBLOCK) throw HeldElsewhere(folder);
    if (!CannotLock(reason)) {
        throw std::system_error(reason, std::generic_category(),
                                fmt::format("cannot lock {} in the user folder {}", LOCK_NAME, named.string()));
    }
    if (!std::exchange(holding.hasToldCannotLock, true)) {
        std::fprintf(stderr,
                     "the user folder %s cannot be held, since its disk cannot lock %s (%s): play one game at a time "
                     "on it\n",
                     named.c_str(), LOCK_NAME, std::strerror(reason));
    }
    return -1;
}

/// Whether `path` lies in the user folder that was set, which a write may change only while this process holds it.
bool IsInUserFolder(const Path& path) {
    if (s_UserFolder.empty()) return false;
    const Path inside = std::filesystem::absolute(path).lexically_relative(s_UserFolder);
    return !inside.empty() && *inside.begin() != "..";
}

/// Makes sure, before something in the user folder is changed, that this process holds it: where the lock file at
/// the folder's name is not the one held (the disk had no room for it or could not lock, or the file went or was
/// replaced), the folder is taken again. A folder that another process has taken by then is never changed again.
void KeepHeld(const Path& path) {
    if (!IsInUserFolder(path)) return;
    const std::lock_guard guard(s_HoldingMutex);
    if (s_Holding.isShutOut) throw HeldElsewhere(s_UserFolder);
    if (IsHeld(s_UserFolder)) return;
    std::error_code ignored;
    std::filesystem::create_directories(s_UserFolder, ignored);
    int lock = -1;
    try {
        lock = Take(s_UserFolder, s_UserFolder, s_Holding);
    } catch (const HeldElsewhere&) {
        s_Holding.isShutOut = true;
        throw;
    }
    if (lock < 0) return;
    if (s_Holding.lock >= 0) close(s_Holding.lock);
    s_Holding.lock = lock;
}

/// `Replace`, within a change that has made sure of the folder.
void WriteInPlace(const Path& path, std::string_view bytes) {
    ClearPlace(path);
    const Path folder = std::filesystem::absolute(path).parent_path();
    std::filesystem::create_directories(folder);
    const Path temporary = TemporaryOf(path);
    if (!WriteSynced(temporary, path, bytes) || !MayGoAhead(Step::Rename, path) ||
        rename(temporary.c_str(), path.c_str()) != 0) {
        const int reason = errno;
        unlink(temporary.c_str());
        throw std::system_error(reason, std::generic_category(), "cannot write " + path.string());
    }
    // Makes the new name last. Some file systems cannot sync a folder, and say so with EINVAL.
    if (!Descriptor(folder, O_RDONLY | O_DIRECTORY).Sync() && errno != EINVAL) {
        throw std::system_error(errno, std::generic_category(), "cannot sync " + folder.string());
    }
}

/// `RemoveStaleTemporaries`, within a change that has made sure of the folder.
void RemoveStale(const Path& path) {
    RemoveIfFile(TemporaryOf(path), true);
    // Any program may name a file so, and a link there is never opened.
    RemoveIfFile(path.string() + EARLIER_TEMPORARY_EXTENSION, false);
}

/// The absolute path of the user folder named so. A path that names no folder yet is resolved as far as it goes, so
/// that no folder is made on the way to one that is there, such as `held/new/..`, before it is held.
Path PlaceOf(const Path& folder) {
    std::error_code error;
    Path place = std::filesystem::is_directory(folder, error)
                     ? std::filesystem::absolute(folder)
                     : std::filesystem::weakly_canonical(std::filesystem::absolute(folder), error);
    if (place.empty()) place = std::filesystem::absolute(folder);
    return place.has_filename() ? place : place.parent_path();
}

/// Throws unless files can be written in the folder; a full disk passes.
void Probe(const Path& probe, const Path& named) {
    // The probe is written as in the new folder, so that no fallback folder is made for it and left behind.
    const Path previous = std::exchange(s_UserFolder, probe.parent_path());
    RemoveStale(probe);
    try {
        WriteInPlace(probe, "yes");
        std::filesystem::remove(probe);
    } catch (const std::system_error& error) {
        const bool isFull = error.code().value() == ENOSPC || error.code().value() == EDQUOT;
        if (!isFull) {
            s_UserFolder = previous;
            throw std::system_error(error.code(), "cannot write to the user folder " + named.string());
        }
    }
}

}  // namespace

Path DefaultUserFolder() {
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && Path(data).is_absolute())
        return Path(data) / "kelvaro";
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw std::runtime_error("no user folder: neither XDG_DATA_HOME nor HOME is set");
    return Path(home) / ".local/share/kelvaro";
}

void SetUserFolder(const Path& folder) {
    const Path place = PlaceOf(folder);
    std::error_code made;
    std::filesystem::create_directories(place, made);
    if (made) throw std::system_error(made, "cannot write to the user folder " + folder.string());
    const std::lock_guard guard(s_HoldingMutex);
    if (IsHeld(place)) return Probe(place / PROBE_NAME, folder);
    Holding holding;
    holding.lock = Take(place, folder, holding);
    try {
        Probe(place / PROBE_NAME, folder);
    } catch (...) {
        if (holding.lock >= 0) close(holding.lock);
        throw;
    }
    if (s_Holding.lock >= 0) close(s_Holding.lock);
    s_Holding = holding;
}

HeldElsewhere::HeldElsewhere(const Path& folder)
    : std::system_error(EBUSY, std::generic_category(), "the user folder is held by another game") {
    std::error_code ignored;
    const Path canonical = std::filesystem::weakly_canonical(folder, ignored);
    m_Message = fmt::format("the game is already playing on the user folder {}",
                            (canonical.empty() ? folder : canonical).string());
}

const Path& userFolder() {
    if (!s_UserFolder.empty()) return s_UserFolder;
    static const TempFolder fallback;
    return fallback.path();
}

ReadResult Read(const Path& path) {
    using enum ReadResult::Status;
    const Descriptor file(path, O_RDONLY);
    const auto failed = [] {
        const int reason = errno;
        return ReadResult{reason == ENOENT || reason == EISDIR || reason == ENOTDIR ? Missing : Unreadable,
                          {},
                          std::error_code(reason, std::generic_category())};
    };
    if (!file.isOpen()) return failed();
    ReadResult result{Ok};
    if (!MayGoAhead(Step::Read, path) || !file.ReadAll(result.bytes)) return failed();
    return result;
}

void Replace(const Path& path, std::string_view bytes) {
    KeepHeld(path);
    WriteInPlace(path, bytes);
}

Path TemporaryOf(const Path& path) {
    return path.string() + TEMPORARY_EXTENSION;
}

void RemoveStaleTemporaries(const Path& path) {
    try {
        KeepHeld(path);
    } catch (const std::system_error&) {
        // What another game's kill left is that game's to sweep, and what a folder that cannot be held leaves stays.
        return;
    }
    RemoveStale(path);
}

void Remove(const Path& path) {
    KeepHeld(path);
    std::filesystem::remove(path);
}

void SetAside(const Path& path) {
    KeepHeld(path);
    MoveAside(path);
}

void InjectFailure(std::function<bool(Step, const Path&)> shouldFail, int error) {
    s_ShouldFail = std::move(shouldFail);
    s_InjectedError = error;
}

TempFolder::TempFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "kelvaro-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), "cannot make " + pattern);
    m_Path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(m_Path, ignored);
}

Path ProgramFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

}  // namespace Engine::Files
