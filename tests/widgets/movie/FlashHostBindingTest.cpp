// The game's binding to the movie host library: once per process, from the program's folder.
#include <gtest/gtest.h>

#include "widgets/movie/FlashHostBinding.h"

namespace {

TEST(FlashHostBinding, LoadsTheLibraryBesideTheProgramOnceAndKeepsTheCommunicator) {
  zs::FlashHostBinding binding(L"zuvoflash.dll");
  FlashCommunicator* communicator = binding.GetCommunicator();
  ASSERT_NE(communicator, nullptr);
  EXPECT_TRUE(communicator->IsFlashAvailable());
  EXPECT_EQ(binding.GetCommunicator(), communicator);
  EXPECT_EQ(binding.GetLoadAttempts(), 1);
  communicator->Release();  // the game keeps it for good; this binding dies with the test
}

TEST(FlashHostBinding, MissingOrRefusedLibraryIsTriedOnlyOnce) {
  for (const wchar_t* name : {L"nomovies.dll", L"..\\zuvoflash.dll", L"/tmp/zuvoflash.dll"}) {
    zs::FlashHostBinding binding(name);
    EXPECT_EQ(binding.GetCommunicator(), nullptr);
    EXPECT_EQ(binding.GetCommunicator(), nullptr);
    EXPECT_EQ(binding.GetLoadAttempts(), 1);
  }
}

}  // namespace
