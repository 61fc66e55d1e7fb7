/*
 * Gives the cook its digests, UTF-8 check, file access, child processes and scratch folders.
 * Failures are thrown, except that TryReadFile returns nothing and the scratch folder's destructor
 * ignores them. Run builds on the rest: it passes input and output through files in a TempFolder,
 * which goes away however the call ends.
 */
#include "tools/cook/support.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <openssl/evp.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <fstream>
#include <memory>
#include <sstream>

namespace Cook {

namespace fs = std::filesystem;

Error::Error(const std::string& file, int line, const std::string& message)
    : std::runtime_error(line > 0 ? fmt::format("{}:{}: {}", file, line, message) : file + ": " + message) {}

std::string Hash(std::initializer_list<std::string_view> parts) {
    constexpr size_t KEPT_BYTES = 16;
    const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), EVP_MD_CTX_free);
    EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr);
    for (const std::string_view part : parts) {
        const uint64_t size = part.size();
        // Without the sizes, the parts "ab" and "c" would give the same digest as "a" and "bc".
        EVP_DigestUpdate(context.get(), &size, sizeof size);
        EVP_DigestUpdate(context.get(), part.data(), part.size());
    }
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    EVP_DigestFinal_ex(context.get(), digest.data(), nullptr);
    // Keeps the first 16 bytes of the SHA-256 digest, written as 32 characters.
    return fmt::format("{:02x}", fmt::join(digest.begin(), digest.begin() + KEPT_BYTES, ""));
}

namespace {

/// The length of the UTF-8 character that starts `text`, or 0 if it is not one. Overlong forms and surrogates are not.
size_t CharacterLength(std::string_view text) {
    // `text` must not be empty, as its first byte is read at once.
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    // 0xC0 and 0xC1 could only start overlong forms, and 0xF5 and above only values past U+10FFFF,
    // so none of them is a lead byte.
    const size_t length = lead >= 0xC2 && lead < 0xE0   ? 2
                          : lead >= 0xE0 && lead < 0xF0 ? 3
                          : lead >= 0xF0 && lead < 0xF5 ? 4
                                                        : 0;
    if (length == 0 || text.size() < length) return 0;
    for (size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) return 0;
    }
    // The second byte shows whether a shorter form would do: below 0xA0 after 0xE0 the value is
    // under U+0800, and below 0x90 after 0xF0 it is under U+10000.
    const bool overlong = (lead == 0xE0 && byte(1) < 0xA0) || (lead == 0xF0 && byte(1) < 0x90);
    // 0xED with 0xA0 or more is a surrogate, and 0xF4 with 0x90 or more is past U+10FFFF.
    const bool outside = (lead == 0xED && byte(1) >= 0xA0) || (lead == 0xF4 && byte(1) >= 0x90);
    return overlong || outside ? 0 : length;
}

}  // namespace

void CheckUtf8(const std::string& file, std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const size_t length = CharacterLength(text.substr(i));
        if (length > 0) {
            i += length;
            continue;
        }
        const std::string_view before = text.substr(0, i);
        // Counts bytes from the line's start, beginning at 1: for a bad byte at index 4 after a
        // newline at index 2, the column is 2.
        const size_t column = i - (before.rfind('\n') == std::string_view::npos ? 0 : before.rfind('\n') + 1) + 1;
        throw Error(file, 1 + static_cast<int>(std::ranges::count(before, '\n')),
                    fmt::format("byte {} is not UTF-8 (0x{:02X}); save the file as UTF-8", column,
                                static_cast<unsigned char>(text[i])));
    }
}

std::optional<std::string> TryReadFile(const fs::path& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::string ReadFile(const fs::path& path) {
    std::optional<std::string> bytes = TryReadFile(path);
    if (!bytes) throw std::runtime_error("cannot read " + path.string());
    return std::move(*bytes);
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    static std::atomic<int> s_Counter = 0;
    fs::create_directories(path.parent_path());
    // The process id and counter keep writers of the same path apart. The temporary file lies
    // beside its target, because a rename replaces a file in one step only within a file system.
    const fs::path temporary = fmt::format("{}.{}-{}.tmp", path.string(), getpid(), s_Counter++);
    std::ofstream file(temporary, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Closing writes out what is still buffered, so the check has to come after it to notice a
    // full disk.
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path.string());
    fs::rename(temporary, path);
}

std::string Run(const std::vector<std::string>& arguments, std::string_view input) {
    // With files instead of pipes, the child cannot block on a full pipe while this process waits
    // for it. `arguments` must hold at least the program's name.
    const TempFolder folder;
    const std::string in = folder / "in", out = folder / "out", errors = folder / "errors";
    WriteFile(in, input);

    std::vector<char*> argv;
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(), O_WRONLY | O_CREAT, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errors.c_str(), O_WRONLY | O_CREAT, 0600);
    pid_t child = 0;
    // posix_spawnp returns its error number and does not report it through errno.
    const int failure = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (failure != 0) throw std::system_error(failure, std::generic_category(), "cannot start " + arguments[0]);

    int status = 0;
    // A signal can interrupt the wait, which is then taken up again.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    // The raw status is also not 0 when a signal ended the child.
    if (status != 0) {
        std::string message = ReadFile(errors);
        std::ranges::replace(message, '\n', ' ');
        throw std::runtime_error(arguments[0] + " failed: " + message);
    }
    return ReadFile(out);
}

TempFolder::TempFolder() {
    // mkdtemp overwrites the X's in place, so `pattern` then holds the real name.
    std::string pattern = fs::temp_directory_path() / "kelvaro-cook-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    m_Path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(m_Path, ignored);
}

}  // namespace Cook
