// What the game flow and the choose-style screen ask of the clothing editor. The design studio
// library (built above this one) implements it; at most one editor is alive at a time and
// GetClothingEditorMode answers it, or null when none is alive.
#pragma once

#include <string>

class GameMode;

class ClothingEditorAccess {
 public:
  // What the editor that is starting designs: flag 1 for a style of the current level, 0 for one
  // of the player's closet styles, with the style's gender text ("female" or "male").
  virtual void SetTarget(int flag, const std::wstring& style, const std::wstring& gender) = 0;
  // The editor as a game mode: its state (its loader sets the main flow's 105).
  virtual GameMode& AsMode() = 0;

 protected:
  ClothingEditorAccess() = default;
  ~ClothingEditorAccess() = default;
  ClothingEditorAccess(const ClothingEditorAccess&) = default;
  ClothingEditorAccess& operator=(const ClothingEditorAccess&) = default;
};

// The live clothing editor, or null when none is alive.
ClothingEditorAccess* GetClothingEditorMode();
// For the editor itself: a new editor takes the pointer; one going clears it only while it still
// names that editor.
void SetCurrentClothingEditor(ClothingEditorAccess* editor);
void ClearCurrentClothingEditor(const ClothingEditorAccess* editor);
