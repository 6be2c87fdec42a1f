/*
 * Gives each accessory view the accessory offset category when it is constructed.
 */
#include "model/AccessoryKitActor.h"

AccessoryKitActor::AccessoryKitActor() { SetOffsetCategory(L"accessory"); }

AccessoryKitActor::~AccessoryKitActor() = default;
