/*
 * Gives each bottom view the bottom offset category when it is constructed.
 */
#include "model/BottomKitActor.h"

BottomKitActor::BottomKitActor() { SetOffsetCategory(L"bottom"); }

BottomKitActor::~BottomKitActor() = default;
