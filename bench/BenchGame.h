// The real game with a hook before each frame's update and one after its draw, which is given
// the update and draw time in seconds. Used by the benchmarks that run the whole game.
#pragma once

#include <chrono>
#include <functional>

#include "game/Velas3.h"

class BenchGame : public Velas3 {
 public:
  std::function<void()> beforeUpdate = [] {};
  std::function<void(double seconds)> afterDraw = [](double) {};
  void Update() override {
    beforeUpdate();
    start_ = std::chrono::steady_clock::now();
    Velas3::Update();
  }
  void Draw(zs::Display* display) override {
    Velas3::Draw(display);
    afterDraw(std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count());
  }
  void Release() override {}

 private:
  std::chrono::steady_clock::time_point start_;
};
