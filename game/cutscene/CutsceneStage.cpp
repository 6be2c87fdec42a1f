/*
 * Holds a cutscene's state around a container item. Setup looks up nub items for character and
 * balloon positions, attaches the script runner to the container and loads the mouth-point table.
 * Commands then add, find, move and remove CSCharacter children through the stage, which also
 * records and deletes every character it made. Lookups go through the container's children, so a
 * character that is not under the container is not found by name or slot. Reset runs from the
 * constructor, the destructor and Setup, so each setup starts empty.
 */
#include "game/cutscene/CutsceneStage.h"

#include "framework/TypeIds.h"
#include "framework/resources/ResourceDef.h"
#include "framework/resources/ResourceManager.h"
#include "framework/resources/XmlData.h"
#include "game/cutscene/CSBubble.h"
#include "game/cutscene/CSCharacter.h"
#include "game/cutscene/CutsceneScriptManager.h"
#include "levels/ChildElements.h"

using zs::Point;

// Returned by GetMouthPosition whenever no table entry or mouth index fits.
const Point CutsceneStage::kDefaultMouth(125, 103);

namespace {

const wchar_t kMouthFile[] = L"xml/scripts/LevelIntro/mouth_positions.xml";

// A nub that was never found, or whose item is gone, gives the origin.
Point NubPosition(const zs::ItemRef<zs::Item>& nub) {
  zs::Item* item = nub.Get();
  return item ? item->GetPosition() : Point();
}

}  // namespace

// Builds an IMAGE resource definition by hand and loads it at once, so the picture needs no entry
// in the resource files. Gives null without a resource manager or when loading fails.
std::unique_ptr<zs::ResAnim> LoadOneOffAnim(const std::wstring& id, const std::wstring& file) {
  zs::ResourceManager* resources = zs::GetResourceManager();
  if (!resources) return nullptr;
  zs::ResourceDef definition;
  definition.type = L"IMAGE";
  definition.id = id;
  definition.file = file;
  definition.SetAttribute(1, L"1");
  definition.SetAttribute(2, L"1");
  auto anim = std::make_unique<zs::ResAnim>();
  if (!anim->Load(resources->GetImageLoader(), resources->GetFileSystem(), resources->GetDisplay(), &definition))
    return nullptr;
  return anim;
}

CutsceneStage::CutsceneStage() { Reset(); }

CutsceneStage::~CutsceneStage() { Reset(); }

CutsceneScriptManager* CutsceneStage::GetScriptManager() const { return scriptManager_.get(); }

void CutsceneStage::Setup(zs::Item* container) {
  // Reset comes first, so a second Setup drops the previous characters, nubs, background and
  // runner before anything new is looked up.
  Reset();
  if (!container) return;
  container_ = container;
  for (int i = 0; i < kSlots; ++i) {
    // Nub names follow character_nub_<slot> and bubble_nub_<slot>_<size>. For example, slot 2 with
    // size 1 looks up bubble_nub_2_1. A nub the container lacks stays unset and reads as the
    // origin.
    characterNubs_[i] = container->FindItem(L"character_nub_" + std::to_wstring(i));
    for (int j = 0; j < kBubbleSizes; ++j)
      bubbleNubs_[i][j] = container->FindItem(L"bubble_nub_" + std::to_wstring(i) + L"_" + std::to_wstring(j));
  }
  // The runner is given this stage, which is how CutsceneCommand::Stage reaches it.
  scriptManager_ = std::make_unique<CutsceneScriptManager>(this);
  container->AddChild(scriptManager_.get());

  mouthPositions_.clear();
  zs::XmlData xml;
  if (xml.LoadFromId(kMouthFile)) {
    // Each child element's tag name is the key, matched later against <name>_<emotion>. Its pos
    // and pos1 become mouth indices 0 and 1, and a missing point reads as the origin. A repeated
    // tag overwrites the earlier entry.
    ForEachChildElement(xml, [this](zs::XmlData& element) {
      Point pos, pos1;
      element.GetPoint(L"pos", pos, Point());
      element.GetPoint(L"pos1", pos1, Point());
      mouthPositions_[element.GetTagName()] = {pos, pos1};
    });
  }
}

void CutsceneStage::RunScript(const std::wstring& id) {
  // Without Setup there is no runner, and nothing runs.
  if (!scriptManager_) return;
  scriptManager_->RunScript(id);
  scriptManager_->SkipAll();
}

void CutsceneStage::StopScripts() {
  if (scriptManager_) scriptManager_->StopAll();
}

void CutsceneStage::FinishBubbles() {
  for (int slot = 0; slot < kSlots; ++slot) {
    if (CSCharacter* character = FindCharacterAtSlot(slot)) character->FinishBubbles();
  }
}

