/*
 * Holds ways to disturb the lock file of a user folder, each as a name and a function that does it
 * to the folder. Two of them also put something beside the folder, so its parent must be writable.
 */
#include "tests/support/lock_mishaps.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

namespace Testing {
namespace {

namespace fs = std::filesystem;
using Engine::Files::Path;

Path LockOf(const Path& folder) {
    return folder / ".kelvaro-lock";
}

/// A file of the player's own, made with no help of the game's, which would hold the folder before making it.
void Plant(const Path& path) {
    std::ofstream{path};
}

}  // namespace

const LockMishap LOCK_MISHAPS[6] = {
    {"removed", [](const Path& folder) { fs::remove(LockOf(folder)); }},
    {"renamed aside", [](const Path& folder) { fs::rename(LockOf(folder), folder / "lock-aside"); }},
    {"another file in its place",
     [](const Path& folder) {
         fs::remove(LockOf(folder));
         Plant(LockOf(folder));
     }},
    {"a link in its place",
     [](const Path& folder) {
         // The link leads to the very lock file that was there, now outside the folder.
         fs::rename(LockOf(folder), folder.parent_path() / "outside");
         fs::create_symlink(folder.parent_path() / "outside", LockOf(folder));
     }},
    {"a pipe in its place",
     [](const Path& folder) {
         fs::remove(LockOf(folder));
         ASSERT_EQ(mkfifo(LockOf(folder).c_str(), 0600), 0);
     }},
    {"the folder moved away and made again",
     [](const Path& folder) {
         // The old lock goes along with the moved folder, and the new folder has none.
         fs::rename(folder, folder.string() + "-moved");
         fs::create_directory(folder);
     }},
};

}  // namespace Testing
