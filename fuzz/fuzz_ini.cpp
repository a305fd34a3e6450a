// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file: any text is read with defaults where it makes no sense, and a written key
// reads back as written.
#include "FuzzCheck.h"
#include "IniFile.h"

using namespace rondelo;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    IniFile ini(fuzz::AsText(data, size));
    ini.ReadInteger("SETTINGS", "colors", 5);
    ini.ReadBool("SETTINGS", "next_colors", true);
    ini.ReadBool("SETTINGS", "SOUND", true);
    const std::string language = ini.ReadString("SETTINGS", "language", "English");
    fuzz::Check(language.size() <= IniFile::MaxValueLength, "values are cut to the limit");

    ini.WriteString("SETTINGS", "colors", "7");
    ini.WriteString("SETTINGS", "language", "Polski");
    const IniFile reread(ini.Text());
    fuzz::Check(reread.ReadInteger("SETTINGS", "colors", 5) == 7, "written integer reads back");
    fuzz::Check(reread.ReadString("SETTINGS", "language", "") == "Polski",
                "written text reads back");
    fuzz::Check(reread.Text() == ini.Text(), "a written file reads back line for line");
    return 0;
}
