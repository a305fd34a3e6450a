// SPDX-License-Identifier: GPL-3.0-or-later
#include "FolderListing.h"

#include "TextLines.h"

namespace rondelo {

namespace {

// Copies `text` one byte at a time and skips every case-insensitive match of `part` without
// copying it. For example, "a.SAV.sav" with ".sav" gives "a".
std::string RemoveAllNoCase(std::string_view text, std::string_view part) {
    std::string result;
    while (!text.empty()) {
        if (EqualsNoCase(text.substr(0, part.size()), part)) {
            text.remove_prefix(part.size());
        } else {
            result += text.front();
            text.remove_prefix(1);
        }
    }
    return result;
}

}  // namespace

std::vector<std::string> ListNamesByExtension(const std::filesystem::path& folder,
                                              std::string_view extension,
                                              ExtensionRemoval removal) {
    std::vector<std::string> names;
    std::error_code ec;
    // A missing or unreadable folder sets `ec` at construction, so the loop never runs. An error
    // while stepping ends the listing and keeps the names found so far.
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const bool endsWithExtension =
            name.size() >= extension.size() &&
            EqualsNoCase(std::string_view(name).substr(name.size() - extension.size()), extension);
        // The second test is case-sensitive. With ".sav", "A.SAV" is skipped, while "b.sav.SAV" is
        // kept because it holds ".sav" as given.
        if (endsWithExtension && name.find(extension) != std::string::npos) {
            // Final cuts the last extension.size() bytes, whatever their case.
            names.push_back(removal == ExtensionRemoval::Every
                                ? RemoveAllNoCase(name, extension)
                                : name.substr(0, name.size() - extension.size()));
        }
    }
    return names;
}

}  // namespace rondelo
