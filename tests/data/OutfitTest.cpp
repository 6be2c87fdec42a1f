// An outfit's garments: a one-piece excludes top and bottom, and the signals report the emptied
// garments before the change that emptied them.
#include <gtest/gtest.h>

#include "data/catalog/Outfit.h"
#include "shell/system/Log.h"

namespace {

// Records "Top:new<old" for every change of every garment.
struct Recorder {
  // Entries are kept in the order the signals fired.
  std::vector<std::wstring> changes;
  void Watch(Outfit& outfit) {
    // This builds one callback per garment, each capturing its own label.
    const auto record = [this](const wchar_t* label) {
      return [this, label](const std::wstring& now, const std::wstring& before) {
        // Entries read "label:new<old", so "Top:<top_item" means the top became empty.
        changes.push_back(std::wstring(label) + L":" + now + L"<" + before);
      };
    };
    outfit.ConnectTop(record(L"Top"));
    outfit.ConnectBottom(record(L"Bottom"));
    outfit.ConnectShoes(record(L"Shoes"));
    outfit.ConnectOnePiece(record(L"OnePiece"));
  }
};

TEST(Outfit, OnePieceAndSeparatesExcludeEachOther) {
  Outfit outfit;
  outfit.SetTop(L"top_item");
  outfit.SetBottom(L"skirt_item");
  outfit.SetShoes(L"boots_item");
  Recorder recorder;
  recorder.Watch(outfit);

  // Setting the one-piece first empties top and then bottom, each firing its own signal, and only
  // after that fires OnePiece. Shoes are left alone.
  outfit.SetOnePiece(L"suit_item");
  EXPECT_EQ(recorder.changes,
            (std::vector<std::wstring>{L"Top:<top_item", L"Bottom:<skirt_item", L"OnePiece:suit_item<"}));
  EXPECT_EQ(outfit.GetShoes(), L"boots_item");

  recorder.changes.clear();
  // Setting a separate empties the one-piece first, and its signal comes before the bottom's.
  outfit.SetBottom(L"jeans_item");
  EXPECT_EQ(recorder.changes, (std::vector<std::wstring>{L"OnePiece:<suit_item", L"Bottom:jeans_item<"}));
  EXPECT_EQ(outfit.GetTop(), L"");

  // An equal value fires nothing; another letter case is another value.
  recorder.changes.clear();
  outfit.SetBottom(L"jeans_item");
  outfit.SetTop(L"");
  EXPECT_TRUE(recorder.changes.empty());
  // Comparison is case-sensitive, so changing only the letter case counts as a change and fires.
  outfit.SetBottom(L"Jeans_item");
  outfit.ResetShoes();
  EXPECT_EQ(recorder.changes, (std::vector<std::wstring>{L"Bottom:Jeans_item<jeans_item", L"Shoes:<boots_item"}));
}

TEST(Outfit, CopiesTheGarmentsButNotTheAccessories) {
  Outfit source;
  source.SetOnePiece(L"suit_item");
  source.SetShoes(L"heels_item");
  source.AddAccessory(L"hat_item");
  Outfit target;
  target.SetTop(L"top_item");
  target.SetBottom(L"skirt_item");
  target.AddAccessory(L"bag_item");
  target.AddAccessory(L"");
  target.AddAccessory(L"bag_item");
  target.AddAccessory(L"Bag_item");
  // CopyFrom takes all four garments, emptying the target's top and bottom, but leaves the
  // target's accessories as they were. AddAccessory dropped the empty text and the exact duplicate
  // but kept the case variant.
  target.CopyFrom(source);
  EXPECT_EQ(target.GetOnePiece(), L"suit_item");
  EXPECT_EQ(target.GetTop(), L"");
  EXPECT_EQ(target.GetBottom(), L"");
  EXPECT_EQ(target.GetShoes(), L"heels_item");
  EXPECT_EQ(target.GetAccessories(), (std::vector<std::wstring>{L"bag_item", L"Bag_item"}));
  // The copy constructor likewise copies garments but starts with no accessories.
  const Outfit copy(source);
  EXPECT_EQ(copy.GetOnePiece(), L"suit_item");
  EXPECT_TRUE(copy.GetAccessories().empty());
}

TEST(Outfit, TraceWritesNameProperyNewAndOldValue) {
  Outfit outfit;
  outfit.SetName(L"outfitTraceTest");
  outfit.ConnectTop([&outfit](const std::wstring& now, const std::wstring& before) { outfit.TraceTop(now, before); });
  outfit.SetTop(L"x_item");
  bool found = false;
  // The trace line format is "name.Top = new(was old)" plus a newline. LockLogLines must be paired
  // with UnlockLogLines.
  for (const std::wstring& line : zs::LockLogLines()) found = found || line == L"outfitTraceTest.Top = x_item(was )\n";
  zs::UnlockLogLines();
  EXPECT_TRUE(found);
}

}  // namespace
