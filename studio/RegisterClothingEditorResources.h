// The clothing editor's screen resources and those of its three warnings, and its colour-table
// switches, registered once by the boot loader.
#pragma once

void RegisterClothingEditorResources();
