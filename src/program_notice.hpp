#pragma once

#include <cstring>
#include <string_view>

#include "dice/runtime_stop.hpp"

namespace magic_item {

// What --version prints after the program's name and version, for both
// programs: the copyright and the licence, as LICENSE states them.
inline constexpr std::string_view kCopyrightAndLicence =
    "Copyright (C) 2026 Seed 1cf2c617 maintainers\n"
    "License Expat (MIT): <https://spdx.org/licenses/MIT.html>.\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

// Why a write that stopped with this code was refused, for the line that a
// program writes on standard error: the full device's stop, or the errno.
inline const char* WriteRefusal(int stop_code) {
  return stop_code == kDiskFull ? "the device is full" : std::strerror(stop_code);
}

}  // namespace magic_item
