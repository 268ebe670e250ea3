#include "dialogue/main_loop.hpp"

#include <array>
#include <cstdio>
#include <optional>
#include <string_view>

#include "dialogue/categories.hpp"
#include "dialogue/input_rules.hpp"
#include "dice/runtime_stop.hpp"
#include "dice/table.hpp"

namespace magic_item {
namespace {

struct MenuLine {
  char letter;
  std::string_view label;
  std::optional<Category> category;  // none for quitting and for true random
};

constexpr std::string_view kMenuHeading = "Pick a function";

constexpr MenuLine kMenu[] = {
    {'a', "potions", Category::kPotion},
    {'b', "scrolls", Category::kScroll},
    {'c', "rings", Category::kRing},
    {'d', "rods", Category::kRod},
    {'e', "staves", Category::kStaff},
    {'f', "wands", Category::kWand},
    {'g', "books and tomes", Category::kBookOrTome},
    {'h', "jewels and jewelry", Category::kJewelOrJewelry},
    {'i', "cloaks and robes", Category::kCloakOrRobe},
    {'j', "boots and gloves", Category::kBootsOrGloves},
    {'k', "girdles and helms", Category::kGirdleOrHelm},
    {'l', "bags and bottles", Category::kBagOrBottle},
    {'m', "dusts and stones", Category::kDustOrStone},
    {'n', "household items and tools", Category::kHouseholdItem},
    {'o', "musical instruments", Category::kMusicalInstrument},
    {'p', "the weird stuff", Category::kWeirdStuff},
    {'q', "quit", std::nullopt},
    {'r', "armor", Category::kArmor},
    {'s', "weapons", Category::kWeapon},
    {'t', "true random", std::nullopt},  // like any letter that names no category
};

constexpr auto kTrueRandomCategories = MakeTable<Category>(d100, {
    {20, Category::kPotion},
    {35, Category::kScroll},
    {40, Category::kRing},
    {41, Category::kRod},
    {42, Category::kStaff},
    {45, Category::kWand},
    {46, Category::kBookOrTome},
    {48, Category::kJewelOrJewelry},
    {50, Category::kCloakOrRobe},
    {52, Category::kBootsOrGloves},
    {53, Category::kGirdleOrHelm},
    {55, Category::kBagOrBottle},
    {56, Category::kDustOrStone},
    {57, Category::kHouseholdItem},
    {58, Category::kMusicalInstrument},
    {60, Category::kWeirdStuff},
    {75, Category::kArmor},
    {101, Category::kWeapon},  // the die's extra value too
});

bool IsQuit(unsigned char choice) { return choice == 'q' || choice == 'Q'; }

// Letters match in either case; only ASCII letters have a case.
unsigned char ToLower(unsigned char character) {
  return character >= 'A' && character <= 'Z' ? static_cast<unsigned char>(character - 'A' + 'a') : character;
}

std::optional<Category> CategoryOfLetter(unsigned char choice) {
  for (const MenuLine& line : kMenu) {
    if (static_cast<unsigned char>(line.letter) == ToLower(choice)) return line.category;
  }
  return std::nullopt;
}

void WriteMenu(Output& out) {
  out.Text(kMenuHeading).EndLine();
  for (const MenuLine& line : kMenu) out.Text("  ").Char(line.letter).Text(" --- ").Text(line.label).EndLine();
}

void WriteReport(Output& out, const RuntimeStop& stop) {
  std::array<char, 64> report{};
  const auto segment = static_cast<unsigned>(stop.location >> 16);
  const auto offset = static_cast<unsigned>(stop.location & 0xFFFF);
  const int length =
      std::snprintf(report.data(), report.size(), "Runtime error %03d at %04X:%04X.", stop.code, segment, offset);
  out.Text(std::string_view(report.data(), static_cast<std::size_t>(length))).EndLine();
}

// Writes what the output still holds and then the report, each as far as the
// system takes it: the program is stopping either way.
void ReportStop(Output& out, const RuntimeStop& stop) {
  try {
    out.Flush();
  } catch (const RuntimeStop&) {
  }
  try {
    WriteReport(out, stop);
    out.Flush();
  } catch (const RuntimeStop&) {
  }
}

}  // namespace

Category TrueRandomCategory(int category_roll) { return *kTrueRandomCategories.Find(category_roll); }

void PickTrueRandom(Turn& turn) { Generate(TrueRandomCategory(turn.RollDie(d100)), turn); }

unsigned char MainMenu(Turn& turn, Input& input) {
  WriteMenu(turn.out);
  const unsigned char choice = ReadCharacter(input);
  DiscardLine(input);
  if (IsQuit(choice)) return choice;
  if (const std::optional<Category> category = CategoryOfLetter(choice)) {
    Generate(*category, turn);
  } else {
    PickTrueRandom(turn);
  }
  return choice;
}

void MainLoop(Input& input, Output& output) {
  for (;;) {
    output.Text("Please enter a seed: ");
    const std::optional<std::int16_t> seed = ReadSeed(input);
    if (!seed) {
      // The input has ended: close the prompt's line and stop.
      output.EndLine();
      return;
    }
    DiscardLine(input);
    Turn turn(*seed, output);
    if (IsQuit(MainMenu(turn, input))) return;
  }
}

int RunSession(ByteSource& source, ByteSink& sink) {
  Output output(sink);
  Input input(source, output);
  try {
    MainLoop(input, output);
    output.Flush();
    return 0;
  } catch (const RuntimeStop& stop) {
    ReportStop(output, stop);
    return stop.code;
  }
}

}  // namespace magic_item
