// magic-item-catalog: what every seed prints, and the exact odds of every
// item, from the same tables as the dialogue.
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string_view>
#include <vector>

#include "catalog/catalog.hpp"
#include "dialogue/posix_streams.hpp"
#include "dialogue/sweep.hpp"
#include "dice/runtime_stop.hpp"

namespace {

using magic_item::Output;
namespace catalog = magic_item::catalog;

constexpr int kUsageError = 2;

constexpr std::string_view kUsage =
    "usage: magic-item-catalog list LETTER [FROM [TO]]\n"
    "       magic-item-catalog odds LETTER\n"
    "       magic-item-catalog document\n"
    "       magic-item-catalog --help\n"
    "\n"
    "list      one JSON object per seed from FROM to TO (default -32768 to 32767):\n"
    "          {\"seed\": S, \"letter\": \"L\", \"text\": \"...\"}, the exact text the\n"
    "          program prints as the item for that seed and menu letter\n"
    "odds      one tab-separated line per distinct item over all 65,536 seeds:\n"
    "          count, percent, item, number ranges, first seed; numbers that are\n"
    "          not bonuses fold into \"#\"\n"
    "document  the odds of every category letter and of true random, in Markdown\n"
    "\n"
    "LETTER is a menu letter in either case; q is refused; any other single\n"
    "character means true random, as in the program's menu.\n";

int UsageError(const char* problem, std::string_view argument = "") {
  std::fprintf(stderr, "magic-item-catalog: %s%.*s (see magic-item-catalog --help)\n", problem,
               static_cast<int>(argument.size()), argument.data());
  return kUsageError;
}

struct Range {
  int first = magic_item::kFirstSeed;
  int last = magic_item::kLastSeed;
};

// Runs the command with its output buffered to standard output; a refused
// write ends it with a message and the same code as the program's stop.
template <typename Command>
int WithOutput(Command command) {
  magic_item::FileDescriptorSink sink(STDOUT_FILENO);
  Output out(sink);
  try {
    command(out);
    out.Flush();
    return 0;
  } catch (const magic_item::RuntimeStop& stop) {
    const char* why = stop.code == magic_item::kDiskFull ? "the device is full" : std::strerror(stop.code);
    std::fprintf(stderr, "magic-item-catalog: cannot write the output: %s\n", why);
    return stop.code;
  }
}

int List(const std::vector<std::string_view>& arguments) {
  if (arguments.size() < 2 || arguments.size() > 4) return UsageError("list takes LETTER [FROM [TO]]");
  const std::optional<unsigned char> letter = catalog::ParseLetter(arguments[1]);
  if (!letter) return UsageError("not a menu letter with an item: ", arguments[1]);
  Range range;
  if (arguments.size() >= 3) {
    const std::optional<int> first = catalog::ParseSeed(arguments[2]);
    if (!first) return UsageError("FROM is not a seed from -32768 to 32767: ", arguments[2]);
    range.first = *first;
  }
  if (arguments.size() == 4) {
    const std::optional<int> last = catalog::ParseSeed(arguments[3]);
    if (!last) return UsageError("TO is not a seed from -32768 to 32767: ", arguments[3]);
    range.last = *last;
  }
  if (range.first > range.last) return UsageError("FROM is above TO");
  return WithOutput([&](Output& out) { catalog::WriteList(out, *letter, range.first, range.last); });
}

int Odds(const std::vector<std::string_view>& arguments) {
  if (arguments.size() != 2) return UsageError("odds takes one LETTER");
  const std::optional<unsigned char> letter = catalog::ParseLetter(arguments[1]);
  if (!letter) return UsageError("not a menu letter with an item: ", arguments[1]);
  return WithOutput([&](Output& out) { catalog::WriteOdds(out, catalog::Odds(*letter)); });
}

int Document(const std::vector<std::string_view>& arguments) {
  if (arguments.size() != 1) return UsageError("document takes no arguments");
  return WithOutput([](Output& out) { catalog::WriteOddsDocument(out); });
}

}  // namespace

int main(int argc, char** argv) {
  std::signal(SIGPIPE, SIG_IGN);  // a closed pipe shows as a refused write
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  if (arguments.empty()) return UsageError("no verb given");
  const std::string_view verb = arguments[0];
  if (verb == "--help" || verb == "-h") return WithOutput([](Output& out) { out.Text(kUsage); });
  if (verb == "list") return List(arguments);
  if (verb == "odds") return Odds(arguments);
  if (verb == "document") return Document(arguments);
  return UsageError("unknown verb: ", verb);
}
