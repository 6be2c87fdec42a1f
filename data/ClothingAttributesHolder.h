// The attributes of a clothing definition (colour, kit, pattern, item) as interned ids, and the
// styles it cancels with the reason shown to the player. A plain value: embedded in the
// definitions, copied and merged freely.
#pragma once

#include <map>
#include <set>
#include <string>

#include "data/istring.h"

namespace zs {
class XmlData;
}

class ClothingAttributesHolder {
 public:
  using AttributeSet = std::set<istring, IStringLessOp>;
  using CancelMap = std::map<istring, istring, IStringLessOp>;

  // Reads one child of a definition element: "attribute", "topAtt" and "bottomAtt" add their
  // "id", "cancel" stores "style" -> "reason" (both needed; a later one for the same style
  // replaces), "combo_att" is accepted and ignored. False for any other tag (exact case).
  bool ParseElement(zs::XmlData& element);
  void AddAttribute(const istring& id);
  // Adds the other's ids and the cancellations of styles this one does not cancel yet (the
  // reason already held wins).
  void Merge(const ClothingAttributesHolder& other);
  // out = a with b merged in; a and b stay as they were.
  static void Combine(ClothingAttributesHolder& out, const ClothingAttributesHolder& a,
                      const ClothingAttributesHolder& b);

  const AttributeSet& GetAttributes() const { return attributeIds; }
  const CancelMap& GetCancellations() const { return cancelReasons; }

 private:
  AttributeSet attributeIds;
  CancelMap cancelReasons;
};
