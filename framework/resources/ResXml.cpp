/*
 * Casts the untyped payload back to XmlData and frees it with the resource.
 */
#include "framework/resources/ResXml.h"

#include "framework/resources/XmlData.h"

namespace zs {

ResXml::~ResXml() { delete GetXml(); }

XmlData* ResXml::GetXml() const { return static_cast<XmlData*>(GetPayload()); }

}  // namespace zs
