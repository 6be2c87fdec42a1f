/*
 * Keeps resource definitions, read from XML resource files or made at run time, and loads images,
 * fonts, sounds and XML documents from them on demand by id. GetAnim, GetFontById, LoadSound and
 * GetXml all go through LoadOnce, which lets one thread at a time load a given id and appends the
 * result to the loaded list, where later requests find it. lock_ (taken through ListLock) guards
 * both lists and the malformed-file record, stringsLock_ guards the string table, and loadingLock_
 * with loadingDone_ tracks ids being loaded. Resources and definitions are deleted only after
 * lock_ is released. XML ids with a section load through XmlData, which calls back into GetXml for
 * the whole file.
 */
#include "framework/resources/ResourceManager.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <memory>
#include <thread>

#include "framework/TypeIds.h"
#include "framework/resources/ResAnim.h"
#include "framework/resources/ResFont.h"
#include "framework/resources/ResXml.h"
#include "framework/resources/ResourceDef.h"
#include "framework/resources/XmlData.h"
#include "shell/system/Log.h"
#include "shell/system/TextConvert.h"

namespace zs {

namespace {

// Atomic, so loader threads can fetch the manager while the main thread sets it; the manager's
// lifetime is not managed here.
std::atomic<ResourceManager*> gResourceManager{nullptr};

// Set once by the game's configuration, before any loader thread runs.
GameTextSource& TextSource() {
  // Built on first use, so it already exists when SetGameTextSource assigns it.
  static GameTextSource source;
  return source;
}

std::wstring GetRunningGameText(const std::wstring& key) {
  const GameTextSource& source = TextSource();
  // An empty std::function counts as none installed and gives the empty text, which GetString then
  // treats as absent.
  return source ? source(key) : std::wstring();
}

// An attribute read through XmlData::GetString: "#key" resolves, and empty counts as absent.
std::wstring Attribute(XmlData& element, const wchar_t* name, const wchar_t* defaultValue) {
  std::wstring value;
  element.GetString(name, value, defaultValue);
  return value;
}

// Sixteen numbers separated by blanks, commas, semicolons or tabs; missing ones are 0.
void ParseMatrix(const std::wstring& text, float matrix[16]) {
  const std::vector<std::wstring> parts = SplitText(text, L" ,;\t", false);
  // Example: "1,0 0" gives matrix[0]=1, matrix[1]=0, matrix[2]=0 and zeros for the other thirteen;
  // parts beyond sixteen are ignored.
  for (size_t i = 0; i < 16; ++i) matrix[i] = i < parts.size() ? static_cast<float>(WideCharsToFloat(parts[i].c_str())) : 0.0f;
}

// An image defined at run time rather than read from a resource file; never permanent.
ResourceDef* NewImageDefinition(const std::wstring& file, const std::wstring& id) {
  // The caller owns the new definition until it is handed to AppendDefinition.
  auto* definition = new ResourceDef;
  definition->type = L"IMAGE";
  definition->id = id;
  definition->file = file;
  definition->perm = L"no";
  return definition;
}

}  // namespace

// The manager's lock over its two lists. Never nested on one thread: the shared mutex object
// does not count its own nesting.
class ResourceManager::ListLock {
 public:
  explicit ListLock(Mutex& mutex) : mutex_(mutex) { mutex_.Lock(); }
  ~ListLock() { mutex_.Unlock(); }
  ListLock(const ListLock&) = delete;
  ListLock& operator=(const ListLock&) = delete;

