// The racks' garment draw: bags dealt from the back and refilled from the master lists, the
// de-clumping of a refilled bag, names dealt once per unit of frequency, closet racks dealing
// the other gender, and the developers' forced lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/ZuvoResource.h"
#include "data/ZuvoResourceRegistry.h"
#include "platform/win32/CrtRandom.h"
#include "runway/racks/ClothingBag.h"
#include "runway/racks/ForcedItemList.h"

namespace {

using Names = std::vector<std::wstring>;

// The cases are checked against the whole expected bag. In the first case the P at index 1 trades
// places with the R at index 3, half of the six-name bag on, so the two Ps end up three apart. In
// the wrapping case the Q at index 1 and the X at index 6 trade places.
TEST(RackDraw, DeClumpingPullsCloseRepeatsApart) {
  const struct {
    Names bag;
    Names expected;
  } cases[] = {
      {{L"P", L"P", L"Q", L"R", L"S", L"T"}, {L"P", L"R", L"Q", L"P", L"S", L"T"}},
      // Repeats a third of the bag apart or more stay.
      {{L"P", L"Q", L"P", L"R", L"S", L"T"}, {L"P", L"Q", L"P", L"R", L"S", L"T"}},
      // The partner half a bag on wraps around the end.
      {{L"X", L"Q", L"R", L"S", L"T", L"X", L"X"}, {L"X", L"X", L"R", L"S", L"T", L"X", L"Q"}},
      // Bags below three names have no distance short enough.
      {{L"A", L"A"}, {L"A", L"A"}},
      {{L"A"}, {L"A"}},
      {{}, {}},
  };
  // Each bag is copied because DeClump rewrites its vector in place, and the failure message still
  // needs the original size.
  for (const auto& c : cases) {
    Names bag = c.bag;
    ClothingBag::DeClump(bag);
    EXPECT_EQ(bag, c.expected) << "from a bag of " << c.bag.size();
  }
}

// Seeding the C runtime's generator makes the deal order repeat from run to run. The checks look
// only at how many times each name is dealt in a round, not at the order.
TEST(RackDraw, EachNameIsDealtOncePerUnitOfFrequencyBeforeTheBagRefills) {
  crt_srand(7);
  ClothingBag master;
  // The master lists are keyed by gender and category, and a name's copies stand for its
  // frequency: three tees and one blouse make a bag of four.
  master.At(L"female", 1) = {L"tee", L"tee", L"tee", L"blouse"};
  // This bag set is kept apart from the master so the test can show that Deal empties and refills
  // only its own bags.
  ClothingBag bags;
  for (int round = 0; round < 3; ++round) {
    std::map<std::wstring, int> dealt;
    // Four deals match the master list's size, so each round drains exactly one bag. The IsEmpty
    // check after the fourth deal shows the refill waits for the next round's first deal.
    for (int i = 0; i < 4; ++i) ++dealt[bags.Deal(master, L"female", 1, false)];
    EXPECT_EQ(dealt[L"tee"], 3) << "round " << round;
    EXPECT_EQ(dealt[L"blouse"], 1) << "round " << round;
    EXPECT_TRUE(bags.IsEmpty(L"female", 1));
  }
  EXPECT_EQ(master.At(L"female", 1).size(), 4u) << "dealing never takes from the master list";
}

// A missing gender and a missing category both give the empty name rather than failing. Only the
// exact pair male, 1 holds a name.
TEST(RackDraw, NothingToDealGivesTheEmptyName) {
  ClothingBag master;
  master.At(L"male", 1) = {L"shirt"};
  ClothingBag bags;
  EXPECT_EQ(bags.Deal(master, L"female", 1, false), L"");
  EXPECT_EQ(bags.Deal(master, L"male", 2, false), L"");
  EXPECT_EQ(bags.Deal(master, L"male", 1, false), L"shirt");
}

// The last argument marks a closet rack. The style holds only male pieces, yet the female request
// still gets the shirt. The second call shows the one-name bag refilled after the first deal
// emptied it.
TEST(RackDraw, AClosetRackDealsItsStyleWhateverTheGenderAsked) {
  ClothingBag maleStyle;
  maleStyle.At(L"male", 1) = {L"my_shirt"};
  ClothingBag bags;
  EXPECT_EQ(bags.Deal(maleStyle, L"female", 1, true), L"my_shirt");
  EXPECT_EQ(bags.Deal(maleStyle, L"female", 1, true), L"my_shirt") << "refilled again";

  ClothingBag bothStyles;
  bothStyles.At(L"male", 1) = {L"his_shirt"};
  bothStyles.At(L"female", 1) = {L"her_top"};
  ClothingBag closetBags;
  // When a style has both genders, the female list is dealt first even though male was asked for.
  EXPECT_EQ(closetBags.Deal(bothStyles, L"male", 1, true), L"her_top") << "the female pieces come first";
}

// Types 5, 9 and 14 all map to category 5. Every other listed type, including 0 and 15, maps to
// itself.
TEST(RackDraw, AccessoryTypesDealAsOneCategory) {
  const std::map<int, int> categories = {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {9, 5}, {14, 5}, {0, 0}, {15, 15}};
  for (const auto& [type, category] : categories) EXPECT_EQ(ClothingBag::CategoryOf(type), category) << type;
}

TEST(RackDraw, ForcedListsDealAllTheirNamesBeforeRepeating) {
  crt_srand(3);
  // Semicolons, commas, tabs and newlines all separate names, and the empty fields between them
  // are dropped, so four names remain in text order.
  ForcedItemList list(L"a;b,,c\td\n;");
  EXPECT_EQ(list.GetNames(), (Names{L"a", L"b", L"c", L"d"}));
  for (int round = 0; round < 2; ++round) {
    Names dealt;
    for (int i = 0; i < 4; ++i) dealt.push_back(list.Next());
    // Sorting removes the random order. A sorted round equal to the list means each of the four
    // names came once before any repeat.
    std::sort(dealt.begin(), dealt.end());
    EXPECT_EQ(dealt, list.GetNames());
  }
  ForcedItemList empty(L";,\n");
  EXPECT_EQ(empty.Next(), L"");
}

// ForConstant gives nullptr for an undefined constant. It builds a list from the resource's text
// on first use and then keeps that same list. Redefining the constant changes neither the pointer
// nor what the list deals.
TEST(RackDraw, AForcedConstantIsReadOnceAtItsFirstUse) {
  ZuvoResourceRegistry& registry = GetResourceRegistry();
  EXPECT_EQ(ForcedItemList::ForConstant(L"FORCE_test_undefined"), nullptr);
  registry.DefineResource(L"FORCE_test_top", std::make_shared<ZuvoResource>(std::wstring(L"x_item")));
  ForcedItemList* list = ForcedItemList::ForConstant(L"FORCE_test_top");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->Next(), L"x_item");
  registry.DefineResource(L"FORCE_test_top", std::make_shared<ZuvoResource>(std::wstring(L"y_item")));
  EXPECT_EQ(ForcedItemList::ForConstant(L"FORCE_test_top"), list) << "kept across levels";
  EXPECT_EQ(list->Next(), L"x_item");
  registry.DefineResource(L"FORCE_test_top", nullptr);

  // A boolean resource still yields a list, and that list deals the empty name.
  registry.DefineResource(L"FORCE_test_bool", std::make_shared<ZuvoResource>(false));
  ForcedItemList* other = ForcedItemList::ForConstant(L"FORCE_test_bool");
  ASSERT_NE(other, nullptr) << "defined is enough, whatever the value";
  EXPECT_EQ(other->Next(), L"");
  registry.DefineResource(L"FORCE_test_bool", nullptr);
}

}  // namespace
