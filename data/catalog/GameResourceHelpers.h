// The few ways every screen reads the catalogue and the registry: the clothing type of a name,
// attribute display names, hats that hide hair, reloading a mode's XML files on a developer
// switch and comparing a name with a text.
#pragma once

#include <string>

#include "data/istring.h"

// The kit's type for a kit name, else the item's type for an item name, else 0.
int GetClothingTypeByName(const istring& name);
std::wstring ConcatIString(const std::wstring& prefix, const istring& id);
// The string-table text of "attr." + id, or the id's own text.
std::wstring GetLocalizedAttributeName(const istring& id);
// Whether the gender's list ("MALE_MODEL_HAIRS_HAT" for "male", else "FEMALE_MODEL_HAIRS_HAT")
// holds the hair style exactly; false when the list is not defined.
bool IsHairHiddenByHat(const std::wstring& hairStyle, const istring& gender);
// With "XMLReloadablesEnabled" true, drops and reloads each XML file of the named list so edits
// show without restarting; logs "Unloading <file>" and "Reloading <file>".
void ReloadXmlReloadables(const istring& listName);
// 0 when the id's text equals the text ignoring the case of A to Z, else 1.
int CompareIStringNoCase(const istring& id, const wchar_t* text);
