/*
 * Keeps the factories by tag, the resources by name and, for each loaded file, the names it
 * defined together with their values. LoadResourceFile unloads the file's old definitions and then
 * hands each child element to LoadDefinition, which picks the factory by tag and builds the value
 * outside the lock. The file record lets UnloadResourceFile remove exactly those names later, and
 * DefineResource takes a name out of whichever record holds it. Values and factories being let go
 * of are moved into locals declared before the lock guard, so their destructors run after the lock
 * is released.
 */
#include "data/ZuvoResourceRegistry.h"

#include <algorithm>
#include <exception>

#include "data/BasicValueFactories.h"
#include "framework/resources/XmlData.h"
#include "shell/system/DebugStream.h"

namespace {

// The files loading on this thread, innermost last: a file that names itself, directly or
// through nested files, would otherwise recurse for ever.
thread_local std::vector<istring> tLoadingFiles;

// Pushes the file onto this thread's loading stack for its lifetime and pops it on every exit
// path, including the early returns and caught exceptions of LoadResourceFile.
class LoadingFile {
 public:
  explicit LoadingFile(const istring& file) { tLoadingFiles.push_back(file); }
  ~LoadingFile() { tLoadingFiles.pop_back(); }
  LoadingFile(const LoadingFile&) = delete;
  LoadingFile& operator=(const LoadingFile&) = delete;
};

bool IsLoadingOnThisThread(const istring& file) {
  return std::find(tLoadingFiles.begin(), tLoadingFiles.end(), file) != tLoadingFiles.end();
}

}  // namespace

ZuvoResourceRegistry::ZuvoResourceRegistry() { RegisterBasicValueFactories(*this); }

ZuvoResourceRegistry& GetResourceRegistry() {
  // Created on the first call, thread-safely as a function-local static, and never deleted, so no
  // destructor runs at exit.
  static ZuvoResourceRegistry* registry = new ZuvoResourceRegistry();
  return *registry;
}

void ZuvoResourceRegistry::RegisterFactory(const istring& tag, std::shared_ptr<ZuvoResourceFactory> factory) {
  std::shared_ptr<ZuvoResourceFactory> previous;
  std::lock_guard<std::mutex> guard(lock_);
  std::shared_ptr<ZuvoResourceFactory>& slot = factories_[tag];
  previous.swap(slot);
  slot = std::move(factory);
}

std::shared_ptr<ZuvoResourceFactory> ZuvoResourceRegistry::FindFactory(const istring& tag) {
  std::lock_guard<std::mutex> guard(lock_);
  const auto found = factories_.find(tag);
  return found == factories_.end() ? nullptr : found->second;
}

void ZuvoResourceRegistry::LoadResourceFile(const istring& file) {
  // This is checked before unloading, so a self-including file leaves the definitions of its outer
  // load in place.
  if (IsLoadingOnThisThread(file)) {
    zs::DebugStream() << "ZuvoResourceRegistry: " << file.GetText() << " is already loading; the nested load is refused";
    return;
  }
  LoadingFile loading(file);
  UnloadResourceFile(file);
  zs::XmlData xml;
  if (!xml.LoadFromId(file.GetText())) return;
  {
    std::lock_guard<std::mutex> guard(lock_);
    // The record is made even when the file defines nothing, so a later unload or reload finds it.
    files_[file];
  }
  std::unique_ptr<zs::XmlData> element(xml.CreateFromFirstChild(std::wstring()));
  for (; element; element.reset(xml.CreateFromNextChild())) {
    try {
      LoadDefinition(*element, file);
    } catch (const std::exception& error) {
      zs::DebugStream() << "ZuvoResourceRegistry: loading " << file.GetText() << " stopped at <"
                        << element->GetTagName() << "> : " << error.what();
      // Loading stops at the first failing definition; those already defined from this file stay
      // defined and recorded.
      return;
    } catch (...) {
      zs::DebugStream() << "ZuvoResourceRegistry: loading " << file.GetText() << " stopped at <"
                        << element->GetTagName() << "> : unknown error";
      return;
    }
  }
}

