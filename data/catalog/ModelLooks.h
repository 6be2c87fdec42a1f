// Random looks for generated models: hair styles, faces and model descriptions drawn from the
// registry's look lists without repeats. Each list (hair styles and faces by list name, model
// descriptions by gender) has its own shuffled bag, refilled from the list's current value when
// empty, so every entry comes once per pass. An undefined or empty list gives the gender's default.
#pragma once

#include <cstddef>
#include <string>

#include "data/istring.h"

std::wstring PickRandomHairStyle(const std::wstring& listName, const istring& gender);
std::wstring PickRandomFace(const std::wstring& listName, const istring& gender);
// From "MALE_MODEL_DESCRIPTIONS" for "male", else "FEMALE_MODEL_DESCRIPTIONS".
std::wstring PickRandomModelDescription(const istring& gender);

// The bags made so far, of all three kinds (diagnostics).
size_t CountModelLookBags();
