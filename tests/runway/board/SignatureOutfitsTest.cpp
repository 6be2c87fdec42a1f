// The signature outfits on the runway: a row matches a model wearing exactly its pieces, the
// pieces a model shares with a row blink on the mannequin and the poster model, the higher entry
// wins a room, a level without outfits (or a row of unknown pieces) hides its entries, disables
// the button and never marks a naked model, the panel and poster are laid out by city and
// gender, and a scored model completes its outfit with the room's look and the check marks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Actor.h"
#include "framework/TypeIds.h"
#include "model/DressedModelActor.h"
#include "platform/win32/Utf8.h"
#include "tests/runway/rooms/DressingFixture.h"
#include "widgets/controls/Button.h"

namespace runwaytest {
namespace {

std::string Row(const std::string& gender, const std::string& pieces) {
  return "<outfit gender=\"" + gender + "\" " + pieces + "/>";
}
std::string Outfits(const std::vector<std::string>& rows) {
  std::string body;
  for (const std::string& row : rows) body += row;
  return "<specialOutfits>" + body + "</specialOutfits>";
}
const std::string kTeeJeansBoots = "top=\"dr_tee_item\" bottom=\"dr_jeans_item\" shoes=\"dr_boots_item\"";

class SignatureTest : public DressingTest {
 protected:
  void SetUp() override {
    DressingTest::SetUp();
    Define("signature.xml", R"(<shoes name="sg_heels_item" kit="dr_shoes_kit"/>)");
    WritePng("sg_check.png", 40, 20, [](int, int) { return artpaint::Rgba{0, 200, 0, 255}; });
    DefineImages(R"(<image id="sg_check" file="sg_check.png" cels="2" loops="1"/>)");
  }

  // A level with these outfits and one room per gender; the signatures panel and the poster with
  // their check marks (at cel 1) and the panel's button at (54, 10), then the attach.
  void Start(const std::vector<std::string>& rows, const std::vector<std::wstring>& genders = {L"female"},
             const std::string& city = "seaside") {
    StartDressing(genders, "", rows.empty() ? std::string() : Outfits(rows), city);
    panel_ = Screen<zs::Actor>(content_, L"runway_signatures", {2, 118});
    poster_ = Screen<zs::Actor>(content_, L"runway_signature_poster", {210, 150});
    button_ = Screen<zs::Button>(panel_, L"runway_signatures_button", {54, 10});
    for (int i = 0; i < 3; ++i) {
      Screen<zs::Actor>(panel_, L"signature_check_" + std::to_wstring(i), {42 + 49 * i, 86})->SetAnimById(L"sg_check", -1, 1);
      Screen<zs::Actor>(poster_, L"signature_check2_" + std::to_wstring(i), {110 + 107 * i, 200})
          ->SetAnimById(L"sg_check", -1, 1);
    }
    Signatures().AttachTo(content_);
  }
  template <typename T>
  T* Screen(zs::Item* parent, const std::wstring& name, zs::Point at) {
    auto item = std::make_unique<T>();
    item->SetName(name);
    item->SetPosition(at);
    parent->AddChild(item.get());
    screen_.push_back(std::move(item));
    return static_cast<T*>(screen_.back().get());
  }
  SignatureOutfits& Signatures() { return runway_->GetScoreAndResults().GetSignatureOutfits(); }
  SignatureOutfitEntry& Entry(int i) { return *Signatures().GetEntry(i); }
  zs::Actor* Check(int i) { return dynamic_cast<zs::Actor*>(panel_->FindChild(L"signature_check_" + std::to_wstring(i))); }
  zs::Actor* PosterCheck(int i) {
    return dynamic_cast<zs::Actor*>(poster_->FindChild(L"signature_check2_" + std::to_wstring(i)));
  }
  static bool Blinks(zs::Actor& view) { return view.GetModifier(zs::kTypeFlashingModifier) != nullptr; }
  // Which of top, bottom and shoes blink on a model.
  static std::vector<bool> Blinking(DressedModelActor& model) {
    return {Blinks(model.GetTopKit()), Blinks(model.GetBottomKit()), Blinks(model.GetShoesKit())};
  }

