#pragma once

namespace magic_item {

// The character in lower case: only ASCII letters have a case, so "A" to "Z"
// read as "a" to "z" and every other byte as itself.
constexpr char LowerAscii(char character) {
  return character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
}

}  // namespace magic_item
