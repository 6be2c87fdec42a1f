/*
 * Gives the top's view the "top" offset category that places it.
 */
#include "model/TopKitActor.h"

TopKitActor::TopKitActor() { SetOffsetCategory(L"top"); }

TopKitActor::~TopKitActor() = default;
