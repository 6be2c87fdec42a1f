// The concrete state machine every scripted machine, the game's main flow and its modes derive from.
#pragma once

#include "framework/scripts/TStateMachine.h"

namespace zs {

class StateMachine : public TStateMachine<Item> {
 public:
  StateMachine() = default;
};

}  // namespace zs
