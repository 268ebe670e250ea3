// Feeds arbitrary bytes to a whole session, twice: read whole, with long
// constant texts written from where they stand, so that the turn read in one
// step and the gathered write run; and read a byte at a time with every text
// copied, which takes the plain rule for each. Both must write the same bytes and end with the same
// status, 0 or a run-time stop, and write nothing but printable text; never
// crash or hang.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "dice/runtime_stop.hpp"
#include "session_streams.hpp"

namespace {

bool IsPrintable(std::string_view text) {
  for (const char byte : text) {
    if (byte != '\n' && (byte < ' ' || byte > '~')) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using Segments = magic_item::MemorySink::ConstantSegments;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const magic_item::SessionResult whole = magic_item::RunInMemory(input, size, Segments::kTaken);
  const magic_item::SessionResult plain = magic_item::RunInMemory(input, 1, Segments::kCopied);
  if (whole.status != plain.status || whole.output != plain.output) std::abort();
  if (whole.status != 0 && whole.status != magic_item::kNotAWholeNumber) std::abort();
  if (!IsPrintable(whole.output)) std::abort();
  return 0;
}
