#pragma once

#include <cstdint>

namespace magic_item {

// The one failure path of the program: it ends with the report
// "Runtime error NNN at XXXX:XXXX." and the code as its exit status.
// Thrown where the failure is found and turned into the report by the session.
struct RuntimeStop {
  int code;
  std::uint32_t location;  // printed as two groups of four hexadecimal digits
};

inline constexpr int kNotAWholeNumber = 106;
inline constexpr int kDiskFull = 101;

// Where a stop was raised; only the form of the location is fixed.
inline constexpr std::uint32_t kSeedLocation = 0x0001'006A;
inline constexpr std::uint32_t kReadLocation = 0x0002'0010;
inline constexpr std::uint32_t kWriteLocation = 0x0002'0040;

}  // namespace magic_item
