// SPDX-License-Identifier: GPL-3.0-or-later
// Names listed from a folder by an extension, the way the game lists saved games and languages.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace rondelo {

enum class ExtensionRemoval {
    Every,  // every occurrence of the extension, in any case
    Final,  // only the one that ends the name, so the name maps back to its file
};

// Every entry (files, folders and hidden entries alike) whose name ends in `extension` without
// regard to case and holds it as given, with the extension removed as `removal` says.
// Folder order, not sorted. A missing or unreadable folder gives no names.
std::vector<std::string> ListNamesByExtension(const std::filesystem::path& folder,
                                              std::string_view extension, ExtensionRemoval removal);

}  // namespace rondelo
