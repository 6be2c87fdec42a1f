// The registry through which every image, font, sound and XML document is reached by id: the
// definitions read from resource definition files, the resources loaded from them, and the string
// table that "#key" values read. Loader threads and the main thread use it at the same time.
#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "framework/Base.h"
#include "framework/resources/ResSound.h"
#include "shell/system/Mutex.h"

namespace zs {

class Display;
class FileSystem;
class ImageLoader;
class Res;
class ResAnim;
class ResFont;
class ResourceDef;
class XmlData;

class ResourceManager : public Base {
 public:
  ResourceManager(ImageLoader* imageLoader, Display* display, FileSystem* fileSystem);
  // Unloads everything (permanent resources too) and forgets every definition and string.
  ~ResourceManager() override;
  ResourceManager(const ResourceManager&) = delete;
  ResourceManager& operator=(const ResourceManager&) = delete;

  bool IsKindOf(int32_t typeId) const override;

  // An empty new id becomes source + "-1" (or the first free "-n"); empty result when the
  // source is not defined.
  virtual std::wstring DuplicateDefinition(const std::wstring& sourceId, const std::wstring& newId);
  virtual void Unload(Res* resource);
  virtual void RemoveDefinition(ResourceDef* definition);
  virtual Res* FindLoaded(const std::wstring& id);
  // "#key" becomes the string of key (empty when none); other texts are returned unchanged.
  virtual std::wstring ResolveText(const std::wstring& text);
  // The string table, then the running game's own text, then the default.
  virtual std::wstring GetString(const std::wstring& key, const std::wstring& defaultValue);
  virtual bool HasDefinition(const std::wstring& id);
  virtual bool IsLoaded(const std::wstring& id);
  virtual ResAnim* GetAnim(const std::wstring& id);
  virtual ResAnim* GetImage(const std::wstring& file, const std::wstring& alphaSource, int cels, int loops,
                            const std::wstring& id, const std::wstring& format, const std::wstring& memory);
  virtual ResAnim* GetImageFromFile(const std::wstring& file, const std::wstring& id);
  // Every call makes and loads a new font, named face_size_00.
  virtual ResFont* GetFont(const std::wstring& face, int size, bool bold, bool italic, bool underline);
  virtual ResFont* GetFontById(const std::wstring& id);
  virtual bool LoadResources(const std::wstring& id);
  // Reads the definitions that are children of the element; each definition it creates is
  // appended to created when one is given (callers that later release what they defined).
  virtual bool ReadDefinitions(XmlData* xml, std::vector<ResourceDef*>* created = nullptr);
  virtual Res* LoadSound(const std::wstring& id, int group, bool memory);
  // The shared parsed document of an XML id ("file" or "file:section/path"); owned here.
  virtual XmlData* GetXml(const std::wstring& id);
  virtual void ReloadAnims();
  virtual void SetSoundFactory(SoundFactory factory);
  virtual void DefineString(const std::wstring& key, const std::wstring& text);
  virtual bool DefineStringsFromId(const std::wstring& id);
  virtual void DefineStrings(XmlData* xml);
  virtual void UnloadAll(bool includePermanent);
  // Unload unless permanent.
  virtual void Release(Res* resource);
  // Unless permanent: forgets the definition too.
  virtual void ReleaseAndForget(Res* resource);
  virtual void Flush();

  int GetIntValue(const std::wstring& text);
  // The file system the manager's loads read from.
  FileSystem* GetFileSystem() const { return fileSystem_; }
  // The loader and display the manager's images are made with.
  ImageLoader* GetImageLoader() const { return imageLoader_; }
  Display* GetDisplay() const { return display_; }
  // The ids of the loaded resources in load order (for diagnostics).
  std::vector<std::wstring> GetLoadedIds();
  // The earliest definition with the id, or null.
  ResourceDef* FindDefinition(const std::wstring& id);

 private:
  class ListLock;

  // Runs load at most once at a time per id: a second thread asking for the same id waits for
  // the first and gets its resource. Whatever load returns is appended to the loaded list.
  Res* LoadOnce(const std::wstring& id, const std::function<Res*()>& load);
  void Append(Res* resource);
  void AppendDefinition(ResourceDef* definition);
  ResAnim* LoadAnim(const std::wstring& id);
  Res* LoadXmlResource(const std::wstring& id);
  void RemoveXmlDefinition(const std::wstring& id);
  // Logs why the XML resource did not load: not found, or (once per fault) malformed and where.
  void ReportXmlFailure(const std::wstring& id, const std::wstring& parseError);
  // Each returns the definition it made (a clone's copy included), or null.
  ResourceDef* ReadImageElement(XmlData& element);
  ResourceDef* ReadSoundElement(XmlData& element);
  ResourceDef* ReadFontElement(XmlData& element);

  std::vector<Res*> loaded_;
  std::vector<ResourceDef*> definitions_;
  std::map<std::wstring, std::wstring> strings_;
  SoundFactory soundFactory_ = nullptr;
  ImageLoader* imageLoader_;
  Display* display_;
  FileSystem* fileSystem_;
  std::map<std::wstring, std::wstring> malformedXml_;  // file -> the fault last logged
  Mutex lock_;  // the two lists and the malformed files
  std::mutex stringsLock_;
  std::mutex loadingLock_;  // ids being loaded right now
  std::condition_variable loadingDone_;
  std::map<std::wstring, std::thread::id> loading_;
};

// The process-wide resource manager, set by the game's configuration; null before and after.
ResourceManager* GetResourceManager();
void SetResourceManager(ResourceManager* manager);

// The running game's own text for a key (zs::Game::GetText), which GetString falls back to.
// The game installs it; none installed answers the empty text.
using GameTextSource = std::function<std::wstring(const std::wstring& key)>;
void SetGameTextSource(GameTextSource source);

}  // namespace zs
