// A one-shot aid the player holds on the runway. Its type id is its index in PowerUpNames. The
// slots, the dressing rooms and the scoring screens hold and delete power-ups through this
// interface, so it has a virtual destructor.
#pragma once

#include <string>

#include "framework/ItemRef.h"

class RunwayMode;

class PowerUpInterface {
 public:
  // The type ids (indices in PowerUpNames); the names past kHighlight have no power-up.
  enum Type : int {
    kDazzle = 0,
    kShuffleAll = 1,
    kShuffleTops = 2,
    kShuffleBottoms = 3,
    kShuffleShoes = 4,
    kMatchPieces = 5,
    kSwapStyle = 6,
    kSuperModel = 7,
    kHighlight = 8,
  };

  // The power-up acts on the runway given (null: one made only to read its picture).
  explicit PowerUpInterface(RunwayMode* runway);
  PowerUpInterface(const PowerUpInterface&) = delete;
  PowerUpInterface& operator=(const PowerUpInterface&) = delete;
  virtual ~PowerUpInterface() = default;

  // Applies the power-up on its runway; without one (or once it is gone) it does nothing.
  virtual void Use() = 0;
  virtual int GetTypeId() const = 0;
  // The resource id of the slot picture.
  virtual std::wstring GetImageName() const = 0;
  // The sound id played as it is used.
  virtual std::wstring GetSoundName() const = 0;

 protected:
  RunwayMode* Runway() const { return runway_.Get(); }

 private:
  zs::ItemRef<RunwayMode> runway_;
};
