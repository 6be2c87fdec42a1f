#include "data/catalog/ModelLooks.h"

#include <map>
#include <mutex>
#include <vector>

#include "data/RandomShuffle.h"
#include "data/TResourceHandle.h"
#include "data/catalog/CatalogIds.h"

namespace {

using TextList = std::vector<std::wstring>;

// The editor's loader thread draws looks while the main thread may.
std::mutex& BagLock() {
  static std::mutex* lock = new std::mutex();
  return *lock;
}

struct HairStyleBags {};
struct FaceBags {};

// Keyed by list name, exactly; one map per kind of look.
template <class Kind>
std::map<std::wstring, TextList>& NamedBags() {
  static auto* bags = new std::map<std::wstring, TextList>();
  return *bags;
}

// Keyed by gender: two genders other than "male" read one list through two bags.
std::map<istring, TextList, IStringLessOp>& DescriptionBags() {
  static auto* bags = new std::map<istring, TextList, IStringLessOp>();
  return *bags;
}

template <class Map, class Key>
std::wstring Draw(Map& bags, const Key& key, const istring& listName, const wchar_t* fallback) {
  const TResourceHandle<TextList> list{listName};
  if (!list) return fallback;
  std::lock_guard<std::mutex> guard(BagLock());
  TextList& bag = bags[key];
  if (bag.empty()) {
    bag = *list;
    RandomShuffle(bag);
  }
  // A list defined without entries has nothing to draw: the caller still needs a look.
  if (bag.empty()) return fallback;
  std::wstring drawn = std::move(bag.back());
  bag.pop_back();
  return drawn;
}

bool IsMale(const istring& gender) { return gender == kGenderMale; }

}  // namespace

std::wstring PickRandomHairStyle(const std::wstring& listName, const istring& gender) {
  return Draw(NamedBags<HairStyleBags>(), listName, istring(listName),
              IsMale(gender) ? L"xml/model_image_resources.xml:male_hair_style_1"
                             : L"xml/model_image_resources.xml:female_hair_style_1");
}

std::wstring PickRandomFace(const std::wstring& listName, const istring& gender) {
  return Draw(NamedBags<FaceBags>(), listName, istring(listName),
              IsMale(gender) ? L"xml/model_image_resources.xml:male_model1_face1"
                             : L"xml/model_image_resources.xml:female_model1_face1");
}

std::wstring PickRandomModelDescription(const istring& gender) {
  return Draw(DescriptionBags(), gender,
              istring(IsMale(gender) ? L"MALE_MODEL_DESCRIPTIONS" : L"FEMALE_MODEL_DESCRIPTIONS"),
              IsMale(gender) ? L"xml/model_image_resources.xml:male_model_a_description"
                             : L"xml/model_image_resources.xml:example_model_description");
}

size_t CountModelLookBags() {
  std::lock_guard<std::mutex> guard(BagLock());
  return NamedBags<HairStyleBags>().size() + NamedBags<FaceBags>().size() + DescriptionBags().size();
}
