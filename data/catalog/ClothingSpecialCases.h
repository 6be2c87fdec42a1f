// Reading and writing the special layering rules file ("config\clothing\ClothingSpecialCases.xml"):
// root, then groups whose "names" lists first kits, each holding rules with the second kit's
// "name" and the optional "first_wants_layer" and "second_wants_layer".
#pragma once

#include <string>

#include "data/istring.h"

// Replaces the table with the file's rules when the file can be read; otherwise the table stays.
// The copy a developer wrote into the user folder is read first, else the data's (the archive
// hides copies in the game folder).
void ReadClothingSpecialCases(const istring& path);
// Writes the whole table to the path in the user folder, atomically. A first kit with an empty
// name shows a message box and writes nothing.
void WriteClothingSpecialCases(const std::string& path);
