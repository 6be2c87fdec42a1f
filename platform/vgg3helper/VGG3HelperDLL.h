// The designer helper library's interface ("VGG3HelperDLL.dll", libVGG3HelperDLL.so beside the
// program here). The game hands the library a link through OpenBridge and talks to the bridge it
// gets back; the library dresses the designer's model through the link's three callbacks. The
// slot order of both interfaces is fixed on both sides, so neither has a virtual destructor:
// each side frees only its own objects, the game's bridge through CloseBridge.
#pragma once

// Callbacks into the game. Texts are zero-terminated 8-bit strings (Latin-1); each may be null.
class IVGG3CommunicationLink {
 public:
  virtual void DressModel(const char* gender, const char* description, const char* hair, const char* category,
                          const char* name, const char* baseColor, const char* pattern, const char* patternColor,
                          const char* accentColor) = 0;
  virtual void PutOnItem(const char* name) = 0;
  virtual void ReloadClothingData() = 0;

 protected:
  ~IVGG3CommunicationLink() = default;
};

// The library's side, owned by the library.
class HelperBridge {
 public:
  // The library's own operations, which the game never calls.
  virtual void Reserved1() = 0;
  virtual void Reserved2() = 0;
  virtual void SetLink(IVGG3CommunicationLink* link) = 0;
  virtual void Reserved4() = 0;
  virtual void AddModelDescription(const char* gender, const char* description) = 0;
  virtual void AddModelHair(const char* gender, const char* hair) = 0;

 protected:
  ~HelperBridge() = default;
};

// The library's exports "OpenBridge" (given the link, returns the bridge) and "CloseBridge"
// (given the bridge, possibly null).
using OpenBridgeFunction = HelperBridge* (*)(IVGG3CommunicationLink* link);
using CloseBridgeFunction = void (*)(HelperBridge* bridge);

// Test-only exports of the stand-in library: what it was given, one line per call, and the
// three callbacks called on the link it holds (the "OffThread" one from a thread of its own).
using StandInJournalFunction = const char* (*)();
using StandInClearJournalFunction = void (*)();
using StandInDressModelFunction = void (*)(const char*, const char*, const char*, const char*, const char*,
                                           const char*, const char*, const char*, const char*);
using StandInPutOnItemFunction = void (*)(const char* name);
using StandInReloadClothingDataFunction = void (*)();
