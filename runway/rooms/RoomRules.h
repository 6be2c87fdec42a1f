// The dressing rooms' fixed rules, apart from the rooms' pictures: where the rooms stand, when a
// model may be sent, and in which order ready models walk when they are sent together.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace RoomRules {

constexpr int kMinRooms = 1;
constexpr int kMaxRooms = 3;

// The level's number of rooms within 1 to 3 (the layout has three places); a count outside is
// logged once per call with the level's name.
int ClampRoomCount(int count, const std::wstring& levelName);
// The x of each room's place for 1, 2 or 3 rooms; empty for any other count.
std::vector<int> RoomPlaces(int count);

// A model is dressed for the runway in shoes and either a one-piece or a top and a bottom.
bool IsDressedForRunway(bool top, bool bottom, bool shoes, bool onePiece);
// During a model-pairs run single models wait while at least as many models remain (in the rooms
// and still to come) as there are rooms, in a level of more than one room.
bool PairsHoldSingleModels(int modelsRemaining, int roomCount);

// The walking order of the ready rooms: styles has one entry per room, the room's style when its
// model is ready. A ready room of the chain's style goes to the front once another is listed;
// with three listed, rooms 0 and 2 of one style walk apart (the last two swap).
std::vector<int> WalkingOrder(const std::vector<std::optional<std::wstring>>& styles, const std::wstring& chainStyle);

}  // namespace RoomRules
