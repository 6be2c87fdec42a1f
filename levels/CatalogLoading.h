// Loading the whole catalogue: the game's definition tags, then the 39 catalogue files in their
// fixed order (each may use what the files before it defined), the special layering rules, the
// combos indexed by style, the stages with their levels, and the image definitions of the model
// and the garments. 37 of the files count a step on the loading bar.
//
// The load rewrites what readers of the catalogue use, with no lock: it runs on the boot loader
// before the game reads the catalogue, and a later reload must run where no reader runs at once
// (the main thread).
#pragma once

// The loading-bar steps of one LoadClothingCatalog.
constexpr int kCatalogLoadingSteps = 37;

// Registers the 22 catalogue tags, then LoadClothingCatalog, LoadModelImageResources and
// LoadClothingImageResources.
void RegisterCatalogFactories();
// Reads (or reads again) the catalogue files; missing files define nothing and still count.
void LoadClothingCatalog();
