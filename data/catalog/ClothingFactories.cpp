/*
 * Registers the factories of the clothing definition tags on the given registry: one for colours,
 * one for kits, and a ClothingItemDataFactory for each item tag.
 */
#include "data/catalog/ClothingFactories.h"

#include <memory>

#include "data/ZuvoResourceRegistry.h"
#include "data/catalog/ClothingItemDataFactory.h"
#include "data/catalog/ColorFactory.h"
#include "data/catalog/KitFactory.h"

namespace {

template <int N>
void RegisterItem(ZuvoResourceRegistry& registry, const wchar_t* tag) {
  registry.RegisterFactory(istring(tag), std::make_shared<TClothingItemDataFactoryFactory<N>>());
}

}  // namespace

void RegisterClothingFactories(ZuvoResourceRegistry& registry) {
  registry.RegisterFactory(istring(L"colorDefinition"), std::make_shared<ColorFactory>());
  registry.RegisterFactory(istring(L"kit"), std::make_shared<KitFactory>());
  // The template number only becomes the factory's tag type, which Create does not read;
  // acc_tattoo shares 5 with acc, and so the same factory class.
  RegisterItem<1>(registry, L"shirt");
  RegisterItem<2>(registry, L"pants");
  RegisterItem<3>(registry, L"shoes");
  RegisterItem<4>(registry, L"suit");
  RegisterItem<5>(registry, L"acc");
  RegisterItem<6>(registry, L"acc_glasses");
  RegisterItem<7>(registry, L"acc_necklace");
  RegisterItem<8>(registry, L"acc_handpiece");
  RegisterItem<9>(registry, L"acc_handbag");
  RegisterItem<10>(registry, L"acc_stocking");
  RegisterItem<11>(registry, L"acc_headpiece");
  RegisterItem<5>(registry, L"acc_tattoo");
  RegisterItem<12>(registry, L"acc_hair");
  RegisterItem<13>(registry, L"acc_earring");
  RegisterItem<14>(registry, L"acc_hat");
}
