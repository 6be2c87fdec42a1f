/*
 * Gives the shoe view the "shoes" offset category that places it.
 */
#include "model/ShoesKitActor.h"

ShoesKitActor::ShoesKitActor() { SetOffsetCategory(L"shoes"); }

ShoesKitActor::~ShoesKitActor() = default;