void CutsceneStage::Reset() {
  mouthPositions_.clear();
  for (auto& nub : characterNubs_) nub = nullptr;
  for (auto& row : bubbleNubs_)
    for (auto& nub : row) nub = nullptr;
  // The slot removals look characters up through the container, so they must run while container_
  // is still set.
  for (int slot = 0; slot < kSlots; ++slot) RemoveCharacterAtSlot(slot);
  while (!characters_.empty()) RemoveCharacter(characters_.back());
  // Cleared only after all removals. Any character not reached by slot, for example one whose
  // container is already gone, was deleted by the characters_ loop just above; each
  // RemoveCharacter call erases its entry, so that loop ends.
  container_ = nullptr;
  // The actor goes before the animation it was given, so it never points at a freed animation.
  background_.reset();
  backgroundAnim_.reset();
  // The runner's scripts and their commands go with it.
  scriptManager_.reset();
}

// Gives null when the stage has no container. Neither the name nor the slot is checked for an
// occupant; the Character command removes both first. The picture loads and the character is
// placed before return.
CSCharacter* CutsceneStage::AddCharacter(const std::wstring& name, int slot, bool inverted) {
  zs::Item* container = container_.Get();
  if (!container) return nullptr;
  auto* character = new CSCharacter();
  character->SetName(name + L"_character");
  character->characterName = name;
  character->inverted = inverted;
  character->slot = slot;
  character->stage = this;
  container->AddChild(character);
  // The stage deletes its characters; the container only shows them.
  characters_.push_back(character);
  character->LoadImage();
  character->PlaceAtSlot();
  return character;
}

// The first matching child in the container's order wins, and duplicates are not detected. Gives
// null without a container.
CSCharacter* CutsceneStage::FindCharacterByName(const std::wstring& name) const {
  zs::Item* container = container_.Get();
  if (!container) return nullptr;
  for (zs::Item* child : container->GetChildren()) {
    if (child->IsKindOf(zs::kTypeCSCharacter) && static_cast<CSCharacter*>(child)->characterName == name)
      return static_cast<CSCharacter*>(child);
  }
  return nullptr;
}

// The first child whose slot matches wins. Gives null without a container.
CSCharacter* CutsceneStage::FindCharacterAtSlot(int slot) const {
  zs::Item* container = container_.Get();
  if (!container) return nullptr;
  for (zs::Item* child : container->GetChildren()) {
    if (child->IsKindOf(zs::kTypeCSCharacter) && static_cast<CSCharacter*>(child)->slot == slot)
      return static_cast<CSCharacter*>(child);
  }
  return nullptr;
}

// Null is ignored, so the lookup-based removers can pass misses straight through. The character
// leaves whichever parent it has, removes its own parts and is then deleted.
void CutsceneStage::RemoveCharacter(CSCharacter* character) {
  if (!character) return;
  std::erase(characters_, character);
  if (zs::Item* parent = character->GetParent()) parent->RemoveChild(character);
  character->RemoveParts();
  delete character;
}

void CutsceneStage::RemoveCharacterByName(const std::wstring& name) { RemoveCharacter(FindCharacterByName(name)); }
void CutsceneStage::RemoveCharacterAtSlot(int slot) { RemoveCharacter(FindCharacterAtSlot(slot)); }

Point CutsceneStage::GetCharacterNubPosition(int slot) const {
  // An out-of-range slot gives the origin rather than indexing past the array.
  if (slot < 0 || slot >= kSlots) return Point();
  return NubPosition(characterNubs_[slot]);
}

Point CutsceneStage::GetBubbleNubPosition(int slot, int size) const {
  if (slot < 0 || slot >= kSlots || size < 0 || size >= kBubbleSizes) return Point();
  return NubPosition(bubbleNubs_[slot][size]);
}

Point CutsceneStage::GetMouthPosition(const CSCharacter* character, int mouth) const {
  if (!character) return kDefaultMouth;
  // The key joins name and emotion. For example, a character "a" with emotion "neutral" looks up
  // "a_neutral".
  auto found = mouthPositions_.find(character->characterName + L"_" + character->emotion);
  // Setup stores two points per entry, so a mouth index other than 0 or 1 falls back to the
  // default.
  if (found == mouthPositions_.end() || mouth < 0 || mouth >= static_cast<int>(found->second.size()))
    return kDefaultMouth;
  Point point = found->second[static_cast<size_t>(mouth)];
  // For an inverted character x is mirrored across the picture's width: x 30 on a 200-wide picture
  // becomes 170. Without a picture or surface the width counts as 0, which gives -x.
  if (character->inverted) {
    const zs::Actor* picture = character->GetPicture();
    const zs::SurfacePtr surface = picture ? picture->GetSurface() : zs::SurfacePtr();
    point.x = (surface ? surface->GetWidth() : 0) - point.x;
  }
  return point;
}

// The path serves as both the resource id and the file. A picture that does not load, or a missing
// container, leaves the current background unchanged.
void CutsceneStage::SetBackground(const std::wstring& path) {
  std::unique_ptr<zs::ResAnim> anim = LoadOneOffAnim(path, path);
  zs::Item* container = container_.Get();
  if (!anim || !container) return;
  // The actor is created and attached once, then reused for every later background.
  if (!background_) {
    background_ = std::make_unique<zs::Actor>(L"cutscene_background");
    container->AddChild(background_.get());
  }
  // The old animation is released only after the actor has switched to the new one.
  background_->SetAnim(anim.get(), -1, -1);
  backgroundAnim_ = std::move(anim);
}
