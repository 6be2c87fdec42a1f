// A game object with a hook after each update (frames counted from 1); the test keeps the object,
// so Release only records the call.
#pragma once

#include <functional>

namespace zs::apptest {

template <typename Game>
class ObservedGame : public Game {
 public:
  std::function<void(ObservedGame&, int)> onFrame = [](ObservedGame&, int) {};
  int frame = 0;
  bool released = false;

  void Update() override {
    Game::Update();
    onFrame(*this, ++frame);
  }
  void Release() override { released = true; }
};

}  // namespace zs::apptest
