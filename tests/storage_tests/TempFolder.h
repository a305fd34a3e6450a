// SPDX-License-Identifier: GPL-3.0-or-later
// A fresh folder per test, removed afterwards, and byte-exact file helpers.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>

namespace rondelo {

class TempFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string("rondelo-") + info->test_suite_name() + "-" + info->name();
        for (char& c : name) {
            if (c == '/') c = '_';
        }
        dir_ = std::filesystem::temp_directory_path() /
               (name + "-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(dir_);
    }

    void TearDown() override {
        // Tests may leave read-only entries behind; make everything removable first.
        std::error_code ec;
        const auto makeWritable = [&ec](const std::filesystem::path& path) {
            std::filesystem::permissions(path, std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ec);
        };
        makeWritable(dir_);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dir_, ec)) {
            makeWritable(entry.path());
        }
        std::filesystem::remove_all(dir_, ec);
    }

    std::filesystem::path dir_;
};

inline std::string ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteBytes(const std::filesystem::path& path, std::string_view bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// XOR with the file key, written out here so that the expected bytes do not come from the code
// under test.
inline std::string XorA5(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(static_cast<unsigned char>(c) ^ 0xA5);
    return out;
}

}  // namespace rondelo
