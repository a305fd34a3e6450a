// SPDX-License-Identifier: GPL-3.0-or-later
// Bounded whole-file reads and crash-safe whole-file writes, failing with the texts the player
// sees.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace rondelo {

// Each kind of file the game reads, with a size far above any real file of its kind. A larger
// file is damaged: reading it would only cost time and memory.
enum class FileKind { Settings, HighScores, SavedGame, LanguageText };

constexpr std::size_t SizeLimit(FileKind kind) {
    switch (kind) {
        case FileKind::Settings:
        case FileKind::HighScores:
            return 64 * 1024;
        case FileKind::SavedGame:
            return 4 * 1024;
        case FileKind::LanguageText:
            return 1024 * 1024;
    }
    return 0;
}

// The bytes of the regular file at `path` (a link to one is followed), or nothing when it holds
// more than SizeLimit(kind) bytes. A pipe, device, socket or folder is refused before it is
// opened. Throws FileError "Cannot open file "PATH". REASON".
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path, FileKind kind);

// Writes a fresh temporary file beside `path` (created exclusively, never through an existing
// entry), flushes it to disk and renames it into place, so that a failure or a power cut leaves
// the old file or the new one whole. A file or folder without owner write permission is refused.
// Throws FileError "Cannot create file "PATH". REASON".
void WriteFileReplacing(const std::filesystem::path& path, std::string_view bytes);

// The same with the temporary names drawn from `draws`, one number per attempt, instead of from
// a random source: tests plant entries at the names a write will try.
using TemporaryNameDraws = std::function<std::uint64_t()>;
void WriteFileReplacing(const std::filesystem::path& path, std::string_view bytes,
                        const TemporaryNameDraws& draws);
// The temporary name beside `path` that the number `draw` gives.
std::filesystem::path TemporaryName(const std::filesystem::path& path, std::uint64_t draw);

// Removes the entry at `path` (a link itself, not what it points to); one that is gone already is
// no error. A file or folder without owner write permission is refused, as by the writes above.
// Throws FileError "Cannot delete file "PATH". REASON" (also for a folder with files in it).
void RemoveFile(const std::filesystem::path& path);
[[noreturn]] void FailDelete(const std::filesystem::path& path, std::error_code reason);

// Creates the missing folders on the way to `path` ahead of writing it, so that a failure names
// its own reason (a read-only disk, a write-protected folder) rather than the folder it leaves
// missing. Throws FileError "Cannot create file "PATH". REASON".
void CreateFolderFor(const std::filesystem::path& path);

// Whether `name` has the form of the temporary files the writes above use.
bool IsTemporaryName(std::string_view name);

// Removes the temporary files of our writes in `folder` that are older than `startedAt`: left
// by a game that was killed or lost power while writing.
void RemoveStrayTemporaries(const std::filesystem::path& folder,
                            std::filesystem::file_time_type startedAt);

}  // namespace rondelo
