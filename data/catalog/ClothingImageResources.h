// The image definitions of the model and of every garment image, given to the resource manager
// at the end of a catalogue load: read from the data, or (developer switch
// "bGENERATE_IMAGE_RESOURCES_FROM_SOURCE_ART") generated from the kits' image lists, one
// "image" per list entry at <type folder>\<gender>\<entry>.png.
#pragma once

#include <string>
#include <vector>

#include "data/istring.h"

class TiXmlElement;

// The folder of a kit's images by clothing type 0 to 14 (every accessory type shares one).
extern const wchar_t* const ClothingImageFolders[15];

// "xml/model_image_resources.xml:resources".
void LoadModelImageResources();
// "xml/v3_clothing_image_resources.xml:resources", or the generated definitions: those of the
// previous generation are released first, and the document is also written to
// "xml/generated_v3_clothing_image_resources.xml" in the user folder.
void LoadClothingImageResources();
// One "image" per non-empty entry of the kit's front, pattern, back and back-pattern lists; a
// kit of no gender lies under "female". Nothing for a name that is no kit.
void AppendKitImageDefinitions(TiXmlElement& parent, const istring& kitName);
void AppendImageListDefinitions(TiXmlElement& parent, const std::string& folder, const istring& listName);

// The ids the last generation defined (empty before the first).
std::vector<std::wstring> GetGeneratedImageIds();
