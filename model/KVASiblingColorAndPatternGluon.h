// Keeps a garment view's pattern and colours equal to another's: once attached, every later
// change of the source's BaseColor, PatternColor, AccentColor and PatternName is set on the
// target. The dressed model glues each behind view to its main view this way.
#pragma once

#include <string>
#include <vector>

#include <boost/signals2/connection.hpp>

#include "framework/ItemRef.h"

namespace Internals {

template <class Source, class Target>
class KVASiblingColorAndPatternGluon {
 public:
  KVASiblingColorAndPatternGluon() = default;
  KVASiblingColorAndPatternGluon(const KVASiblingColorAndPatternGluon&) = delete;
  KVASiblingColorAndPatternGluon& operator=(const KVASiblingColorAndPatternGluon&) = delete;
  virtual ~KVASiblingColorAndPatternGluon() { Detach(); }

  // Current values are not copied: only later changes flow. A null view attaches nothing.
  void Attach(Source* source, Target* target) {
    Detach();
    source_ = source;
    target_ = target;
    if (source == nullptr || target == nullptr) return;
    const auto forward = [this](void (Target::*setter)(const std::wstring&)) {
      return [this, setter](const std::wstring& newValue, const std::wstring&) {
        if (Target* to = target_.Get()) (to->*setter)(newValue);
      };
    };
    connections_.push_back(source->ConnectBaseColor(forward(&Target::SetBaseColor)));
    connections_.push_back(source->ConnectPatternColor(forward(&Target::SetPatternColor)));
    connections_.push_back(source->ConnectAccentColor(forward(&Target::SetAccentColor)));
    connections_.push_back(source->ConnectPatternName(forward(&Target::SetPatternName)));
  }

  // Disconnects the last connection made first, and forgets both views.
  void Detach() {
    while (!connections_.empty()) {
      connections_.back().disconnect();
      connections_.pop_back();
    }
    source_.Reset();
    target_.Reset();
  }

  Source* GetSource() const { return source_.Get(); }
  Target* GetTarget() const { return target_.Get(); }

 private:
  zs::ItemRef<Source> source_;
  zs::ItemRef<Target> target_;
  std::vector<boost::signals2::connection> connections_;
};

}  // namespace Internals