 private:
  Mutex& mutex_;
};

ResourceManager::ResourceManager(ImageLoader* imageLoader, Display* display, FileSystem* fileSystem)
    : Base(L"ResourceManager"), imageLoader_(imageLoader), display_(display), fileSystem_(fileSystem) {
  // Reserving only avoids early reallocations; both lists still grow past 100.
  loaded_.reserve(100);
  definitions_.reserve(100);
  // The shared mutex object must exist before any ListLock locks it.
  lock_.Create();
}

ResourceManager::~ResourceManager() {
  // Resources, permanent ones included, are deleted before the definitions they were loaded from.
  UnloadAll(true);
  for (ResourceDef* definition : definitions_) delete definition;
  definitions_.clear();
  // Cleared under its lock, like every other access to strings_.
  std::lock_guard<std::mutex> guard(stringsLock_);
  strings_.clear();
}

bool ResourceManager::IsKindOf(int32_t typeId) const {
  return typeId == kTypeResourceManager || Base::IsKindOf(typeId);
}

void ResourceManager::Append(Res* resource) {
  // The manager takes ownership: Unload, UnloadAll and the destructor delete whatever is in this
  // list.
  ListLock guard(lock_);
  loaded_.push_back(resource);
}

void ResourceManager::AppendDefinition(ResourceDef* definition) {
  ListLock guard(lock_);
  definitions_.push_back(definition);
}

ResourceDef* ResourceManager::FindDefinition(const std::wstring& id) {
  ListLock guard(lock_);
  // Linear search in list order, so with duplicate ids the earliest definition wins. The pointer
  // is used after the lock is released, so it stays valid only while nobody removes that
  // definition.
  for (ResourceDef* definition : definitions_) {
    if (definition->id == id) return definition;
  }
  return nullptr;
}

std::wstring ResourceManager::DuplicateDefinition(const std::wstring& sourceId, const std::wstring& newId) {
  ListLock guard(lock_);
  // Runs only while the lock is already held, so it reads definitions_ directly; going through
  // FindDefinition would nest ListLock.
  auto isDefined = [this](const std::wstring& id) {
    return std::any_of(definitions_.begin(), definitions_.end(), [&](ResourceDef* d) { return d->id == id; });
  };
  auto source = std::find_if(definitions_.begin(), definitions_.end(), [&](ResourceDef* d) { return d->id == sourceId; });
  if (source == definitions_.end()) return {};
  std::wstring id = newId;
  // Loops only when newId is empty. Example: with "btn-1" already defined, sourceId "btn" yields
  // "btn-2". A non-empty newId is used as given, even when already defined.
  for (int n = 1; id.empty(); ++n) {
    const std::wstring candidate = sourceId + L"-" + IntToText(n);
    if (!isDefined(candidate)) id = candidate;
  }
  // Copies every field of the source, its attributes and filesMissing flag included, then renames
  // the copy.
  auto* copy = new ResourceDef(**source);
  copy->id = id;
  definitions_.push_back(copy);
  return id;
}

void ResourceManager::Unload(Res* resource) {
  {
    ListLock guard(lock_);
    auto it = std::find(loaded_.begin(), loaded_.end(), resource);
    if (it != loaded_.end()) loaded_.erase(it);
  }
  // Deleted after the lock is released. A resource absent from the list is still deleted, so the
  // caller's pointer is always consumed.
  delete resource;
}

void ResourceManager::RemoveDefinition(ResourceDef* definition) {
  {
    ListLock guard(lock_);
    auto it = std::find(definitions_.begin(), definitions_.end(), definition);
    if (it != definitions_.end()) definitions_.erase(it);
  }
  // As in Unload, deletion follows the unlock and happens even when the definition was not in the
  // list.
  delete definition;
}

Res* ResourceManager::FindLoaded(const std::wstring& id) {
  ListLock guard(lock_);
  for (Res* resource : loaded_) {
    // With duplicate ids the earliest loaded resource is returned.
    if (resource->GetId() == id) return resource;
  }
  return nullptr;
}

std::wstring ResourceManager::ResolveText(const std::wstring& text) {
  // Example: "#title" looks up the key "title"; "title" and the empty text are returned unchanged.
  if (text.empty() || text[0] != L'#') return text;
  return GetString(text.substr(1), std::wstring());
}

std::wstring ResourceManager::GetString(const std::wstring& key, const std::wstring& defaultValue) {
  {
    // A table entry wins even when its text is empty. The lock is released before the game source
    // is asked, so that source may itself call back into the string table.
    std::lock_guard<std::mutex> guard(stringsLock_);
    auto it = strings_.find(key);
    if (it != strings_.end()) return it->second;
  }
  std::wstring text = GetRunningGameText(key);
  // Only an empty game text falls back to defaultValue.
  return text.empty() ? defaultValue : text;
}

bool ResourceManager::HasDefinition(const std::wstring& id) { return FindDefinition(id) != nullptr; }

bool ResourceManager::IsLoaded(const std::wstring& id) { return FindLoaded(id) != nullptr; }

Res* ResourceManager::LoadOnce(const std::wstring& id, const std::function<Res*()>& load) {
  const std::thread::id self = std::this_thread::get_id();
  bool owner = false;
  {
    // Lock order here is loadingLock_ first, then lock_ inside FindLoaded, so code that holds
    // lock_ must not wait for loadingLock_.
    std::unique_lock<std::mutex> wait(loadingLock_);
    // A load that asks for its own id again on the same thread must not wait for itself.
    loadingDone_.wait(wait, [&] {
      auto it = loading_.find(id);
      return it == loading_.end() || it->second == self;
    });
    // Checked after the wait, so a thread that waited for another thread's load returns that
    // result instead of loading again.
    if (Res* resource = FindLoaded(id)) return resource;
    // Only the first registration owns the id. A nested request on the same thread finds its own
    // entry, gets owner false and leaves the entry for the outer call to remove.
    owner = loading_.emplace(id, self).second;
  }
  // load runs with no manager lock held, so it may call FindDefinition, Append or LoadOnce for
  // other ids.
  Res* resource = load();
  // A failed load appends nothing: the waiting threads then wake, find nothing loaded and each try
  // the load in turn.
  if (resource != nullptr) Append(resource);
  if (owner) {
    {
      std::lock_guard<std::mutex> guard(loadingLock_);
      loading_.erase(id);
    }
    // notify_all, because waiters for different ids share this one condition variable.
    loadingDone_.notify_all();
  }
  return resource;
}

ResAnim* ResourceManager::GetAnim(const std::wstring& id) {
  // A resource of another kind under the same id is not an image.
  return dynamic_cast<ResAnim*>(LoadOnce(id, [&]() -> Res* { return LoadAnim(id); }));
}

ResAnim* ResourceManager::LoadAnim(const std::wstring& id) {
  ResourceDef* definition = FindDefinition(id);
  // An id with no definition gives null without a log line; a definition that fails to load is
  // logged and the partial anim is deleted.
  if (definition == nullptr) return nullptr;
  auto* anim = new ResAnim;
  if (anim->Load(imageLoader_, fileSystem_, display_, definition)) return anim;
  LogLine(L"LoadAnim(" + id + L") could not create resource.\n");
  delete anim;
  return nullptr;
}

ResAnim* ResourceManager::GetImage(const std::wstring& file, const std::wstring& alphaSource, int cels, int loops,
                                   const std::wstring& id, const std::wstring& format, const std::wstring& memory) {
  // An id that is already loaded or that loads now wins, and the other arguments are then ignored.
  if (ResAnim* anim = GetAnim(id)) return anim;
  ResourceDef* definition = NewImageDefinition(file, id);
  // Positions written: 1 loops, 2 cels, 3 alpha source, 5 "0", 6 format, 7 memory.
  // GetImageFromFile differs by writing "1" at position 5 and leaving the rest empty.
  definition->SetAttribute(1, IntToText(loops));
  definition->SetAttribute(2, IntToText(cels));
  definition->SetAttribute(3, alphaSource);
  definition->SetAttribute(5, L"0");
  definition->SetAttribute(6, format);
  definition->SetAttribute(7, memory);
  AppendDefinition(definition);
  return GetAnim(id);
}

ResAnim* ResourceManager::GetImageFromFile(const std::wstring& file, const std::wstring& id) {
  if (ResAnim* anim = GetAnim(id)) return anim;
  ResourceDef* definition = NewImageDefinition(file, id);
  definition->SetAttribute(5, L"1");
  AppendDefinition(definition);
  return GetAnim(id);
}

ResFont* ResourceManager::GetFont(const std::wstring& face, int size, bool bold, bool italic, bool underline) {
  wchar_t id[512];
  // Example: face "Arial", size 12 gives "Arial_12_00". The last field is always 0, and bold,
  // italic and underline do not enter the id, so fonts that differ only in style share an id.
  // swprintf writes at most 512 wide characters, the terminator included.
  std::swprintf(id, sizeof(id) / sizeof(id[0]), L"%ls_%d_%02d", face.c_str(), size, 0);
  // This definition lives on the stack and is never registered, so HasDefinition does not see the
  // font ids made here.
  ResourceDef definition;
  definition.type = L"FONT";
  definition.id = id;
  definition.file = face;
  definition.perm = L"no";
  definition.SetAttribute(1, face);
  definition.SetAttribute(2, IntToText(size));
  definition.SetAttribute(3, BoolToText(bold));
  definition.SetAttribute(4, BoolToText(italic));
  definition.SetAttribute(5, BoolToText(underline));
  definition.SetAttribute(6, L"0");
  auto font = std::make_unique<ResFont>();
  if (!font->LoadDefinition(imageLoader_, fileSystem_, display_, &definition)) return nullptr;
  font->SetId(id);
  // Appended before release: ownership passes to the loaded list, and the returned pointer stays
  // valid until the font is unloaded.
  Append(font.get());
  return font.release();
}

ResFont* ResourceManager::GetFontById(const std::wstring& id) {
  // Unlike GetFont, the id must be defined, and LoadOnce shares one font among all callers.
  return dynamic_cast<ResFont*>(LoadOnce(id, [&]() -> Res* {
    ResourceDef* definition = FindDefinition(id);
    if (definition == nullptr) return nullptr;
    auto font = std::make_unique<ResFont>();
    if (!font->LoadDefinition(imageLoader_, fileSystem_, display_, definition)) return nullptr;
    return font.release();
  }));
}

bool ResourceManager::LoadResources(const std::wstring& id) {
  XmlData* xml = GetXml(id);
  if (xml == nullptr) return false;
  // False only when the XML id does not load, since ReadDefinitions always reports success.
  return ReadDefinitions(xml);
}

namespace {

void Created(std::vector<ResourceDef*>* created, ResourceDef* definition) {
  // Records only non-null definitions, so a clone of an undefined source is not listed.
  if (created != nullptr && definition != nullptr) created->push_back(definition);
}

}  // namespace

bool ResourceManager::ReadDefinitions(XmlData* xml, std::vector<ResourceDef*>* created) {
  // A null document counts as nothing to read, not as a failure.
  if (xml == nullptr) return true;
  // Walk a private copy: iterating the shared document would move its child iterator under
  // other threads reading the same file.
  std::unique_ptr<XmlData> own(xml->CreateFromPath(L""));
  if (!own) return true;
  // Each child element is a fresh copy owned by element; reset deletes the previous copy once the
  // next is made. Tags other than the five below are ignored.
  for (std::unique_ptr<XmlData> element(own->CreateFromFirstChild(L"")); element;
       element.reset(own->CreateFromNextChild())) {
    const std::wstring tag = element->GetTagName();
    if (tag == L"string") {
      DefineString(Attribute(*element, L"id", L""), Attribute(*element, L"value", L""));
    } else if (tag == L"image") {
      Created(created, ReadImageElement(*element));
    } else if (tag == L"sound") {
      Created(created, ReadSoundElement(*element));
    } else if (tag == L"font") {
      Created(created, ReadFontElement(*element));
    } else if (tag == L"xmldata") {
      // An xmldata element only loads that XML id now, so later requests find it cached; its
      // contents are not read as definitions.
      GetXml(Attribute(*element, L"id", L""));
    }
  }
  return true;
}

ResourceDef* ResourceManager::ReadImageElement(XmlData& element) {
  const std::wstring id = Attribute(element, L"id", L"");
  const std::wstring clone = Attribute(element, L"clone", L"");
  // A clone copies the source definition under id, or under a generated "-n" id when id is empty,
  // and ignores the element's file, perm and other attributes.
  if (!clone.empty()) {
    const std::wstring copyId = DuplicateDefinition(clone, id);
    const std::wstring transform = Attribute(element, L"colorTransform", L"");
    if (!copyId.empty() && !transform.empty()) {
      float matrix[16];
      ParseMatrix(transform, matrix);
      // Applying the transform loads the copy now; when the copy does not load, the transform is
      // dropped.
      if (ResAnim* anim = GetAnim(copyId)) anim->SetColorTransform(matrix);
    }
    // Looks the copy up again by id, which finds the earliest definition with that id.
    return copyId.empty() ? nullptr : FindDefinition(copyId);
  }
  auto* definition = new ResourceDef;
  definition->type = L"IMAGE";
  definition->id = id;
  definition->file = Attribute(element, L"file", L"");
  // Defaults: loops and cels are "1", the rest empty; positions 4, 5 and 7 stay empty for images
  // defined in files.
  definition->perm = Attribute(element, L"perm", L"no");
  definition->SetAttribute(1, Attribute(element, L"loops", L"1"));
  definition->SetAttribute(2, Attribute(element, L"cels", L"1"));
  definition->SetAttribute(3, Attribute(element, L"alphaSrc", L""));
  definition->SetAttribute(6, Attribute(element, L"format", L""));
  definition->SetAttribute(8, Attribute(element, L"crop", L""));
  AppendDefinition(definition);
  // Preloading comes after the append, because GetAnim finds the definition by id.
  if (TextToBool(Attribute(element, L"preload", L"no"))) GetAnim(id);
  return definition;
}

ResourceDef* ResourceManager::ReadSoundElement(XmlData& element) {
  auto* definition = new ResourceDef;
  definition->type = L"SOUND";
  definition->id = Attribute(element, L"id", L"");
  definition->file = Attribute(element, L"file", L"");
  definition->perm = Attribute(element, L"perm", L"no");
  const std::wstring group = Attribute(element, L"group", L"1");
  const std::wstring preload = Attribute(element, L"preload", L"no");
  const std::wstring memory = Attribute(element, L"memory", L"no");
  definition->SetAttribute(1, group);
  definition->SetAttribute(2, preload);
  definition->SetAttribute(3, memory);
  const std::wstring id = definition->id;
  AppendDefinition(definition);
  // Without a sound factory LoadSound returns null, so the preload is skipped silently.
  if (TextToBool(preload)) LoadSound(id, TextToInt(group), TextToBool(memory));
  return definition;
}

ResourceDef* ResourceManager::ReadFontElement(XmlData& element) {
  auto* definition = new ResourceDef;
  definition->type = L"FONT";
  definition->id = Attribute(element, L"id", L"");
  definition->file = Attribute(element, L"file", L"");
  definition->perm = Attribute(element, L"perm", L"no");
  // Position 1 repeats the file as the face, the same layout GetFont writes.
  definition->SetAttribute(1, definition->file);
  definition->SetAttribute(2, Attribute(element, L"size", L"no"));
  definition->SetAttribute(3, Attribute(element, L"bold", L"no"));
  definition->SetAttribute(4, Attribute(element, L"italic", L"no"));
  definition->SetAttribute(5, Attribute(element, L"underline", L"no"));
  definition->SetAttribute(6, Attribute(element, L"outline", L"0"));
  const std::wstring id = definition->id;
  AppendDefinition(definition);
  if (TextToBool(Attribute(element, L"preload", L"no"))) GetFontById(id);
  return definition;
}

Res* ResourceManager::LoadSound(const std::wstring& id, int group, bool memory) {
  // The definition carries the group and the memory flag.
  (void)group;
  (void)memory;
  // With no factory installed no sound can load, and nothing is logged or entered in the loading
  // map.
  if (soundFactory_ == nullptr) return nullptr;
  return LoadOnce(id, [&]() -> Res* {
    ResourceDef* definition = FindDefinition(id);
    if (definition == nullptr) {
      LogLine(L"ResourceManager::LoadSound(" + id + L") did not find id.\n");
      return nullptr;
    }
    Res* sound = soundFactory_();
    // A factory that returns null is logged like a failed load.
    if (sound != nullptr && sound->LoadDefinition(definition)) return sound;
    LogLine(L"ResourceManager::LoadSound(" + id + L") could not create resource.\n");
    delete sound;
    return nullptr;
  });
}

XmlData* ResourceManager::GetXml(const std::wstring& id) {
  // The manager keeps ownership of the returned document; readers copy from it rather than iterate
  // it, as ReadDefinitions does.
  auto* resource = dynamic_cast<ResXml*>(LoadOnce(id, [&]() -> Res* { return LoadXmlResource(id); }));
  return resource ? resource->GetXml() : nullptr;
}

Res* ResourceManager::LoadXmlResource(const std::wstring& id) {
  ResourceDef* definition = nullptr;
  {
    ListLock guard(lock_);
    const bool defined =
        std::any_of(definitions_.begin(), definitions_.end(), [&](ResourceDef* d) { return d->id == id; });
    // An undefined id gets an XML definition whose file is the id itself, so HasDefinition reports
    // it; a failed load removes it again below.
    if (!defined) {
      definition = new ResourceDef;
      definition->type = L"XML";
      definition->id = id;
      definition->file = id;
      definition->perm = L"0";
      definitions_.push_back(definition);
    }
  }
  auto xml = std::make_unique<XmlData>();
  bool loaded;
  // Only whole-file ids (no colon) read the file directly. An id such as "menu.xml:main" loads
  // through LoadFromFile, which fetches the cached whole file "menu.xml" through GetXml and copies
  // the section from it.
  if (id.find(L':') == std::wstring::npos) {
    // This is the cache entry of the whole file: read it here rather than ask for it again.
    XmlData::DirectLoadScope direct;
    loaded = xml->LoadFromId(id);
  } else {
    loaded = xml->LoadFromId(id);
  }
  if (!loaded) {
    ReportXmlFailure(id, xml->GetParseError());
    RemoveXmlDefinition(id);
    return nullptr;
  }
  if (id.find(L':') == std::wstring::npos) {
    ListLock guard(lock_);
    malformedXml_.erase(id);  // mended: a new fault is news again
  }
  auto* resource = new ResXml;
  resource->SetId(id);
  // The resource takes the parsed document; after release the unique_ptr no longer deletes it.
  resource->SetPayload(xml.release());
  return resource;
}

void ResourceManager::ReportXmlFailure(const std::wstring& id, const std::wstring& parseError) {
  std::wstring file;
  std::wstring section;
  // Parse errors are recorded per file, so every section id of a broken file shares one record.
  XmlData::SplitId(id, file, section);
  {
    ListLock guard(lock_);
    auto known = malformedXml_.find(file);
    // A section load copies from the cached file and carries no parse error of its own, so an
    // empty error together with a known malformed file means the file's error.
    if (parseError.empty()) {
      // A part of a file already reported as malformed: its load failed for that reason.
      if (!section.empty() && known != malformedXml_.end()) return;
    } else {
      // Each screen asks for its file again (and again while it stays broken): one line for
      // each fault, not one per request.
      if (known != malformedXml_.end() && known->second == parseError) return;
      malformedXml_[file] = parseError;
    }
  }
  if (parseError.empty()) {
    // Not-found failures are not recorded, so they are logged on every request.
    LogLine(L"Xml file " + id + L" not found\n");
  } else {
    LogLine(L"Xml file " + file + L" is malformed: " + parseError + L"\n");
  }
}

void ResourceManager::RemoveXmlDefinition(const std::wstring& id) {
  ResourceDef* removed = nullptr;
  {
    ListLock guard(lock_);
    auto it = std::find_if(definitions_.begin(), definitions_.end(),
                           [&](ResourceDef* d) { return d->type == L"XML" && d->id == id; });
    if (it == definitions_.end()) return;
    removed = *it;
    definitions_.erase(it);
  }
  delete removed;
}

void ResourceManager::ReloadAnims() {
  // The lock is held across every reload, so Reload must not call manager methods that take lock_,
  // which does not count nesting.
  ListLock guard(lock_);
  for (Res* resource : loaded_) {
    if (auto* anim = dynamic_cast<ResAnim*>(resource)) anim->Reload(imageLoader_, fileSystem_, display_);
  }
}

// Read by LoadSound without any lock.
void ResourceManager::SetSoundFactory(SoundFactory factory) { soundFactory_ = factory; }

void ResourceManager::DefineString(const std::wstring& key, const std::wstring& text) {
  std::lock_guard<std::mutex> guard(stringsLock_);
  // A later definition of a key replaces the earlier text.
  strings_[key] = text;
}

bool ResourceManager::DefineStringsFromId(const std::wstring& id) {
  XmlData* xml = GetXml(id);
  // False only when the XML id does not load.
  if (xml == nullptr) return false;
  DefineStrings(xml);
  return true;
}

void ResourceManager::DefineStrings(XmlData* xml) {
  if (xml == nullptr) return;
  // Reads the attributes of the document's current element, not its children: each attribute name
  // becomes a key.
  std::list<std::wstring> names;
  xml->GetAttributeNames(names);
  for (const std::wstring& name : names) {
    std::wstring value;
    // Values pass through GetString, so a "#key" value resolves now, and a value that is empty or
    // resolves to empty is skipped.
    if (xml->GetString(name, value, std::wstring())) DefineString(name, value);
  }
}

void ResourceManager::UnloadAll(bool includePermanent) {
  std::vector<Res*> doomed;
  {
    ListLock guard(lock_);
    // When includePermanent is false, stable_partition moves the permanent resources to the front,
    // in order. Example: [P, a, Q] with P and Q permanent keeps [P, Q] and deletes a. With
    // includePermanent every resource goes.
    auto keep = std::stable_partition(loaded_.begin(), loaded_.end(),
                                      [&](Res* r) { return !includePermanent && r->IsPermanent(); });
    doomed.assign(keep, loaded_.end());
    loaded_.erase(keep, loaded_.end());
  }
  // Deleted after the lock is released, as in Unload.
  for (Res* resource : doomed) delete resource;
}

void ResourceManager::Release(Res* resource) {
  // A permanent resource stays loaded and owned by the manager; null is ignored.
  if (resource == nullptr || resource->IsPermanent()) return;
  Unload(resource);
}

void ResourceManager::ReleaseAndForget(Res* resource) {
  if (resource == nullptr || resource->IsPermanent()) return;
  // Removes the earliest definition with the resource's id, then the resource, so later loads of
  // that id find no definition.
  if (ResourceDef* definition = FindDefinition(resource->GetId())) RemoveDefinition(definition);
  Unload(resource);
}

void ResourceManager::Flush() {}

// A "#key" text is resolved first, so the number may come from the string table.
int ResourceManager::GetIntValue(const std::wstring& text) { return TextToInt(ResolveText(text)); }

std::vector<std::wstring> ResourceManager::GetLoadedIds() {
  ListLock guard(lock_);
  std::vector<std::wstring> ids;
  // The ids are copied under the lock, so the result stays usable while other threads change the
  // list.
  for (Res* resource : loaded_) ids.push_back(resource->GetId());
  return ids;
}

ResourceManager* GetResourceManager() { return gResourceManager.load(); }

void SetResourceManager(ResourceManager* manager) { gResourceManager.store(manager); }

// Installing an empty std::function restores the empty-text answer.
void SetGameTextSource(GameTextSource source) { TextSource() = std::move(source); }

}  // namespace zs
