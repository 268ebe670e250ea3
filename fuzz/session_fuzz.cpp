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
#include <utility>

#include "dialogue/main_loop.hpp"
#include "dialogue/memory_streams.hpp"
#include "dice/runtime_stop.hpp"
#include "session_streams.hpp"

namespace {

struct Session {
  std::string written;
  int status;
};

Session Run(std::string_view input, std::size_t chunk, magic_item::MemorySink::ConstantSegments segments) {
  magic_item::StringSource source(input, chunk);
  magic_item::MemorySink sink(segments);
  const int status = magic_item::RunSession(source, sink);
  return {std::move(sink.written), status};
}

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
  const Session whole = Run(input, size, Segments::kTaken);
  const Session plain = Run(input, 1, Segments::kCopied);
  if (whole.status != plain.status || whole.written != plain.written) std::abort();
  if (whole.status != 0 && whole.status != magic_item::kNotAWholeNumber) std::abort();
  if (!IsPrintable(whole.written)) std::abort();
  return 0;
}
