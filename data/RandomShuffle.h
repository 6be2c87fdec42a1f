// The shuffle of random bags (clothing draws, model looks): the Microsoft runtime's
// random_shuffle over the process's 15-bit generator, so a seed gives the same order everywhere.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

// A draw below range (range >= 1): 15-bit draws joined while the range exceeds what they cover.
int CrtRandomBelow(int range);

// For each position i from 1 on, swaps it with the position a draw below i + 1 names.
template <class T>
void RandomShuffle(std::vector<T>& items) {
  for (size_t i = 1; i < items.size(); ++i) {
    const size_t j = static_cast<size_t>(CrtRandomBelow(static_cast<int>(i + 1)));
    if (j != i) std::swap(items[i], items[j]);
  }
}
