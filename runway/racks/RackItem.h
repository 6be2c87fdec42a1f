// One garment of the runway's racks: a slot of a rack, or the same garment while the drag layer
// carries it or a model wears it. The record names the rack and slot the garment belongs to and
// holds its pictures (a root with the garment view, its "_below" part, the mannequin bust with its
// shadow, or the accessory's photo). Copies share the pictures: whoever holds the live copy owns
// them and frees them with Clear; the destructor frees nothing. The pictures are weak links, so
// a copy left behind (the slot a carried or worn garment came from) reads them as gone once the
// live copy has freed them.
#pragma once

#include <string>

#include "framework/Actor.h"
#include "framework/ItemRef.h"
#include "model/KitViewActor.h"
#include "shell/geometry/Point.h"

class RackItem {
 public:
  static constexpr int kNoRack = 7;

  RackItem() = default;
  RackItem(const RackItem&) = default;
  RackItem& operator=(const RackItem&) = default;
  virtual ~RackItem() = default;

  void SetPlace(int rack, int slot);
  // The parent adds the root as a child.
  void AttachTo(zs::Item* parent);
  // The root's parent lets it go.
  void DetachRoot();
  // Shows or hides the bust and its shadow.
  void SetExtrasVisible(bool visible);
  // The target becomes a copy of this record, sharing its pictures; this one is marked empty.
  void MoveTo(RackItem& target);
  // Deletes the pictures: the slot is free again.
  void Clear();
  // True while the record's pictures live (occupied or reserved): false once whoever held the
  // live copy freed them.
  bool HasGarment() const { return static_cast<bool>(garmentView); }
  // The garment's item name; empty without a garment.
  std::wstring GetItemName() const;

  // The garment on a mannequin bust (main, one-piece and closet racks), in the city's look.
  void ShowOnBust(const std::wstring& name, const std::wstring& city);
  // The accessory as its photo, when the data have one, else as itself (the accessory rack).
  void ShowAsPhoto(const std::wstring& name);
  // Moves the photo to the place and tilt of the record's slot.
  void PlacePhoto();

  // The photo file of an accessory: "images/photos/" + the name without a trailing "_item" +
  // "_photo.png".
  static std::wstring PhotoFileOf(const std::wstring& name);

  bool empty = true;
  int rackIndex = kNoRack;
  int slot = 0;
  zs::ItemRef<zs::Actor> root;
  zs::ItemRef<KitViewActor> garmentView;
  zs::ItemRef<KitViewActor> belowView;
  zs::ItemRef<zs::Actor> bust;
  zs::ItemRef<zs::Actor> shadow;
  zs::ItemRef<zs::Actor> photo;
  zs::ItemRef<zs::Item> garmentLayer;
  zs::ItemRef<zs::Item> belowLayer;

 private:
  // A fresh root at the slot's place, for a new garment.
  void NewRoot();
  bool OnClosetRack() const;
};
