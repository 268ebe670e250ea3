#include "dice/table.hpp"

#include <gtest/gtest.h>

namespace magic_item {
namespace {

constexpr auto kSample = MakeTable<std::string_view>(d6, {
    {1, "one"},
    {4, "two to four"},
    {6, "five or six"},
});

constexpr auto kWithExtraValue = MakeTable<std::string_view>(d4, {
    {1, "first"},
    {5, "the rest, extra value included"},
});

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

}  // namespace
}  // namespace magic_item
