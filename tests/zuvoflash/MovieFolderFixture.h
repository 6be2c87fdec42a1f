// A fresh temporary folder that is the current directory for one test, with helpers to put
// movie files and other files in it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "tools/swfgen/SwfWriter.h"

class MovieFolder : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Writes a movie and returns its full path in the Windows form the game passes
  // (current directory + "\" + name).
  std::wstring PutMovie(const std::string& name, const SwfSpec& spec);
  void PutFile(const std::string& name, const std::string& bytes);
  std::wstring PathOf(const std::string& name) const;

  std::string folder_;

 private:
  std::string previous_;
};
