// SPDX-License-Identifier: GPL-3.0-or-later
// Scrambled files: any bytes give lines without breaks, and those lines survive a write.
#include "FuzzCheck.h"
#include "ScrambledFile.h"

using namespace rondelo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const LineList lines = ScrambledBytesToLines(fuzz::AsText(data, size));
    for (const std::string& line : lines) {
        fuzz::Check(line.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos,
                    "a line holds no break and no NUL");
    }
    fuzz::Check(ScrambledBytesToLines(ScrambledBytes(lines)) == lines, "lines survive a write");
    return 0;
}
