// Feeds arbitrary bytes to a whole session: it must end with status 0 or a
// run-time stop and write nothing but printable text, never crash or hang.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <span>
#include <string_view>

#include "dialogue/main_loop.hpp"
#include "dice/runtime_stop.hpp"

namespace {

class BytesSource final : public magic_item::ByteSource {
 public:
  BytesSource(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::size_t Read(std::span<char> buffer) override {
    // Small reads, so that every rule meets the buffer's edges.
    const std::size_t count = std::min({buffer.size(), size_, std::size_t{7}});
    std::memcpy(buffer.data(), data_, count);
    data_ += count;
    size_ -= count;
    return count;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
};

// Checks every byte as it comes: the program writes printable ASCII and line
// ends only, whatever its input.
class CheckingSink final : public magic_item::ByteSink {
 public:
  void Write(std::string_view bytes) override {
    for (const char byte : bytes) {
      if (byte != '\n' && (byte < ' ' || byte > '~')) std::abort();
    }
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  BytesSource source(data, size);
  CheckingSink sink;
  const int status = magic_item::RunSession(source, sink);
  if (status != 0 && status != magic_item::kNotAWholeNumber) std::abort();
  return 0;
}
