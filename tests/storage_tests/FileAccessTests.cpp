#include <gtest/gtest.h>

#include "FileAccess.h"
#include "FileError.h"
#include "TempFolder.h"

namespace rondelo {
namespace {

namespace fs = std::filesystem;
using FileAccess = TempFolderTest;

std::string ErrorText(const auto& action) {
    try {
        action();
    } catch (const FileError& error) {
        return error.what();
    }
    return "no error";
}

TEST_F(FileAccess, ReplacesContentAndLeavesNoTemporaryFile) {
    const auto path = dir_ / "f.txt";
    WriteBytes(path, "old content");
    WriteFileReplacing(path, "new");
    EXPECT_EQ(ReadBytes(path), "new");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(FileAccess, WriteOverAFolderIsRefused) {
    const auto path = dir_ / "f.txt";
    fs::create_directory(path);
    EXPECT_EQ(ErrorText([&] { WriteFileReplacing(path, "x"); }),
              "Cannot create file \"" + path.string() + "\". Is a directory");
    EXPECT_TRUE(fs::is_directory(path));
}

TEST_F(FileAccess, WriteProtectedFileIsRefusedAndKept) {
    const auto path = dir_ / "f.txt";
    WriteBytes(path, "old");
    fs::permissions(path, fs::perms::owner_read | fs::perms::group_read);
    EXPECT_EQ(ErrorText([&] { WriteFileReplacing(path, "new"); }),
              "Cannot create file \"" + path.string() + "\". Permission denied");
    EXPECT_EQ(ReadBytes(path), "old");
}

TEST_F(FileAccess, WriteIntoReadOnlyFolderIsRefusedAndKeepsTheOldFile) {
    const auto path = dir_ / "f.txt";
    WriteBytes(path, "old");
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(ErrorText([&] { WriteFileReplacing(path, "new"); }),
              "Cannot create file \"" + path.string() + "\". Permission denied");
    EXPECT_EQ(ReadBytes(path), "old");
}

TEST_F(FileAccess, WriteIntoAMissingFolderIsRefused) {
    const auto path = dir_ / "missing" / "f.txt";
    EXPECT_EQ(ErrorText([&] { WriteFileReplacing(path, "x"); }),
              "Cannot create file \"" + path.string() + "\". No such file or directory");
}

TEST_F(FileAccess, ReadFailuresNameThePathAndReason) {
    const auto missing = dir_ / "missing.txt";
    EXPECT_EQ(ErrorText([&] { ReadFileBytes(missing); }),
              "Cannot open file \"" + missing.string() + "\". No such file or directory");
    EXPECT_EQ(ErrorText([&] { ReadFileBytes(dir_); }),
              "Cannot open file \"" + dir_.string() + "\". Is a directory");
}

}  // namespace
}  // namespace rondelo