void ZuvoResourceRegistry::LoadDefinition(zs::XmlData& element, const istring& file) {
  std::wstring nameText;
  if (!element.GetString(L"name", nameText, std::wstring())) return;
  const istring name(nameText);
  std::shared_ptr<ZuvoResourceFactory> factory = FindFactory(istring(element.GetTagName()));
  if (!factory) return;
  {
    std::lock_guard<std::mutex> guard(lock_);
    // This is checked before building, so a taken name costs no factory call; the emplace below
    // checks again.
    if (resources_.count(name) != 0) return;
  }
  // Built without the lock: the factory may load nested files and look names up.
  std::shared_ptr<ZuvoResource> resource = factory->Create(element);
  std::lock_guard<std::mutex> guard(lock_);
  // Another thread may have defined the name while the value was built: the first one stays.
  if (!resources_.emplace(name, resource).second) return;
  // An empty resource from the factory is still stored, so the name counts as defined with no
  // value.
  files_[file].emplace_back(name, std::move(resource));
}

void ZuvoResourceRegistry::UnloadResourceFile(const istring& file) {
  Definitions released;  // let go of after the lock: a value's destructor may be anything
  std::vector<std::shared_ptr<ZuvoResource>> removed;
  {
    std::lock_guard<std::mutex> guard(lock_);
    const auto record = files_.find(file);
    if (record == files_.end()) return;
    Definitions& definitions = record->second;
    while (!definitions.empty()) {
      const auto stored = resources_.find(definitions.back().first);
      // The name may already be gone from the table, for example after Clear, which keeps the file
      // records.
      if (stored != resources_.end()) {
        removed.push_back(std::move(stored->second));
        resources_.erase(stored);
      }
      released.push_back(std::move(definitions.back()));
      definitions.pop_back();
    }
    files_.erase(record);
  }
}

void ZuvoResourceRegistry::DefineResource(const istring& name, std::shared_ptr<ZuvoResource> resource) {
  std::shared_ptr<ZuvoResource> previous;
  std::pair<istring, std::shared_ptr<ZuvoResource>> disowned;
  std::lock_guard<std::mutex> guard(lock_);
  const auto stored = resources_.find(name);
  if (stored != resources_.end()) {
    bool done = false;
    // Walks every file's record and disowns only the first entry with this name; the disowned pair
    // and the old value are released after the guard, which is declared after them.
    for (auto& [fileName, definitions] : files_) {
      for (auto pair = definitions.begin(); pair != definitions.end(); ++pair) {
        if (pair->first != name) continue;
        disowned = std::move(*pair);
        definitions.erase(pair);
        done = true;
        break;
      }
      if (done) break;
    }
  }
  if (resource) {
    if (stored != resources_.end()) {
      previous = std::move(stored->second);
      stored->second = std::move(resource);
    } else {
      resources_.emplace(name, std::move(resource));
    }
  } else if (stored != resources_.end()) {
    previous = std::move(stored->second);
    resources_.erase(stored);
  }
}

std::shared_ptr<ZuvoResource> ZuvoResourceRegistry::FindResource(const istring& name) {
  std::lock_guard<std::mutex> guard(lock_);
  const auto found = resources_.find(name);
  return found == resources_.end() ? nullptr : found->second;
}

bool ZuvoResourceRegistry::IsDefined(const istring& name) {
  std::lock_guard<std::mutex> guard(lock_);
  return resources_.count(name) != 0;
}

void ZuvoResourceRegistry::Clear() {
  std::map<istring, std::shared_ptr<ZuvoResourceFactory>, IStringLessOp> factories;
  std::unordered_map<istring, std::shared_ptr<ZuvoResource>> resources;
  std::lock_guard<std::mutex> guard(lock_);
  factories.swap(factories_);
  resources.swap(resources_);
}

void ZuvoResourceRegistry::ResetForTests() {
  {
    std::map<istring, Definitions, IStringLessOp> files;
    // Clear takes the lock itself, so the file records are swapped out under a second lock
    // afterwards; the scope ends before re-registering because RegisterFactory takes the same
    // non-recursive mutex.
    Clear();
    std::lock_guard<std::mutex> guard(lock_);
    files.swap(files_);
  }
  RegisterBasicValueFactories(*this);
}
