#include "FileAccess.h"

#include <cerrno>
#include <fstream>
#include <iterator>
#include <system_error>

#include "FileError.h"

namespace rondelo {
namespace fs = std::filesystem;

namespace {

// The reason of the last failed stream operation; streams report it only through errno.
std::error_code LastError() {
    return errno != 0 ? std::error_code(errno, std::generic_category())
                      : std::make_error_code(std::errc::io_error);
}

[[noreturn]] void FailCreate(const fs::path& path, std::error_code reason) {
    throw FileError("Cannot create file \"" + path.string() + "\". " + reason.message());
}

bool IsWriteProtected(const fs::path& path) {
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    return !ec && fs::exists(status) &&
           (status.permissions() & fs::perms::owner_write) == fs::perms::none;
}

}  // namespace

std::string ReadFileBytes(const fs::path& path) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        throw FileError("Cannot open file \"" + path.string() + "\". " +
                        std::make_error_code(std::errc::is_a_directory).message());
    }
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    std::string bytes;
    if (in) bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in.is_open() || in.bad()) {
        throw FileError("Cannot open file \"" + path.string() + "\". " + LastError().message());
    }
    return bytes;
}

void WriteFileReplacing(const fs::path& path, std::string_view bytes) {
    std::error_code ec;
    if (fs::is_directory(path, ec)) {
        FailCreate(path, std::make_error_code(std::errc::is_a_directory));
    }
    // Write protection is honoured even where the superuser could write anyway.
    if (IsWriteProtected(path) || IsWriteProtected(path.parent_path())) {
        FailCreate(path, std::make_error_code(std::errc::permission_denied));
    }

    fs::path temporary = path;
    temporary += ".tmp";
    errno = 0;
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) FailCreate(path, LastError());
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) {
        const std::error_code reason = LastError();
        fs::remove(temporary, ec);
        FailCreate(path, reason);
    }
    fs::rename(temporary, path, ec);
    if (ec) {
        const std::error_code reason = ec;
        fs::remove(temporary, ec);
        FailCreate(path, reason);
    }
}

}  // namespace rondelo
