// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileAccess.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <system_error>

#include "FileError.h"

namespace rondelo {
namespace fs = std::filesystem;

namespace {

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }
    // Closing reports the last write errors of some file systems, so it is checked.
    bool Close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

std::error_code Errno() {
    return {errno, std::generic_category()};
}

[[noreturn]] void FailOpen(const fs::path& path, const std::string& reason) {
    throw FileError("Cannot open file \"" + path.string() + "\". " + reason);
}

[[noreturn]] void FailCreate(const fs::path& path, std::error_code reason) {
    throw FileError("Cannot create file \"" + path.string() + "\". " + reason.message());
}

}  // namespace

[[noreturn]] void FailDelete(const fs::path& path, std::error_code reason) {
    throw FileError("Cannot delete file \"" + path.string() + "\". " + reason.message());
}

namespace {

void RefuseUnlessRegular(const fs::path& path, const struct stat& status) {
    if (S_ISDIR(status.st_mode)) {
        FailOpen(path, std::make_error_code(std::errc::is_a_directory).message());
    }
    if (!S_ISREG(status.st_mode)) FailOpen(path, "Not a regular file");
}

bool IsWriteProtected(const fs::path& path) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    return !ec && fs::exists(status) &&
           (status.permissions() & fs::perms::owner_write) == fs::perms::none;
}

ssize_t ReadRetrying(int fd, char* buffer, std::size_t size) {
    ssize_t got = 0;
    do {
        got = ::read(fd, buffer, size);
    } while (got < 0 && errno == EINTR);
    return got;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

constexpr std::string_view TemporarySuffix = ".tmp";
constexpr std::size_t TemporaryDigits = 16;

// A name nobody else will pick: two running copies, or a name planted by someone else, never
// share it, and the exclusive creation refuses it if they do.
std::uint64_t RandomDraw() {
    static thread_local std::mt19937_64 random{std::random_device{}()};
    return random();
}

// O_EXCL with O_CREAT also refuses a link at the name, dangling or not.
int CreateExclusive(const fs::path& path, fs::path& temporary, const TemporaryNameDraws& draws) {
    constexpr int Attempts = 16;
    for (int i = 0; i < Attempts; ++i) {
        temporary = TemporaryName(path, draws());
        const int fd =
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

// The rename itself is only durable once the folder is flushed. The new file is already in
// place when this runs, so a folder that cannot be flushed does not undo the write.
void FlushFolder(const fs::path& folder) {
    Descriptor dir(
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
}

}  // namespace

std::optional<std::string> ReadFileBytes(const fs::path& path, FileKind kind) {
    // Looked at before it is opened: opening a device can act on it, and a pipe would wait.
    struct stat seen {};
    {
        Descriptor entry(::open(path.c_str(), O_PATH | O_CLOEXEC));
        if (entry.get() < 0 || ::fstat(entry.get(), &seen) != 0) FailOpen(path, Errno().message());
    }
    RefuseUnlessRegular(path, seen);
    Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (file.get() < 0) FailOpen(path, Errno().message());
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) FailOpen(path, Errno().message());
    // Swapped for something else in between: refused like that thing would have been.
    RefuseUnlessRegular(path, status);
    if (status.st_dev != seen.st_dev || status.st_ino != seen.st_ino) {
        FailOpen(path, std::make_error_code(std::errc::resource_unavailable_try_again).message());
    }

    const std::size_t limit = SizeLimit(kind);
    if (static_cast<std::uintmax_t>(status.st_size) > limit) return std::nullopt;
    // Read to the end rather than to the size seen, which a growing file or /proc may not keep;
    // one chunk past the limit is enough to tell.
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(status.st_size));
    char chunk[16 * 1024];
    while (bytes.size() <= limit) {
        const ssize_t got = ReadRetrying(file.get(), chunk, sizeof chunk);
        if (got < 0) FailOpen(path, Errno().message());
        if (got == 0) break;
        bytes.append(chunk, static_cast<std::size_t>(got));
    }
    if (bytes.size() > limit) return std::nullopt;
    return bytes;
}

fs::path TemporaryName(const fs::path& path, std::uint64_t draw) {
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, ".%016llx%s", static_cast<unsigned long long>(draw),
                  TemporarySuffix.data());
    fs::path temporary = path;
    temporary += suffix;
    return temporary;
}

void WriteFileReplacing(const fs::path& path, std::string_view bytes) {
    WriteFileReplacing(path, bytes, RandomDraw);
}

void WriteFileReplacing(const fs::path& path, std::string_view bytes,
                        const TemporaryNameDraws& draws) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        FailCreate(path, std::make_error_code(std::errc::is_a_directory));
    }
    // Write protection is honoured even where the superuser could write anyway.
    if (IsWriteProtected(path) || IsWriteProtected(path.parent_path())) {
        FailCreate(path, std::make_error_code(std::errc::permission_denied));
    }

    fs::path temporary;
    Descriptor out(CreateExclusive(path, temporary, draws));
    if (out.get() < 0) FailCreate(path, Errno());
    const auto fail = [&](std::error_code reason) {
        ::unlink(temporary.c_str());
        FailCreate(path, reason);
    };
    // The replacement keeps the permissions the player gave the old file.
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0 && ::fchmod(out.get(), old.st_mode & 0777) != 0) {
        fail(Errno());
    }
    if (!WriteAll(out.get(), bytes) || ::fsync(out.get()) != 0 || !out.Close()) fail(Errno());
    if (::rename(temporary.c_str(), path.c_str()) != 0) fail(Errno());
    FlushFolder(path.parent_path());
}

// A write-protected entry or folder keeps its files, as it does against a write.
void RemoveFile(const fs::path& path) {
    if (IsWriteProtected(path) || IsWriteProtected(path.parent_path())) {
        FailDelete(path, std::make_error_code(std::errc::permission_denied));
    }
    std::error_code ec;
    fs::remove(path, ec);
    if (ec) FailDelete(path, ec);
}

void CreateFolderFor(const fs::path& path) {
    const fs::path folder = path.parent_path();
    std::error_code ec;
    if (folder.empty() || fs::is_directory(folder, ec)) return;
    fs::path existing = folder;
    while (existing.has_relative_path() && !fs::exists(existing, ec)) {
        existing = existing.parent_path();
    }
    if (IsWriteProtected(existing)) {
        FailCreate(path, std::make_error_code(std::errc::permission_denied));
    }
    if (!fs::create_directories(folder, ec) && ec) FailCreate(path, ec);
}

bool IsTemporaryName(std::string_view name) {
    if (!name.ends_with(TemporarySuffix)) return false;
    name.remove_suffix(TemporarySuffix.size());
    if (name.size() < TemporaryDigits + 2) return false;
    const std::string_view digits = name.substr(name.size() - TemporaryDigits);
    return name[name.size() - TemporaryDigits - 1] == '.' &&
           digits.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

void RemoveStrayTemporaries(const fs::path& folder, fs::file_time_type startedAt) {
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code entryError;
        // Only plain files: our own writes never leave anything else under such a name.
        if (!IsTemporaryName(it->path().filename().native()) ||
            it->symlink_status(entryError).type() != fs::file_type::regular) {
            continue;
        }
        const auto written = fs::last_write_time(it->path(), entryError);
        if (!entryError && written < startedAt) fs::remove(it->path(), entryError);
    }
}

}  // namespace rondelo
