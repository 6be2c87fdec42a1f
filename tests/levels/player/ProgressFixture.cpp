/*
 * Builds a fresh PlayerProfile over the fixture's file system for each test, and offers helpers
 * that load stage, level and kit definitions and that write or read progress files under "saves/".
 * SetUp runs the base setup first because the profile is built on files_, and TearDown drops the
 * profile before the base teardown for the same reason. WriteProgress and ReadProgress both work
 * on "saves/<player>_player_data.xml" style paths inside folder_.
 */
#include "tests/levels/player/ProgressFixture.h"

#include <fstream>
#include <sstream>

namespace levelstest {

void ProgressTest::SetUp() {
  LevelsTest::SetUp();
  profile_ = std::make_unique<PlayerProfile>(files_.get());
}

void ProgressTest::TearDown() {
  profile_.reset();
  LevelsTest::TearDown();
}

// The styles file is loaded before any level that names them. Every stage lists the same ten
// levels, and only "P 0" gets the style board; for example, count 2 yields "P Stage 0" and "P
// Stage 1", each with ten refs.
void ProgressTest::DefineStages(int count, const std::vector<std::string>& boardStyles) {
  std::string styles, board;
  for (const std::string& style : boardStyles) {
    styles += "<Style name=\"" + style + "\"/>";
    board += "<StyleEntry style=\"" + style + "\" gender=\"female\"/>";
  }
  Load("styles.xml", styles);
  const std::string stars =
      R"(<levelStarPoints><star score="100"/><star score="200"/><star score="300"/><star score="400"/>)"
      R"(<star score="500"/></levelStarPoints>)";
  std::string refs;
  for (int level = 0; level < 10; ++level) {
    const std::string name = "P " + std::to_string(level);
    WriteDefinitions("levels/" + name + ".xml", "<level name=\"" + name + "\">" + stars +
                                                    (level == 0 ? "<StyleBoard>" + board + "</StyleBoard>" : "") +
                                                    "</level>");
    refs += "<levelRef name=\"" + name + "\"/>";
  }
  std::string stages;
  for (int stage = 0; stage < count; ++stage) {
    stages += "<stage name=\"P Stage " + std::to_string(stage) + "\" path=\"levels/\">" + refs + "</stage>";
  }
  Load("stages.xml", stages);
}

void ProgressTest::DefineKits() {
  Load("kits.xml", R"(
    <colorDefinition name="red" r="255"/><colorDefinition name="blue" b="255"/>
    <colorDefinition name="white" r="255" g="255" b="255"/>
    <kit name="pf_top_kit" kitType="Shirt" gender="female">
      <patterns><pattern name="plain"/><pattern name="dots"/></patterns></kit>
    <kit name="pf_pants_kit" kitType="Pants" gender="female">
      <patterns><pattern name="plain"/><pattern name="stripes"/></patterns></kit>)");
}

void ProgressTest::WriteProgress(const std::string& player, const std::string& properties) {
  // The player name is used both in the file name and as the Player element's name attribute. The
  // uniqueID and current attributes are fixed for every call.
  WriteFile("saves/" + player + "_player_data.xml",
            "<root><Player name=\"" + player + "\" uniqueID=\"1a\" current=\"1\">" + properties + "</Player></root>");
}

std::string ProgressTest::ReadProgress(const std::string& fileName) const {
  std::ostringstream text;
  // Binary mode, so the returned string holds the file's exact bytes for byte-for-byte
  // comparisons.
  text << std::ifstream(folder_ / "saves" / fileName, std::ios::binary).rdbuf();
  return text.str();
}

}  // namespace levelstest
