#include "game/ClothingEditorAccess.h"

namespace {

// Set and cleared on the main thread only.
ClothingEditorAccess* gCurrentEditor = nullptr;

}  // namespace

ClothingEditorAccess* GetClothingEditorMode() { return gCurrentEditor; }

void SetCurrentClothingEditor(ClothingEditorAccess* editor) { gCurrentEditor = editor; }

void ClearCurrentClothingEditor(const ClothingEditorAccess* editor) {
  if (gCurrentEditor == editor) gCurrentEditor = nullptr;
}
