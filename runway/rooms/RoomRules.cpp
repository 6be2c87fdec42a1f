/*
 * Pure helpers for the dressing-room row. They clamp the room count, give the fixed x places for 1
 * to 3 rooms, test whether a model is dressed or must wait, and compute the walking order of ready
 * rooms. None of them keeps state. DressingRooms::Init and CollectReadyRooms call the count, place
 * and order rules.
 */
#include "runway/rooms/RoomRules.h"

#include <algorithm>

#include "shell/system/DebugStream.h"

namespace RoomRules {

int ClampRoomCount(int count, const std::wstring& levelName) {
  // Example: a count of 5 becomes 3, and a count of 0 becomes 1; each is logged.
  const int clamped = std::clamp(count, kMinRooms, kMaxRooms);
  if (clamped != count) {
    zs::DebugStream() << "Level '" << levelName << "' asks for " << count << " dressing rooms; it gets " << clamped;
  }
  return clamped;
}

std::vector<int> RoomPlaces(int count) {
  switch (count) {
    case 1:
      return {335};
    case 2:
      return {248, 419};
    case 3:
      return {161, 335, 510};
    default:
      return {};
  }
}

bool IsDressedForRunway(bool top, bool bottom, bool shoes, bool onePiece) {
  return shoes && (onePiece || (top && bottom));
}

bool PairsHoldSingleModels(int modelsRemaining, int roomCount) {
  return modelsRemaining >= roomCount && roomCount > 1;
}

std::vector<int> WalkingOrder(const std::vector<std::optional<std::wstring>>& styles, const std::wstring& chainStyle) {
  std::vector<int> order;
  for (size_t i = 0; i < styles.size(); ++i) {
    if (!styles[i]) continue;
    const int room = static_cast<int>(i);
    // The first ready room is always pushed at the back, even in the chain style. A later
    // chain-style room goes to the front, ahead of any earlier ones.
    if (*styles[i] == chainStyle && !order.empty()) {
      order.insert(order.begin(), room);
    } else {
      order.push_back(room);
    }
  }
  // Example: styles {C, B, C} with chain C give [0], then [0,1], then [2,0,1]. Rooms 0 and 2 share
  // a style, so the swap makes [2,1,0], and a room of another style walks between them.
  if (order.size() == 3 && styles.size() >= 3 && styles[0] && styles[2] && *styles[0] == *styles[2]) {
    std::swap(order[1], order[2]);
  }
  return order;
}

}  // namespace RoomRules
