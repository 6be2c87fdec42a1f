// The designer's layering keys: each toggles a special layering rule for two pieces that the
// designer mode's model wears (a second press takes the rule away again). They change only the
// rules table; the model's drawing order follows at its next ordering, and the main flow's
// Ctrl+F8 writes the table to the rules file. Without a designer model, or without the pieces a
// pair needs, they do nothing.
#pragma once

void SwapLayersTopBottom();
void SwapLayersBottomShoes();
void SwapLayersShoesOnePiece();
// The one accessory worn against the top (or the one-piece): drawn just above or just below it.
void SwapLayersTopAccessory();
void SwapLayersOnePieceAccessory();
