/*
 * Each key reads two kits the designer model wears and removes their special-case rule when one
 * exists. Otherwise it adds a rule built from the kits' catalogue layers. The pair order is the
 * table's key order, so the first name is the piece the rule's first field addresses.
 */
#include "studio/LayeringSwapKeys.h"

#include <optional>
#include <string>

#include "data/TResourceHandle.h"
#include "data/catalog/ClothingItemData.h"
#include "data/catalog/ClothingKit.h"
#include "data/catalog/SpecialCaseTable.h"
#include "model/DressedModelActor.h"
#include "platform/win32/WinMessageBox.h"
#include "shell/system/DebugStream.h"
#include "studio/SpecialDesignerMode.h"

namespace {

enum class Pair { kTopBottom, kBottomShoes, kShoesOnePiece };

DressedModelActor* DesignerModel() {
  SpecialDesignerMode* mode = GetSpecialDesignerMode();
  return mode ? dynamic_cast<DressedModelActor*>(mode->FindItem(L"model")) : nullptr;
}

// A kit the catalogue does not define has no layer to swap against: said, and nothing changes.
std::optional<int> LayerOf(const std::wstring& kit) {
  const TResourceHandle<ClothingKit> definition{istring(kit)};
  if (!definition) {
    zs::DebugStream() << L"layering keys: kit \"" << kit << L"\" is not defined; no rule changed";
    return std::nullopt;
  }
  return definition->GetLayer();
}

// Takes the pair's rule away when there is one; true then.
bool RemoveRule(const istring& first, const istring& second) {
  SpecialCaseTable& table = GetSpecialCaseTable();
  if (!table.Find(first, second)) return false;
  table.Remove(first, second);
  return true;
}

void SwapGarments(Pair pair) {
  DressedModelActor* model = DesignerModel();
  if (!model) return;
  std::wstring first;
  std::wstring second;
  switch (pair) {
    case Pair::kTopBottom:
      first = model->GetTopKit().GetKit();
      second = model->GetBottomKit().GetKit();
      break;
    case Pair::kBottomShoes:
      first = model->GetBottomKit().GetKit();
      second = model->GetShoesKit().GetKit();
      break;
    case Pair::kShoesOnePiece:
      // For this pair the one-piece comes first.
      first = model->GetOnePieceKit().GetKit();
      second = model->GetShoesKit().GetKit();
      break;
  }
  if (first.empty() || second.empty()) return;
  // A second press finds the rule this key added and only removes it.
  if (RemoveRule(istring(first), istring(second))) return;
  const std::optional<int> a = LayerOf(first);
  const std::optional<int> b = LayerOf(second);
  if (!a || !b) return;
  SpecialCaseLayersInfo rule;
  // A first kit lying below asks for the second's layer: top layer 3 and bottom layer 5 give
  // first_wants_layer 5. Otherwise, for pairs other than top and bottom, the second asks for the
  // first's layer.
  if (*a < *b) {
    rule.first_wants_layer = *b;
  } else if (pair == Pair::kTopBottom) {
    rule.first_wants_layer = *b <= 2 ? 16 : 2;
  } else {
    rule.second_wants_layer = *a;
  }
  GetSpecialCaseTable().Set(istring(first), istring(second), rule);
}

void SwapAccessory(bool withOnePiece) {
  DressedModelActor* model = DesignerModel();
  if (!model) return;
  const std::wstring garment = withOnePiece ? model->GetOnePieceKit().GetKit() : model->GetTopKit().GetKit();
  // Only a model with exactly one accessory is handled, and the rule is keyed by that accessory
  // item's kit.
  if (garment.empty() || model->GetAccessoryNames().size() != 1) return;
  const TResourceHandle<ClothingItemData> item{istring(model->GetAccessoryNames().front())};
  if (!item || item->kit.empty()) return;
  const istring accessory = item->kit;
  if (RemoveRule(accessory, istring(garment))) return;
  const std::optional<int> g = LayerOf(accessory.GetText());
  const std::optional<int> h = LayerOf(garment);
  if (!g || !h) return;
  SpecialCaseLayersInfo rule;
  // An accessory below the garment takes the garment's layer; otherwise it goes one below it:
  // accessory 6 and garment 4 give 3.
  if (*g < *h) {
    rule.first_wants_layer = *h;
  } else if (*h > 1) {
    rule.first_wants_layer = *h - 1;
  } else {
    // No layer is left below the garment: the rule would change nothing, so none is added.
    MessageBoxW(nullptr, L"Can't swap these two items, because the suit has layer 1 or below",
                L"Can't swap suit and accessory", MB_OK);
    return;
  }
  GetSpecialCaseTable().Set(accessory, istring(garment), rule);
}

}  // namespace

void SwapLayersTopBottom() { SwapGarments(Pair::kTopBottom); }
void SwapLayersBottomShoes() { SwapGarments(Pair::kBottomShoes); }
void SwapLayersShoesOnePiece() { SwapGarments(Pair::kShoesOnePiece); }
void SwapLayersTopAccessory() { SwapAccessory(false); }
void SwapLayersOnePieceAccessory() { SwapAccessory(true); }
