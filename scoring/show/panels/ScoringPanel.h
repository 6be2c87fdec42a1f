// The base of the show's score panels: an actor whose look comes from the show's screens and
// scripts, and which hands its values to named children of its own every frame.
#pragma once

#include <set>
#include <string>

#include "framework/Actor.h"

class ScoringPanel : public zs::Actor {
 public:
  ScoringPanel();
  ~ScoringPanel() override;

  bool SetProperty(const std::wstring& name, const std::wstring& value) override;

 protected:
  // The named item of the panel's subtree, looked up anew on every call (the screens may
  // replace it), as T; null when there is none.
  template <class T>
  T* FindPart(const std::wstring& name) {
    return dynamic_cast<T*>(FindItem(name));
  }
  // The same for a part the screen must provide: a missing one is reported with one log line
  // per panel and name, and the caller skips it.
  template <class T>
  T* FindRequiredPart(const std::wstring& name) {
    T* part = FindPart<T>(name);
    if (!part) ReportMissing(name);
    return part;
  }
  // One log line per panel for each missing thing.
  void ReportMissing(const std::wstring& what);

 private:
  std::set<std::wstring> reported_;
};
