// magic-item-catalog: what every seed prints, which seeds print an item, and
// the exact odds of every item, from the same tables as the dialogue.
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalog/catalog.hpp"
#include "catalog/rolls.hpp"
#include "dialogue/posix_streams.hpp"
#include "dice/runtime_stop.hpp"
#include "program_notice.hpp"

namespace {

using magic_item::Output;
namespace catalog = magic_item::catalog;

constexpr int kNothingFound = 1;
constexpr int kUsageError = 2;
constexpr int kOutOfMemory = 3;

constexpr std::string_view kUsage =
    "usage: magic-item-catalog list LETTER [SEED | FROM TO]\n"
    "       magic-item-catalog find TEXT [LETTERS]\n"
    "       magic-item-catalog odds LETTER\n"
    "       magic-item-catalog document\n"
    "       magic-item-catalog rolls [--json] LETTER SEED\n"
    "       magic-item-catalog --help | --version\n"
    "\n"
    "list      one JSON object per seed: {\"seed\": S, \"letter\": \"L\", \"text\": \"...\"},\n"
    "          the exact text the program prints as the item for that seed and\n"
    "          menu letter; for SEED alone, from FROM to TO, or every seed from\n"
    "          -32768 to 32767; a true-random letter adds \"category\": \"C\", the\n"
    "          category that its hundred-sided roll picked\n"
    "find      the same lines for every seed whose item holds TEXT, in any case,\n"
    "          over LETTERS in the order given (default: abcdefghijklmnoprst);\n"
    "          status 0 when something was found, 1 when nothing was\n"
    "odds      a header line, then one tab-separated line per distinct item over\n"
    "          all 65,536 seeds: count, percent, item, numbers, first seed; the\n"
    "          numbers that the dice rolled fold into \"#\", bonuses stay apart\n"
    "document  the odds of every category letter and of true random, in Markdown\n"
    "rolls     every roll of the dice behind the item, in the order drawn: its\n"
    "          number, die, value, the table it was read on, the row it fell in\n"
    "          and what that row gives (a number's name and how it was made),\n"
    "          then the item; with --json one JSON object per roll:\n"
    "          {\"n\": N, \"die\": F, \"value\": V, \"table\": \"...\", \"low\": L,\n"
    "          \"high\": H, \"gives\": \"...\"}, low and high null where no row\n"
    "          took the roll; for true random the first roll is the category's\n"
    "\n"
    "Options may stand anywhere among the operands; -- ends them.\n"
    "LETTER is a menu letter in either case; q is refused; any other single\n"
    "character means true random, as in the program's menu. A seed is written as\n"
    "at the program's prompt (42, +3, 0042, $2A, -$1) and only its low 16 bits\n"
    "count: 70000 is 4464.\n";

// The most characters of an argument that an error shows; a longer one is
// cut there and "…" follows.
constexpr std::size_t kShownArgument = 60;

// An argument as an error line shows it: printable ASCII as it stands, every
// other byte and the backslash escaped, so that the line stays one line and
// sends nothing to the terminal but text; cut after kShownArgument
// characters.
std::string Shown(std::string_view argument) {
  std::string shown;
  for (const char character : argument) {
    const auto byte = static_cast<unsigned char>(character);
    char piece[5] = {character, '\0'};
    if (byte == '\\') {
      std::snprintf(piece, sizeof piece, "\\\\");
    } else if (byte < 0x20 || byte >= 0x7F) {
      std::snprintf(piece, sizeof piece, "\\x%02X", byte);
    }
    if (shown.size() + std::strlen(piece) > kShownArgument) return shown + "\u2026";
    shown += piece;
  }
  return shown;
}

int UsageError(const char* problem, std::string_view argument = "") {
  std::fprintf(stderr, "magic-item-catalog: %s%s (see magic-item-catalog --help)\n", problem, Shown(argument).c_str());
  return kUsageError;
}

struct Range {
  int first = magic_item::kFirstSeed;
  int last = magic_item::kLastSeed;
};

// Runs the command with its output buffered to standard output and returns
// the command's status; a refused write ends it with a message and the same
// code as the program's stop.
template <typename Command>
int WithOutput(Command command) {
  magic_item::FileDescriptorSink sink(STDOUT_FILENO);
  // On the heap, as the sweeps' own outputs are: where memory runs short, a
  // large object on the stack meets a limit that nothing can report.
  const auto output = std::make_unique<Output>(sink);
  Output& out = *output;
  try {
    const int status = command(out);
    out.Flush();
    return status;
  } catch (const magic_item::RuntimeStop& stop) {
    std::fprintf(stderr, "magic-item-catalog: cannot write the output: %s\n", magic_item::WriteRefusal(stop.code));
    return stop.code;
  }
}

std::optional<unsigned char> LetterArgument(std::string_view argument) {
  const std::optional<unsigned char> letter = catalog::ParseLetter(argument);
  if (!letter) UsageError("not a menu letter with an item: ", argument);
  return letter;
}

std::optional<catalog::GivenSeed> SeedArgument(const char* name, std::string_view argument) {
  const std::optional<catalog::GivenSeed> seed = catalog::ParseSeed(argument);
  if (!seed) UsageError((std::string(name) + " is not a seed: ").c_str(), argument);
  return seed;
}

int List(const std::vector<std::string_view>& arguments) {
  if (arguments.size() < 2 || arguments.size() > 4) return UsageError("list takes LETTER [SEED | FROM TO]");
  const std::optional<unsigned char> letter = LetterArgument(arguments[1]);
  if (!letter) return kUsageError;
  Range range;
  if (arguments.size() == 3) {
    const std::optional<catalog::GivenSeed> seed = SeedArgument("SEED", arguments[2]);
    if (!seed) return kUsageError;
    range = {seed->counted, seed->counted};
  } else if (arguments.size() == 4) {
    const std::optional<catalog::GivenSeed> first = SeedArgument("FROM", arguments[2]);
    if (!first) return kUsageError;
    const std::optional<catalog::GivenSeed> last = SeedArgument("TO", arguments[3]);
    if (!last) return kUsageError;
    range = {first->counted, last->counted};
    // Named as the seeds that count, since 0 and 65535 give 0 and -1.
    if (range.first > range.last) {
      const std::string counted = std::to_string(range.first) + " to " + std::to_string(range.last);
      return UsageError("FROM is above TO, as the seeds that count: ", counted);
    }
  }
  return WithOutput([&](Output& out) {
    catalog::WriteList(out, *letter, range.first, range.last);
    return 0;
  });
}

int Find(const std::vector<std::string_view>& arguments) {
  if (arguments.size() < 2 || arguments.size() > 3) return UsageError("find takes TEXT [LETTERS]");
  const std::string all_letters = catalog::ItemLetters();
  const std::string_view letters = arguments.size() == 3 ? arguments[2] : all_letters;
  if (letters.empty()) return UsageError("LETTERS is empty");
  for (const char letter : letters) {
    if (!catalog::ParseLetter(std::string_view(&letter, 1))) {
      return UsageError("not a menu letter with an item: ", letters);
    }
  }
  return WithOutput([&](Output& out) {
    return catalog::WriteFound(out, arguments[1], letters) > 0 ? 0 : kNothingFound;
  });
}

int Odds(const std::vector<std::string_view>& arguments) {
  if (arguments.size() != 2) return UsageError("odds takes one LETTER");
  const std::optional<unsigned char> letter = LetterArgument(arguments[1]);
  if (!letter) return kUsageError;
  return WithOutput([&](Output& out) {
    catalog::WriteOdds(out, catalog::Odds(*letter));
    return 0;
  });
}

int Document(const std::vector<std::string_view>& arguments) {
  if (arguments.size() != 1) return UsageError("document takes no arguments");
  return WithOutput([](Output& out) {
    catalog::WriteOddsDocument(out);
    return 0;
  });
}

int Rolls(const std::vector<std::string_view>& arguments, bool json) {
  if (arguments.size() != 3) return UsageError("rolls takes [--json] LETTER SEED");
  const std::optional<unsigned char> letter = LetterArgument(arguments[1]);
  if (!letter) return kUsageError;
  const std::optional<catalog::GivenSeed> seed = SeedArgument("SEED", arguments[2]);
  if (!seed) return kUsageError;
  return WithOutput([&](Output& out) {
    const catalog::RolledItem item = catalog::RollsOf(*letter, seed->counted);
    if (json) {
      catalog::WriteRollLines(out, item, *seed);
    } else {
      catalog::WriteRollTable(out, item, *seed);
    }
    return 0;
  });
}

int WriteText(std::string_view text) {
  return WithOutput([&](Output& out) {
    out.Text(text);
    return 0;
  });
}

// Called where an allocation fails, before anything is thrown: a throw would
// need memory too, and may meet code that cannot let it pass. What was written
// stays written; the message needs no memory.
void EndOutOfMemory() {
  std::fputs("magic-item-catalog: out of memory\n", stderr);
  _exit(kOutOfMemory);
}

// The command line as GNU tools read it: the options wherever they stand
// among the operands, until "--", after which every argument is an operand.
// An argument that begins with a single "-", as a negative seed does, is an
// operand.
struct CommandLine {
  std::vector<std::string_view> operands;
  std::vector<std::string_view> options;
};

CommandLine Split(const std::vector<std::string_view>& arguments) {
  CommandLine line;
  bool options_ended = false;
  for (const std::string_view argument : arguments) {
    if (!options_ended && argument == "--") {
      options_ended = true;
    } else if (!options_ended && argument.starts_with("--")) {
      line.options.push_back(argument);
    } else {
      line.operands.push_back(argument);
    }
  }
  return line;
}

// As GNU programs do, the first --help or --version among the options answers
// whatever else is given.
std::optional<int> Answer(const CommandLine& line) {
  for (const std::string_view option : line.options) {
    if (option == "--help") return WriteText(kUsage);
    if (option == "--version") {
      return WriteText(std::string("magic-item-catalog " MAGIC_ITEM_VERSION "\n") +
                       std::string(magic_item::kCopyrightAndLicence));
    }
  }
  return std::nullopt;
}

int RunVerb(const CommandLine& line) {
  if (const std::optional<int> answered = Answer(line)) return *answered;
  bool json = false;
  for (const std::string_view option : line.options) {
    if (option != "--json") return UsageError("unknown option: ", option);
    json = true;
  }
  const std::vector<std::string_view>& operands = line.operands;
  if (operands.empty()) return UsageError("no verb given");
  const std::string_view verb = operands[0];
  if (json && verb != "rolls") return UsageError("--json is an option of rolls only, not of ", verb);
  if (verb == "list") return List(operands);
  if (verb == "find") return Find(operands);
  if (verb == "odds") return Odds(operands);
  if (verb == "document") return Document(operands);
  if (verb == "rolls") return Rolls(operands, json);
  return UsageError("unknown verb: ", verb);
}

}  // namespace

int main(int argc, char** argv) {
  // SIGPIPE keeps the action it came with: by default a reader that goes away
  // early, as `head` does, ends the catalog quietly, as it ends cat and grep.
  // A file past its size limit shows as a refused write.
  std::signal(SIGXFSZ, SIG_IGN);
  std::set_new_handler(EndOutOfMemory);
  return RunVerb(Split(std::vector<std::string_view>(argv + 1, argv + argc)));
}
