#pragma once

#include <string>
#include <vector>

namespace Playtest {

/// What `--disk` can make of the disk from the start, as a name in `DISK_TROUBLES`; "" for a sound disk.
extern const std::vector<std::string> DISK_TROUBLES;
/// From now on the disk has that trouble: "full" has no room for bytes, so that files are made and none written;
/// "no-inodes" has no room for a file; "no-locks" cannot lock a file, as a network home without its lock service.
void SetDiskTrouble(const std::string& trouble);

}  // namespace Playtest
