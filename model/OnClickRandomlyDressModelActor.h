// A dressed model that dresses itself with random clothes of its gender and re-randomises a
// garment when that garment is clicked (a one-piece may turn into top and bottom); a click on
// the body gives it a new random look and, now and then, a new one-piece. The player's model
// gallery shows one in an empty slot.
#pragma once

#include <vector>

#include <boost/signals2/connection.hpp>

#include "data/istring.h"
#include "model/DressedModelActor.h"

namespace Development {

class OnClickRandomlyDressModelActor : public DressedModelActor {
 public:
  explicit OnClickRandomlyDressModelActor(const istring& gender);
  ~OnClickRandomlyDressModelActor() override;

  void RandomizeTop();
  void RandomizeBottom();
  void RandomizeShoes();
  void RandomizeOnePiece();
  void RandomizeModel();
  // At most two random names of the type and gender: the first that names a clothing item is
  // shown on the view (and so worn); a name that does not is logged. False when neither did.
  bool DressKitRandomly(const istring& gender, KitViewActor& view, int clothingType);

  const istring& GetGender() const { return gender_; }

 private:
  istring gender_;
  std::vector<boost::signals2::scoped_connection> connections_;
};

}  // namespace Development
