#include "dice/table.hpp"

#include <gtest/gtest.h>

#include "support/compiles.hpp"

namespace magic_item {
namespace {

using testing::Compiles;

constexpr auto kSample = MakeTable<std::string_view>(d6, "sample", {
    {1, "one"},
    {4, "two to four"},
    {6, "five or six"},
});

constexpr auto kWithExtraValue = MakeTable<std::string_view>(d4, "sample", {
    {1, "first"},
    {5, "the rest, extra value included"},
});

// What a roll read on a table decided: the table, the row's range and text,
// or no row for the die's extra value.
TEST(Table, ReadingOfARollNamesTheTableAndTheRow) {
  const TableView<std::string_view> sample = kSample;
  const RowReading three = sample.ReadingOf(3);
  EXPECT_EQ(three.table, "sample");
  EXPECT_EQ(three.low, 2);
  EXPECT_EQ(three.high, 4);
  EXPECT_EQ(three.gives, "two to four");
  EXPECT_EQ(sample.ReadingOf(1).high, 1);
  const RowReading extra = sample.ReadingOf(7);
  EXPECT_FALSE(extra.HasRow());
  EXPECT_EQ(extra.table, "sample");
  EXPECT_EQ(TableView<std::string_view>(kWithExtraValue).ReadingOf(5).low, 2);
}

TEST(Table, EachRollFindsTheRowItFallsIn) {
  const std::vector<std::pair<int, std::string_view>> cases = {
      {1, "one"}, {2, "two to four"}, {4, "two to four"}, {5, "five or six"}, {6, "five or six"}};
  for (const auto& [roll, text] : cases) {
    ASSERT_NE(kSample.Find(roll), nullptr) << "roll " << roll;
    EXPECT_EQ(*kSample.Find(roll), text) << "roll " << roll;
  }
}

TEST(Table, RollBeyondTheLastRowFindsNothing) {
  EXPECT_EQ(kSample.Find(7), nullptr);
  EXPECT_EQ(kSample.Find(0), nullptr);
}

TEST(Table, ARowMayTakeTheDiesExtraValue) {
  ASSERT_NE(kWithExtraValue.Find(5), nullptr);
  EXPECT_EQ(*kWithExtraValue.Find(5), "the rest, extra value included");
  EXPECT_EQ(kWithExtraValue.Find(6), nullptr);
}

constexpr auto kTotal = MakeTotalTable<std::string_view>(d4, "sample", {
    {1, "first"},
    {3, "second or third"},
    {5, "fourth, extra value included"},
});

TEST(TotalTable, EveryRollOfTheDieHasARow) {
  EXPECT_EQ(kTotal.At(1), "first");
  EXPECT_EQ(kTotal.At(3), "second or third");
  EXPECT_EQ(kTotal.At(4), "fourth, extra value included");
  EXPECT_EQ(kTotal.At(5), "fourth, extra value included");
  EXPECT_EQ(&kTotal.At(5), kTotal.Find(5));
}

constexpr auto kWithEveryRow = []() consteval {
  return MakeTotalTable<int>(d4, "sample", {{2, 1}, {4, 2}, {5, 3}});
};
constexpr auto kWithoutTheLastRow = []() consteval {
  return MakeTotalTable<int>(d4, "sample", {{2, 1}, {4, 2}});
};
constexpr auto kOrdinaryWithoutTheLastRow = []() consteval {
  return MakeTable<int>(d4, "sample", {{2, 1}, {4, 2}});
};

// A total table that loses its last row no longer compiles, while the same
// rows make an ordinary table whose lookup may miss.
static_assert(Compiles<decltype(kWithEveryRow)>);
static_assert(!Compiles<decltype(kWithoutTheLastRow)>);
static_assert(Compiles<decltype(kOrdinaryWithoutTheLastRow)>);

// A table without a name does not compile: every roll read on it names it.
constexpr auto kWithoutAName = []() consteval { return MakeTable<int>(d4, "", {{4, 1}}); };
static_assert(!Compiles<decltype(kWithoutAName)>);

}  // namespace
}  // namespace magic_item
