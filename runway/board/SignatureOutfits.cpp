/*
 * Keeps three SignatureOutfitEntry objects for the runway and binds them to the screen's
 * signatures panel, poster and button. Reset rebuilds the entries from the level, and AttachTo
 * must come after it, since it lays out the entries that exist and replays the player's saved
 * completions through Check. UpdateMatches first clears every room's outfit index and every
 * entry's blinking, then lets each entry test each room. Check, GetRecord and GetGender reach
 * entries only through GetEntry, which guards the index range.
 */
#include "runway/board/SignatureOutfits.h"

#include "framework/Actor.h"
#include "framework/resources/ResourceManager.h"
#include "levels/player/PlayerProfile.h"
#include "model/DressedModelActor.h"
#include "runway/RunwayMode.h"
#include "shell/system/TextConvert.h"
#include "widgets/controls/Button.h"

namespace {

// A city name and the offset added to the poster button's position when the level's city equals
// that name exactly.
struct CityShift {
  const wchar_t* city;
  zs::Point by;
};
// Each city's poster button sits a little off the button's place in the screen file.
const CityShift kButtonShifts[] = {
    {L"Jakarta", {-4, -10}}, {L"Paris", {-5, -18}}, {L"SanFrancisco", {2, -3}}, {L"LosAngeles", {-6, -11}}};

// Loads the image file with the given cel count, in the format RunwayLevel picks for that file;
// null when there is no resource manager, and callers then leave the current animation in place.
zs::ResAnim* CityImage(const std::wstring& file, int cels) {
  zs::ResourceManager* resources = zs::GetResourceManager();
  return resources ? resources->GetImage(file, std::wstring(), cels, 1, file, RunwayLevel::ImageFormatFor(file),
                                         std::wstring())
                   : nullptr;
}

// Finds the child named prefix plus the entry number, e.g. "signature_check_" and entry 2 give
// "signature_check_2"; null when the parent is missing or the child is not an Actor.
zs::Actor* CheckItem(zs::Item* parent, const std::wstring& prefix, int entry) {
  return parent ? dynamic_cast<zs::Actor*>(parent->FindChild(prefix + zs::IntToText(entry))) : nullptr;
}

}  // namespace

// Defaulted out of line; destroying the vector destroys each entry with its models and big
// picture.
SignatureOutfits::~SignatureOutfits() = default;

// The vector is cleared before resizing so every slot starts null, then each gets a fresh entry;
// entry j is given row j, so it shows the level's outfit of that row.
void SignatureOutfits::Reset() {
  entries_.clear();
  entries_.resize(kCount);
  for (int j = 0; j < kCount; ++j) {
    entries_[static_cast<size_t>(j)] = std::make_unique<SignatureOutfitEntry>(&runway_);
    entries_[static_cast<size_t>(j)]->Init(j);
  }
}

void SignatureOutfits::AttachTo(zs::Item* content) {
  const std::wstring folder = runway_.GetLevel().GetImageFolder();
  // 1.
  panel_ = content ? content->FindChild(L"runway_signatures") : nullptr;
  // Either lookup may give null, and the poster also becomes null when the child is not an Actor;
  // each later step checks before use.
  poster_ = content ? dynamic_cast<zs::Actor*>(content->FindChild(L"runway_signature_poster")) : nullptr;
  // 2.
  if (zs::Actor* poster = poster_.Get()) {
    // The poster's animation is replaced only when the image loads.
    if (zs::ResAnim* picture = CityImage(folder + L"poster.png", 1)) poster->SetAnim(picture, -1, -1);
  }
  // 3.
  for (auto& entry : entries_) {
    // Layout accepts a null panel or poster, so entries are laid out even when one is missing.
    if (entry) entry->Layout(panel_.Get(), poster_.Get());
  }
  // 4. The runway empties these slots at level start, so in play this finds nothing.
  if (const PlayerProfile* profile = GetCurrentProfile()) {
    for (int i = 0; i < kCount; ++i) {
      const std::wstring saved = profile->GetLevelOutfit(profile->curStage, profile->curLevel, i);
      if (!saved.empty()) Check(i, -1, saved);
    }
  }
  // 5.
  zs::Item* panel = panel_.Get();
  // The button is searched inside the panel, so without a panel there is no button.
  button_ = panel ? dynamic_cast<zs::Button*>(panel->FindChild(L"runway_signatures_button")) : nullptr;
  if (zs::Button* button = button_.Get()) {
    if (zs::ResAnim* picture = CityImage(folder + L"poster_button.png", 4)) button->SetAnim(picture, -1, -1);
    const std::wstring city = runway_.GetLevel().GetCity();
    for (const CityShift& shift : kButtonShifts) {
      // E.g. for Paris the button moves by (-5, -18); a city missing from the table keeps the
      // screen file's place, and since the names differ at most one shift applies.
      if (city == shift.city) button->SetPosition(button->GetPosition() + shift.by);
    }
    // The button is enabled only while some entry's mannequin is visible.
    button->SetEnabled(AnyMannequinVisible());
  }
}

