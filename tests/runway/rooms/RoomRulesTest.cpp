// The dressing rooms' places, readiness and walking order.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "runway/rooms/RoomRules.h"

namespace {

// Calls the dressing-room rules directly and checks them against tables: the places of one to
// three rooms, the clamping of a level's room count, when a model is dressed enough to walk, when
// pairs keep single models waiting, and the order ready rooms walk in. Each loop prints the input
// that failed next to the check.
TEST(RoomRules, RoomsStandAtTheirPlacesAndCountsOutsideOneToThreeAreClamped) {
  EXPECT_EQ(RoomRules::RoomPlaces(1), (std::vector<int>{335}));
  EXPECT_EQ(RoomRules::RoomPlaces(2), (std::vector<int>{248, 419}));
  EXPECT_EQ(RoomRules::RoomPlaces(3), (std::vector<int>{161, 335, 510}));
  // A count of six is not clamped inside RoomPlaces and gets no places, so a count must go through
  // ClampRoomCount first for every room to get one.
  EXPECT_TRUE(RoomRules::RoomPlaces(6).empty());
  // 0 and the 6 of a level that omits the value would leave rooms without a place.
  const struct {
    int asked;
    int got;
  } counts[] = {{-1, 1}, {0, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 3}, {6, 3}};
  for (const auto& c : counts) {
    const int clamped = RoomRules::ClampRoomCount(c.asked, L"test level");
    EXPECT_EQ(clamped, c.got) << c.asked;
    // Every clamped count gets exactly as many places; for example, -1 becomes 1 and gets the
    // single place 335.
    EXPECT_EQ(RoomRules::RoomPlaces(clamped).size(), static_cast<size_t>(clamped)) << c.asked;
  }
}

TEST(RoomRules, AModelIsReadyInShoesWithAOnePieceOrATopAndABottom) {
  const struct {
    bool top, bottom, shoes, onePiece, ready;
  } cases[] = {
      {false, false, true, true, true},   // shoes and a one-piece
      {true, true, true, false, true},    // shoes, a top and a bottom
      {true, false, true, false, false},  // shoes and a top alone
      {false, true, true, false, false},  // shoes and a bottom alone
      {true, true, false, false, false},  // no shoes
      {false, false, false, true, false},
      {false, false, true, false, false},
  };
  for (const auto& c : cases) {
    // Every ready case has shoes. A one-piece without shoes is not enough, and neither are shoes
    // alone.
    EXPECT_EQ(RoomRules::IsDressedForRunway(c.top, c.bottom, c.shoes, c.onePiece), c.ready)
        << c.top << c.bottom << c.shoes << c.onePiece;
  }
}

TEST(RoomRules, DuringModelPairsSingleModelsWaitWhileAtLeastARoomfulRemains) {
  EXPECT_TRUE(RoomRules::PairsHoldSingleModels(3, 3));
  EXPECT_TRUE(RoomRules::PairsHoldSingleModels(5, 3));
  EXPECT_FALSE(RoomRules::PairsHoldSingleModels(2, 3));
  EXPECT_TRUE(RoomRules::PairsHoldSingleModels(2, 2));
  // In these cases single models are held when the first count is at least the second, for example
  // 5 against 3, except when the second is 1.
  EXPECT_FALSE(RoomRules::PairsHoldSingleModels(4, 1)) << "one room can always send its model";
}

TEST(RoomRules, ReadyModelsOfTheChainStyleWalkFirstAndRoomsOfOneStyleWalkApart) {
  using Styles = std::vector<std::optional<std::wstring>>;
  // An empty optional is a room with no ready model. It never appears in the order, and all-empty
  // rooms give an empty order.
  const std::optional<std::wstring> none;
  const struct {
    Styles styles;
    std::wstring chain;
    std::vector<int> order;
  } cases[] = {
      {{L"A", L"B", L"A"}, L"X", {0, 2, 1}},
      {{L"A", L"B", L"A"}, L"A", {2, 1, 0}},
      {{L"A", L"B", L"C"}, L"X", {0, 1, 2}},
      {{L"A", L"B", L"C"}, L"C", {2, 0, 1}},
      {{L"A", L"B", L"C"}, L"A", {0, 1, 2}},  // the first listed stays first
      {{L"A", none, L"A"}, L"A", {2, 0}},
      {{none, L"B", L"B"}, L"X", {1, 2}},
      {{none, none, none}, L"", {}},
      {{L"A", L"B"}, L"B", {1, 0}},
  };
  // The indices are room positions. With two ready rooms of chain style A in A, B, A, room 2 leads
  // and the B walks between the two A rooms.
  for (const auto& c : cases) EXPECT_EQ(RoomRules::WalkingOrder(c.styles, c.chain), c.order) << c.chain;
}

}  // namespace
