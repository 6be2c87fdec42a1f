// A clothes rack of a runway level: its kind, its slots, the most items it holds and the
// clothing items that may appear on it with a frequency each. The runway stocks its racks from
// these, taking for each of its racks the level's last definition of that kind.
#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace zs {
class XmlData;
}

// One item of a rack's distribution: a defined clothing item and its frequency as written (no
// normalising); an entry without a frequency counts 1.
struct ClothingDistribution {
  std::wstring item;
  int32_t frequency = 1;
};

struct RackDefinition {
  int32_t shape = -1;  // index in RackCategoryNames, -1 for a kind not in the table
  std::set<int32_t> clothingTypes;  // the ClothingType of each distribution item, once each
  int32_t numSlots = 0;
  int32_t maxItems = 0;
  std::vector<ClothingDistribution> distribution;
};

// One rack per child element of a "racks" element, whatever its tag; the clothing items must be
// defined first, since entries naming no defined item are left out and a rack left with an empty
// distribution is not added.
void ReadRacks(zs::XmlData& element, std::vector<RackDefinition>& racks);
void ReadRackDefinition(zs::XmlData& element, std::vector<RackDefinition>& racks);
void ReadClothingDistributionList(zs::XmlData& element, RackDefinition& rack);
