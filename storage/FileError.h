// SPDX-License-Identifier: GPL-3.0-or-later
// A file the game needs could not be created, written or read. The message is ready to show.
#pragma once

#include <stdexcept>
#include <string>

namespace rondelo {

class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace rondelo
