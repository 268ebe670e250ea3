#pragma once

#include <type_traits>

namespace magic_item::testing {

// Whether what this maker builds compiles: the maker runs as a template
// argument, where a failed check is no error but a false answer.
template <typename Maker>
concept Compiles = requires { typename std::integral_constant<bool, (Maker{}(), true)>; };

}  // namespace magic_item::testing