  zs::Actor* panel_ = nullptr;
  zs::Actor* poster_ = nullptr;
  zs::Button* button_ = nullptr;
};

TEST_F(SignatureTest, ARowMatchesOnlyAModelWearingExactlyItsPiecesWhileSharedPiecesBlink) {
  Start({Row("female", "top=\"dr_tee_item\" bottom=\"dr_jeans_item\" shoes=\"sg_heels_item\"")});
  ASSERT_TRUE(Entry(0).HasOutfit());
  EXPECT_EQ(Entry(0).GetMannequin()->GetShoes(), L"sg_heels_item");

  Wear(0, L"dr_tee_item", 0);
  Wear(0, L"dr_jeans_item", 1);
  Wear(0, L"dr_boots_item", 2);
  EXPECT_FALSE(Room(0).WearsSignatureOutfit()) << "other shoes";
  EXPECT_EQ(Room(0).GetSignatureOutfitIndex(), -1);
  const std::vector<bool> topAndBottom{true, true, false};
  EXPECT_EQ(Blinking(*Entry(0).GetMannequin()), topAndBottom);
  EXPECT_EQ(Blinking(*Entry(0).GetPosterModel()), topAndBottom);
  EXPECT_EQ(runway_->tutorialHintStep, 1) << "the signature tip's step";

  Wear(0, L"sg_heels_item", 3);
  EXPECT_TRUE(Room(0).WearsSignatureOutfit());
  EXPECT_EQ(Room(0).GetSignatureOutfitIndex(), 0);
  EXPECT_EQ(Blinking(*Entry(0).GetMannequin()), (std::vector<bool>{true, true, true}));

  // A piece taken off: the match ends and that piece no longer blinks.
  Press(ModelPoint(0, 50, 250));
  ASSERT_TRUE(Drag().IsDragging());
  EXPECT_FALSE(Room(0).WearsSignatureOutfit());
  EXPECT_EQ(Blinking(*Entry(0).GetPosterModel()), topAndBottom);
}

TEST_F(SignatureTest, TwoMatchingEntriesLeaveTheRoomWithTheHigherOne) {
  Start({Row("female", kTeeJeansBoots), Row("female", "suit=\"dr_gown_item\" shoes=\"dr_boots_item\""),
         Row("female", kTeeJeansBoots)});
  Wear(0, L"dr_tee_item", 0);
  Wear(0, L"dr_jeans_item", 1);
  Wear(0, L"dr_boots_item", 2);
  EXPECT_TRUE(Room(0).WearsSignatureOutfit());
  EXPECT_EQ(Room(0).GetSignatureOutfitIndex(), 2);
  // The gown's entry shares the boots only.
  EXPECT_EQ(Blinking(*Entry(1).GetMannequin()), (std::vector<bool>{false, false, true}));
}

TEST_F(SignatureTest, EntriesWithoutAnOutfitAreHiddenAndNeverMarkANakedModel) {
  const struct {
    const char* what;
    std::vector<std::string> rows;
  } cases[] = {
      {"no signature outfits", {}},
      {"a row of pieces the catalogue does not know", {Row("female", "top=\"no_such_item\" shoes=\"nor_this\"")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Start(c.rows);
    EXPECT_FALSE(Signatures().AnyMannequinVisible());
    for (int i = 0; i < 3; ++i) {
      EXPECT_FALSE(Entry(i).IsVisible()) << i;
      EXPECT_FALSE(Entry(i).GetMannequin()->IsVisible()) << i;
      EXPECT_FALSE(Entry(i).GetPosterModel()->IsVisible()) << i;
      EXPECT_FALSE(Entry(i).GetBigPicture()->IsVisible()) << i;
      EXPECT_FALSE(Check(i)->IsVisible()) << i;
    }
    EXPECT_FALSE(button_->IsEnabled());
    // The naked model a hurry-up would send has the hidden entries' four empty names.
    ASSERT_TRUE(Room(0).GetModel()->IsNaked(true));
    Room(0).UpdateReadiness();
    EXPECT_FALSE(Room(0).WearsSignatureOutfit());
    EXPECT_EQ(Room(0).GetSignatureOutfitIndex(), -1);
    DropRunway();
  }
}

TEST_F(SignatureTest, ThePanelAndThePosterAreLaidOutByCityAndGender) {
  Start({Row("female", kTeeJeansBoots), Row("female", "suit=\"dr_gown_item\""), Row("female", "top=\"dr_mtee_item\"")},
        {L"female"}, "Paris");
  EXPECT_TRUE(button_->IsEnabled());
  EXPECT_EQ(button_->GetPosition(), zs::Point(54 - 5, 10 - 18)) << "the Paris poster's button";
  // A row's gender comes from its pieces.
  EXPECT_EQ(Entry(2).GetGender(), istring(L"male"));
  EXPECT_EQ(Signatures().GetGender(0), istring(L"female"));
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Entry(i).GetParent(), panel_);
    EXPECT_EQ(Entry(i).GetPosition(), zs::Point(i * 49 + 17, 56)) << "Paris moves the icons down by 1";
    EXPECT_DOUBLE_EQ(Entry(i).GetScaleX(), 0.88);
    DressedModelActor* mannequin = Entry(i).GetMannequin();
    EXPECT_EQ(mannequin->GetParent(), panel_);
    EXPECT_EQ(mannequin->GetPosition(), zs::Point(i * 49 + 11, 52));
    EXPECT_NEAR(mannequin->GetScaleX(), 0.263 * 0.9, 1e-9);
    EXPECT_EQ(Entry(i).GetBigPicture()->GetParent(), poster_);
    // Paris moves the women's big pictures left by 1.
    EXPECT_EQ(Entry(i).GetBigPicture()->GetPosition(), zs::Point(i * 107 + 36 - (i < 2 ? 1 : 0), 80));
  }
  DressedModelActor* male = Entry(2).GetPosterModel();
  EXPECT_EQ(male->GetParent(), poster_);
  EXPECT_EQ(male->GetPosition(), zs::Point(241, 77));
  EXPECT_NEAR(male->GetScaleX(), 0.53 * 0.85, 1e-9);
  EXPECT_NEAR(male->GetScaleY(), 0.53 * 0.85, 1e-9);
  EXPECT_EQ(Entry(1).GetPosterModel()->GetPosition(), zs::Point(133, 76));
  EXPECT_NEAR(Entry(1).GetPosterModel()->GetScaleX(), 0.548 * 0.85, 1e-9);
  // The male entry's check marks move left by 10.
  EXPECT_EQ(Check(2)->GetPosition(), zs::Point(140 - 10, 86));
  EXPECT_EQ(PosterCheck(2)->GetPosition(), zs::Point(324 - 10, 200));
  EXPECT_EQ(Check(1)->GetPosition(), zs::Point(91, 86));
}

TEST_F(SignatureTest, AScoredModelCompletesItsOutfitWithTheRoomsLook) {
  Start({Row("female", "suit=\"dr_gown_item\""), Row("female", kTeeJeansBoots)});
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Check(i)->GetCel(), 1);
  Wear(0, L"dr_tee_item", 0);
  Wear(0, L"dr_jeans_item", 1);
  Wear(0, L"dr_boots_item", 2);
  ASSERT_EQ(Room(0).GetSignatureOutfitIndex(), 1);
  const std::wstring description = Room(0).GetModel()->GetModelDescription();

