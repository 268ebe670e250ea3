// The page's module: what the page's script asks of the library, as plain C
// functions over one PageModule that the script opens. A text goes in through
// the module's input buffer; an answer comes back as the module's result,
// which stays valid until the next call.
#include <emscripten/emscripten.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "catalog/catalog.hpp"
#include "catalog/rolls.hpp"
#include "dialogue/input_rules.hpp"
#include "dialogue/menu.hpp"
#include "dialogue/sweep.hpp"
#include "dice/output.hpp"

namespace magic_item::web {
namespace {

// Fields of a record in a result end with a NUL byte: no item holds one.
constexpr char kFieldEnd = '\0';
constexpr std::size_t kSeedCount = 65536;

}  // namespace

class PageModule {
 public:
  char* InputBuffer(std::size_t length) {
    input_.assign(length, '\0');
    return input_.data();
  }
  const std::string& Result() const { return result_; }

  // The seed reading of the input, packed for the script: its kind in the
  // bits above 16 and the 16-bit seed below.
  std::int32_t ReadSeed() const {
    const SeedReading reading = ReadSeedOfText(input_);
    return static_cast<std::int32_t>(reading.kind) << 16 | static_cast<std::uint16_t>(reading.seed);
  }

  // Runs the turn: its item becomes the result. Returns the letter of the
  // category whose generator ran, the one true random picked for "t".
  char Item(unsigned char letter, std::int16_t seed) {
    const SweptItem item = sweep_.Run(letter, seed);
    result_ = item.text;
    return item.category != nullptr ? item.category->letter : '\0';
  }

  // Every menu line with an item: its letter and its label.
  void Categories() {
    result_.clear();
    for (const Category& category : magic_item::Categories()) {
      if (!category.HasItem()) continue;
      result_.append(1, category.letter).append(1, kFieldEnd).append(category.label).append(1, kFieldEnd);
    }
  }

  // The odds of the letter as the catalog writes them. The page keeps them:
  // they take a sweep of every seed.
  void Odds(unsigned char letter) {
    StringSink sink;
    Output out(sink);
    catalog::WriteOdds(out, catalog::Odds(letter));
    out.Flush();
    result_ = std::move(sink.written);
  }

  // The item of this seed folded as the catalog folds it: the item of its
  // row in the odds.
  void FoldedItem(unsigned char letter, std::int16_t seed) {
    result_ = catalog::FoldItem(sweep_, letter, seed).item;
  }

  // Counts every item of the letter whole, once: what WholeItem looks up.
  // Returns how many distinct items the letter gives.
  int CountWholeItems(unsigned char letter) { return static_cast<int>(WholeItemsOf(letter).DistinctItems()); }

  // The exact count of this seed's item, its whole text as the program
  // prints it: a record of the seeds that give it, their percentage, and
  // "1" where some item of its row in the odds has lines beyond its first,
  // "" where none has.
  void WholeItem(unsigned char letter, std::int16_t seed) {
    const catalog::WholeItems& whole = WholeItemsOf(letter);
    const SweptItem item = sweep_.Run(letter, seed);
    const int seeds = whole.SeedsOf(std::string(item.text));
    const bool further_lines = whole.RowHasFurtherLines(catalog::FoldItem(item.text, item.numbers).item);
    result_.clear();
    for (const std::string& field : {std::to_string(seeds), catalog::PercentOfSeeds(seeds),
                                     std::string(further_lines ? "1" : "")}) {
      result_.append(field).append(1, kFieldEnd);
    }
  }

  // The rolls behind the item of this seed and letter, in the order drawn,
  // as the catalog's rolls command lists them: records of die, value, table,
  // row, what it gives and the row's chance.
  void Rolls(unsigned char letter, std::int16_t seed) {
    result_.clear();
    for (const catalog::ItemRoll& roll : catalog::RollsOf(letter, seed).rolls) {
      for (const std::string& field : {std::to_string(roll.faces), std::to_string(roll.value), roll.table,
                                       catalog::RowRangeOf(roll), catalog::GivesOf(roll), catalog::ChanceOf(roll)}) {
        result_.append(field).append(1, kFieldEnd);
      }
    }
  }

