// The process-wide dictionary of named definitions read from XML definition files: each child
// element of a file (or of its "file:section") is one definition, its element name the tag that
// picks the factory (A to Z in any case) and its "name" the resource name. The first definition
// of a name wins; files load and unload as a whole. Values are read through TResourceHandle.
//
// Loader threads and the main thread use it at once: every table access takes the registry's
// lock, which is never held while a factory builds a value (factories load nested files).
#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/ZuvoResource.h"
#include "data/ZuvoResourceFactory.h"
#include "data/istring.h"

class ZuvoResourceRegistry {
 public:
  ZuvoResourceRegistry();
  ZuvoResourceRegistry(const ZuvoResourceRegistry&) = delete;
  ZuvoResourceRegistry& operator=(const ZuvoResourceRegistry&) = delete;

  // Replaces a factory registered earlier under the same tag.
  void RegisterFactory(const istring& tag, std::shared_ptr<ZuvoResourceFactory> factory);
  // Unloads the file's earlier definitions, then defines what the file now holds. A file that is
  // already loading on this thread (a file that includes itself) is refused with a log line; a
  // factory that throws ends the file's load with a log line, keeping what was defined before.
  void LoadResourceFile(const istring& file);
  void UnloadResourceFile(const istring& file);
  // Defines, replaces (non-empty resource) or removes (empty) the name outside any file; the
  // file that defined it earlier no longer owns it.
  void DefineResource(const istring& name, std::shared_ptr<ZuvoResource> resource);
  // Empty when undefined, or when the name was defined without a resource.
  std::shared_ptr<ZuvoResource> FindResource(const istring& name);
  bool IsDefined(const istring& name);
  // Forgets every resource and factory; the file records stay. The game calls it when it quits.
  void Clear();

  // Tests only: forgets resources, factories and file records, then registers the basic tags
  // again, as a new registry would be. Intern ids are untouched.
  void ResetForTests();

 private:
  using Definitions = std::vector<std::pair<istring, std::shared_ptr<ZuvoResource>>>;

  std::shared_ptr<ZuvoResourceFactory> FindFactory(const istring& tag);
  // Defines the element's resource unless its name is already taken.
  void LoadDefinition(zs::XmlData& element, const istring& file);

  std::mutex lock_;
  std::map<istring, std::shared_ptr<ZuvoResourceFactory>, IStringLessOp> factories_;
  // Keyed by id: a name's lookup needs no text compare, and no one walks it in order.
  std::unordered_map<istring, std::shared_ptr<ZuvoResource>> resources_;
  std::map<istring, Definitions, IStringLessOp> files_;
};

// The registry, created with the thirteen basic tags on first use; never destroyed.
ZuvoResourceRegistry& GetResourceRegistry();

// The file's definitions, loaded into the process-wide registry.
inline void LoadResourceFile(const istring& file) { GetResourceRegistry().LoadResourceFile(file); }
inline std::shared_ptr<ZuvoResource> FindResource(const istring& name) {
  return GetResourceRegistry().FindResource(name);
}