  runway_->ApplyModelScore(120, nullptr, 0);
  const ModelRecord record = Signatures().GetRecord(1);
  EXPECT_EQ(record.score, 1);
  EXPECT_EQ(record.modelDescription, description);
  EXPECT_EQ(record.items[1], L"dr_tee_item");
  EXPECT_EQ(record.items[2], L"dr_jeans_item");
  EXPECT_EQ(record.items[3], L"dr_boots_item");
  EXPECT_EQ(Check(1)->GetCel(), 0);
  EXPECT_EQ(PosterCheck(1)->GetCel(), 0);
  EXPECT_EQ(Check(0)->GetCel(), 1);
  EXPECT_EQ(Signatures().GetRecord(0).score, 0);
  EXPECT_FALSE(Room(0).WearsSignatureOutfit()) << "the room forgets its mark with its score";

  // A saved record fills an entry the same way; indexes outside 0 to 2 change nothing.
  ModelRecord saved;
  saved.score = 300;
  saved.items[4] = L"dr_gown_item";
  Signatures().Check(0, -1, saved.ToString());
  EXPECT_EQ(Signatures().GetRecord(0), saved);
  for (int outside : {-1, 3, 100}) Signatures().Check(outside, 0, saved.ToString());
  EXPECT_EQ(Signatures().GetRecord(2).score, 0);
  EXPECT_EQ(Check(2)->GetCel(), 1);
}

}  // namespace
}  // namespace runwaytest