  // The catalog's seed finder. The input holds the letters to search (none
  // for every category), a NUL byte, then the text sought. The matches, seed-and-category pairs in the
  // finder's order, are kept for FoundSlice. Returns how many there are.
  int Find() {
    const std::string_view input(input_);
    const std::size_t letters_end = std::min(input.find(kFieldEnd), input.size());
    const std::string_view letters = input.substr(0, letters_end);
    const std::string_view text = input.substr(std::min(letters_end + 1, input.size()));
    found_.clear();
    std::vector<bool> seed_found(kSeedCount);
    const auto keep = [&](const catalog::FoundItem& found, std::string_view) {
      found_.push_back(found);
      seed_found[static_cast<std::uint16_t>(found.seed)] = true;
    };
    const std::string every_category = catalog::ItemLetters();
    catalog::FindItems(text, letters.empty() ? every_category : letters, keep);
    found_seeds_ = static_cast<int>(std::count(seed_found.begin(), seed_found.end(), true));
    return static_cast<int>(found_.size());
  }

  // How many distinct seeds the last search found.
  int FoundSeeds() const { return found_seeds_; }

  // The last search's matches from `offset` on, at most `limit` of them:
  // records of seed, letter, the category that true random picked (empty
  // for any other letter) and text.
  void FoundSlice(std::size_t offset, std::size_t limit) {
    result_.clear();
    const std::size_t end = std::min(found_.size(), offset + std::min(limit, found_.size()));
    for (std::size_t at = offset; at < end; ++at) {
      const catalog::FoundItem& found = found_[at];
      result_.append(std::to_string(found.seed)).append(1, kFieldEnd);
      result_.append(1, static_cast<char>(found.letter)).append(1, kFieldEnd);
      if (found.category != 0) result_.append(1, found.category);
      result_.append(1, kFieldEnd).append(sweep_.Run(found.letter, found.seed).text).append(1, kFieldEnd);
    }
  }

 private:
  // A letter's items are counted whole on the first question about them.
  const catalog::WholeItems& WholeItemsOf(unsigned char letter) {
    std::unique_ptr<catalog::WholeItems>& items = whole_items_[letter];
    if (!items) items = std::make_unique<catalog::WholeItems>(letter);
    return *items;
  }

  ItemSweep sweep_;
  std::string input_;
  std::string result_;
  std::vector<catalog::FoundItem> found_;
  int found_seeds_ = 0;
  std::array<std::unique_ptr<catalog::WholeItems>, 256> whole_items_;  // by menu character
};

}  // namespace magic_item::web

using magic_item::web::PageModule;

extern "C" {

EMSCRIPTEN_KEEPALIVE PageModule* magic_item_open() { return new PageModule; }

EMSCRIPTEN_KEEPALIVE char* magic_item_input(PageModule* page, std::size_t length) {
  return page->InputBuffer(length);
}

EMSCRIPTEN_KEEPALIVE const char* magic_item_result(const PageModule* page) { return page->Result().data(); }

EMSCRIPTEN_KEEPALIVE std::size_t magic_item_result_length(const PageModule* page) { return page->Result().size(); }

EMSCRIPTEN_KEEPALIVE std::int32_t magic_item_read_seed(const PageModule* page) { return page->ReadSeed(); }

EMSCRIPTEN_KEEPALIVE void magic_item_categories(PageModule* page) { page->Categories(); }

EMSCRIPTEN_KEEPALIVE int magic_item_item(PageModule* page, int letter, int seed) {
  return page->Item(static_cast<unsigned char>(letter), static_cast<std::int16_t>(seed));
}

EMSCRIPTEN_KEEPALIVE void magic_item_folded_item(PageModule* page, int letter, int seed) {
  page->FoldedItem(static_cast<unsigned char>(letter), static_cast<std::int16_t>(seed));
}

EMSCRIPTEN_KEEPALIVE int magic_item_count_whole_items(PageModule* page, int letter) {
  return page->CountWholeItems(static_cast<unsigned char>(letter));
}

EMSCRIPTEN_KEEPALIVE void magic_item_whole_item(PageModule* page, int letter, int seed) {
  page->WholeItem(static_cast<unsigned char>(letter), static_cast<std::int16_t>(seed));
}

EMSCRIPTEN_KEEPALIVE void magic_item_rolls(PageModule* page, int letter, int seed) {
  page->Rolls(static_cast<unsigned char>(letter), static_cast<std::int16_t>(seed));
}

EMSCRIPTEN_KEEPALIVE void magic_item_odds(PageModule* page, int letter) {
  page->Odds(static_cast<unsigned char>(letter));
}

EMSCRIPTEN_KEEPALIVE int magic_item_find(PageModule* page) { return page->Find(); }

EMSCRIPTEN_KEEPALIVE int magic_item_found_seeds(const PageModule* page) { return page->FoundSeeds(); }

EMSCRIPTEN_KEEPALIVE void magic_item_found_slice(PageModule* page, int offset, int limit) {
  page->FoundSlice(static_cast<std::size_t>(std::max(offset, 0)), static_cast<std::size_t>(std::max(limit, 0)));
}

}  // extern "C"
