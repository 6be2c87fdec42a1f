/*
 * Registers the basic constant and list factories under their tags, so that a registry can build
 * bool, int, float, point, rect, vector and text definitions and lists of them from XML elements.
 */
#include "data/BasicValueFactories.h"

#include <string>
#include <vector>

#include "data/T_ZuvoConstantFactoryFactory.h"
#include "data/T_ZuvoResourceCollectionFactoryFactory.h"
#include "data/ZuvoResourceRegistry.h"

namespace {

// One shared factory per tag; it reads a single T from the element's "value" attribute.
template <class T>
void RegisterConstant(ZuvoResourceRegistry& registry, const wchar_t* tag) {
  registry.RegisterFactory(istring(tag), std::make_shared<Helpers::T_ZuvoConstantFactoryFactory<T>>());
}

// A list tag's factory collects one T from each child of the element into a vector.
template <class T>
void RegisterList(ZuvoResourceRegistry& registry, const wchar_t* tag) {
  registry.RegisterFactory(istring(tag),
                           std::make_shared<Helpers::T_ZuvoResourceCollectionFactoryFactory<std::vector<T>>>());
}

}  // namespace

// Each tag has its own registration; the tag text is what data files must spell, letter case
// included.
void RegisterBasicValueFactories(ZuvoResourceRegistry& registry) {
  RegisterConstant<bool>(registry, L"bool");
  RegisterConstant<int>(registry, L"int");
  RegisterConstant<float>(registry, L"float");
  RegisterConstant<zs::Point>(registry, L"Point");
  RegisterConstant<zs::Rect>(registry, L"Rect");
  RegisterConstant<zs::VectorT3<float>>(registry, L"Vector3");
  RegisterConstant<std::wstring>(registry, L"wstring");
  RegisterList<int>(registry, L"intarray");
  RegisterList<float>(registry, L"floatarray");
  RegisterList<zs::Point>(registry, L"pointarray");
  RegisterList<zs::Rect>(registry, L"rectarray");
  RegisterList<zs::VectorT3<float>>(registry, L"vector3array");
  RegisterList<std::wstring>(registry, L"wstringarray");
}
