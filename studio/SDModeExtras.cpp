/*
 * Connects the designer mode to the optional helper library. OpenBridge asks the library for a
 * bridge, links this object to it and sends model descriptions and hairs for both genders. The
 * library then calls back with dressing requests. RunOrQueue runs a request at once on the thread
 * that built this object and queues requests from any other thread until RunQueuedCallbacks drains
 * them there. The Now methods act on the mode's model item, and the constructor and destructor
 * pair OLE start-up with its shutdown.
 */
#include "studio/SDModeExtras.h"

#include "data/TResourceHandle.h"
#include "data/catalog/CatalogIds.h"
#include "data/catalog/ClothingItemRegistry.h"
#include "data/catalog/ClothingKitRegistry.h"
#include "data/catalog/ModelLooks.h"
#include "levels/CatalogLoading.h"
#include "levels/player/PlayerProfile.h"
#include "model/DressedModelActor.h"
#include "model/KitViewActor.h"
#include "platform/win32/WinOle.h"
#include "shell/system/TextConvert.h"
#include "studio/HelperBridgeLibrary.h"
#include "studio/SpecialDesignerMode.h"

namespace Internal {

namespace {

// The library's bytes are Latin-1; a null pointer is no text at all.
SDModeExtras::Arg Read(const char* text) {
  // Keeping null apart from empty text lets the dressing code tell a missing argument from an
  // empty one.
  if (text == nullptr) return std::nullopt;
  return zs::NarrowToWide(std::string(text));
}

// A missing argument reads as the empty string wherever only the text matters.
const std::wstring& Text(const SDModeExtras::Arg& arg) {
  static const std::wstring empty;
  return arg ? *arg : empty;
}

bool IsAccessoryName(const std::wstring& name) {
  // Kit names are checked as accessory kits, all other names as accessory items.
  return IsClothingKitName(name) ? IsAccessoryKit(name) : IsAccessoryItem(name);
}

istring GenderOf(const DressedModelActor& model) { return istring(model.GetBody().GetGender()); }

}  // namespace

// The building thread becomes the mode thread for every later callback, so the object must be
// built on it.
SDModeExtras::SDModeExtras(SpecialDesignerMode& mode) : mode_(mode), modeThread_(std::this_thread::get_id()) {
  OleInitialize(nullptr);
}

SDModeExtras::~SDModeExtras() {
  // Close is called whenever the library exports it, with the bridge as it stands; the pointer is
  // cleared before OLE shuts down.
  if (CloseBridgeFunction close = GetCloseBridge()) close(bridge_);
  bridge_ = nullptr;
  OleUninitialize();
}

void SDModeExtras::OpenBridge() {
  const OpenBridgeFunction open = GetOpenBridge();
  if (open == nullptr) return;
  bridge_ = open(this);
  // A library that gives no bridge has nothing to be told.
  if (bridge_ == nullptr) return;
  // The model lists are sent only after the link is set.
  bridge_->SetLink(this);
  SendModelDescriptions(kGenderFemale);
  SendModelDescriptions(kGenderMale);
  SendModelHairs(kGenderFemale);
  SendModelHairs(kGenderMale);
}

void SDModeExtras::SendModelDescriptions(const istring& gender) {
  SendList(gender, L"MALE_MODEL_DESCRIPTIONS", L"FEMALE_MODEL_DESCRIPTIONS", &HelperBridge::AddModelDescription);
}

void SDModeExtras::SendModelHairs(const istring& gender) {
  SendList(gender, L"MALE_MODEL_HAIRS", L"FEMALE_MODEL_HAIRS", &HelperBridge::AddModelHair);
}

void SDModeExtras::SendList(const istring& gender, const wchar_t* maleList, const wchar_t* femaleList,
                            void (HelperBridge::*add)(const char*, const char*)) {
  if (bridge_ == nullptr) return;
  // Male takes the male list and any other gender the female one; an undefined list sends nothing.
  const TResourceHandle<std::vector<std::wstring>> list{istring(gender == kGenderMale ? maleList : femaleList)};
  if (!list) return;
  const std::string genderText = zs::WideToNarrow(gender.GetText());
  // Each entry goes with the gender's text; the narrowed strings live only for the duration of the
  // call.
  for (const std::wstring& entry : *list) (bridge_->*add)(genderText.c_str(), zs::WideToNarrow(entry).c_str());
}

DressedModelActor* SDModeExtras::Model() const { return dynamic_cast<DressedModelActor*>(mode_.FindItem(L"model")); }

// --- Callbacks -------------------------------------------------------------------------------

void SDModeExtras::RunOrQueue(std::function<void()> call) {
  // A call on the mode thread runs at once, so it can overtake calls still queued from other
  // threads.
  if (std::this_thread::get_id() == modeThread_) {
    call();
    return;
  }
  std::lock_guard<std::mutex> lock(queueLock_);
  queued_.push_back(std::move(call));
}

void SDModeExtras::RunQueuedCallbacks() {
  std::vector<std::function<void()>> calls;
  {
    std::lock_guard<std::mutex> lock(queueLock_);
    // The queue is taken under the lock and run outside it, so callbacks may queue more; those
    // wait for the next drain.
    calls.swap(queued_);
  }
  for (auto& call : calls) call();
}

void SDModeExtras::DressModel(const char* gender, const char* description, const char* hair, const char* category,
                              const char* name, const char* baseColor, const char* pattern, const char* patternColor,
                              const char* accentColor) {
  // The texts are copied at once: the library's pointers need not outlive the call.
  RunOrQueue([this, args = std::vector<Arg>{Read(gender), Read(description), Read(hair), Read(category), Read(name),
                                            Read(baseColor), Read(pattern), Read(patternColor), Read(accentColor)}] {
    // The arguments keep the library's parameter order.
    DressModelNow(args[0], args[1], args[2], args[3], args[4], args[5], args[6], args[7], args[8]);
  });
}

void SDModeExtras::PutOnItem(const char* name) {
  // The library never gives a null name; should one come, there is nothing to put on.
  if (name == nullptr) return;
  // The name is non-null here, so the optional always holds text.
  RunOrQueue([this, item = *Read(name)] { PutOnItemNow(item); });
}

void SDModeExtras::ReloadClothingData() {
  RunOrQueue([] {
    LoadClothingCatalog();
    // The load lists only the data files' items: the player's closet items are entered again,
    // as a progress load enters them.
    if (PlayerProfile* profile = GetCurrentProfile()) profile->CreateClosetItems();
  });
}

void SDModeExtras::DressModelNow(const Arg& gender, const Arg& description, const Arg& hair, const Arg& category,
                                 const Arg& name, const Arg& baseColor, const Arg& pattern, const Arg& patternColor,
                                 const Arg& accentColor) {
  DressedModelActor* model = Model();
  if (model == nullptr) return;
  // 1. Another gender (a missing one counts as another): a random model of it, undressed.
  const istring genderId(Text(gender));
  // A changed gender undresses the model. Without a description, the style is first brought in
  // line and a random model of the new gender is chosen.
  if (genderId != GenderOf(*model)) {
    if (!description) {
      mode_.EnsureStyleMatchesGender(genderId);
      model->SetModelDescription(PickRandomModelDescription(genderId));
    }
    model->Undress();
  }
  // 2. The description given, or a random one of the gender for an empty one. The new
  // description is applied before its gender is read, so the style follows the model shown.
  if (description) {
    model->SetModelDescription(description->empty() ? PickRandomModelDescription(genderId) : *description);
    model->ApplyPropertyChanges();
    mode_.EnsureStyleMatchesGender(GenderOf(*model));
    model->GetBody().SetHairVisible(true);
  }
  // 3.
  if (hair) {
    model->GetBody().SetHairVisible(true);
    // An empty hair only makes the hair visible; a named one is applied after pending property
    // changes and also set as the hatless hair.
    if (!hair->empty()) {
      model->ApplyPropertyChanges();
      model->GetBody().SetHair(*hair);
      model->SetHatlessHair(*hair);
    }
  }
  const std::wstring& piece = Text(category);
  // 4. A garment or accessory by name.
  if (name && !name->empty()) {
    // An accessory replaces every worn one, so the model wears one at a time.
    if (IsAccessoryName(*name)) {
      model->RemoveAllAccessories();
      model->AddAccessory(*name);
    } else {
      const bool kit = IsClothingKitName(*name);
      const struct {
        const wchar_t* category;
        KitViewActor& view;
        void (DressedModelActor::*set)(const std::wstring&);
      } pieces[] = {{L"shirt", model->GetTopKit(), &DressedModelActor::SetTop},
                    {L"pants", model->GetBottomKit(), &DressedModelActor::SetBottom},
                    {L"shoes", model->GetShoesKit(), &DressedModelActor::SetShoes},
                    {L"suit", model->GetOnePieceKit(), &DressedModelActor::SetOnePiece}};
      for (const auto& entry : pieces) {
        // Only the entry matching the category is dressed; an unknown category changes nothing but
        // still reapplies the outlines.
        if (piece != entry.category) continue;
        // Kits take the colour and pattern names; items are set by name alone.
        if (kit) {
          DressKitView(entry.view, *name, Text(baseColor), Text(pattern), Text(patternColor), Text(accentColor));
        } else {
          (model->*entry.set)(*name);
        }
      }
    }
    mode_.ApplyOutlines();
    return;
  }
  // 5. No name: a piece taken off, or everything without a category.
  if (!category) {
    // Without a category the whole model is undressed; a category matching none of the names below
    // does nothing.
    model->Undress();
    return;
  }
  if (piece == L"shirt") model->SetTop(std::wstring());
  if (piece == L"pants") model->SetBottom(std::wstring());
  if (piece == L"shoes") model->SetShoes(std::wstring());
  if (piece == L"suit") model->SetOnePiece(std::wstring());
  if (piece == L"acc") model->RemoveAllAccessories();
}

void SDModeExtras::DressKitView(KitViewActor& view, const std::wstring& kit, const std::wstring& baseColor,
                                const std::wstring& pattern, const std::wstring& patternColor,
                                const std::wstring& accentColor) {
  view.SetKit(kit);
  view.SetBaseColor(baseColor);
  view.SetPatternName(pattern);
  view.SetPatternColor(patternColor);
  view.SetAccentColor(accentColor);
  mode_.ApplyOutlines();
}

void SDModeExtras::PutOnItemNow(const std::wstring& name) {
  DressedModelActor* model = Model();
  if (model == nullptr) return;
  const bool item = IsClothingItemName(name);
  const bool kit = IsClothingKitName(name);
  // A name that is neither an item nor a kit undresses the model.
  if (!item && !kit) {
    model->Undress();
    return;
  }
  const bool accessory = kit ? IsAccessoryKit(name) : IsAccessoryItem(name);
  const istring gender = item ? GetClothingItemGender(name) : GetClothingKitGender(name);
  // Another gender brings a random model of that gender, undressed. An accessory of the same
  // gender also undresses the model first, so it is worn alone.
  if (gender != GenderOf(*model)) {
    mode_.EnsureStyleMatchesGender(gender);
    model->SetModelDescription(PickRandomModelDescription(gender));
    model->Undress();
  } else if (accessory) {
    model->Undress();
  }
  model->PutOn(name);
  mode_.ApplyOutlines();
}

}  // namespace Internal