bool SignatureOutfits::HandleEvent(int32_t, zs::Point) { return false; }

void SignatureOutfits::UpdateMatches() {
  DressingRooms& rooms = runway_.GetDressingRooms();
  // 1. and 2.
  for (int r = 0; r < rooms.Count(); ++r) rooms.GetRoom(r).SetSignatureOutfit(-1);
  // Rooms go back to -1 and all blinking stops before any Matches call, since Matches starts the
  // blinking; without this, pieces of an outfit no longer worn would keep blinking.
  for (auto& entry : entries_) {
    if (entry) entry->ResetLook();
  }
  // 3. A later entry replaces an earlier one.
  for (int r = 0; r < rooms.Count(); ++r) {
    for (auto& entry : entries_) {
      if (entry && entry->Matches(r)) rooms.GetRoom(r).SetSignatureOutfit(entry->GetIndex());
    }
  }
}

void SignatureOutfits::Check(int entry, int room, const std::wstring& recordText) {
  // An index outside 0 to 2, or any index before Reset, returns before anything changes.
  SignatureOutfitEntry* completed = GetEntry(entry);
  if (!completed) return;
  // 1.
  zs::Item* panel = panel_.Get();
  zs::Actor* poster = poster_.Get();
  // The marks are set only when both panel and poster are bound; a mark missing from either is
  // skipped.
  if (panel && poster) {
    for (zs::Actor* check : {CheckItem(panel, L"signature_check_", entry), CheckItem(poster, L"signature_check2_", entry)}) {
      if (check) check->SetCel(0);
    }
  }
  // 2. to 4.
  ModelRecord& record = completed->GetRecord();
  // The score is set first, then the room's look and after it the record text are written into the
  // record, so when both are given the text is applied last.
  record.score = 1;
  // Room -1, or any room past the count, skips the room's look.
  if (room >= 0 && room < runway_.GetDressingRooms().Count()) {
    runway_.GetDressingRooms().GetRoom(room).FillModelRecord(record);
  }
  if (!recordText.empty()) record.FromString(recordText);
}

// Nothing else looks different for pieces that hang on the racks: the mannequins simply show
// their pieces plain until the next match.
void SignatureOutfits::RefreshRackPieces() {
  // Before Reset the vector is empty and this does nothing.
  for (auto& entry : entries_) {
    if (entry) entry->ResetMannequinColors();
  }
}

bool SignatureOutfits::AnyMannequinVisible() const {
  for (const auto& entry : entries_) {
    // An entry without a mannequin counts as not visible.
    if (entry && entry->GetMannequin() && entry->GetMannequin()->IsVisible()) return true;
  }
  return false;
}

SignatureOutfitEntry* SignatureOutfits::GetEntry(int index) const {
  // Before Reset the vector is empty, so every index gives null.
  if (index < 0 || index >= static_cast<int>(entries_.size())) return nullptr;
  return entries_[static_cast<size_t>(index)].get();
}

ModelRecord SignatureOutfits::GetRecord(int index) const {
  const SignatureOutfitEntry* entry = GetEntry(index);
  // Returns a copy; a missing entry gives a default ModelRecord.
  return entry ? entry->GetRecord() : ModelRecord();
}

istring SignatureOutfits::GetGender(int index) const {
  const SignatureOutfitEntry* entry = GetEntry(index);
  return entry ? entry->GetGender() : istring();
}
