// Whole-file reads and crash-safe whole-file writes, failing with the texts the player sees.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace rondelo {

// The bytes of the file. Throws FileError "Cannot open file "PATH". REASON".
std::string ReadFileBytes(const std::filesystem::path& path);

// Writes a temporary file beside `path` and renames it into place, so that a failure leaves the
// old file as it was. A file or folder without owner write permission is refused.
// Throws FileError "Cannot create file "PATH". REASON".
void WriteFileReplacing(const std::filesystem::path& path, std::string_view bytes);

}  // namespace rondelo
