/*
 * Sets up particle tests and defines their templates: after the framework setup it seeds the CRT
 * random generator with a fixed value, parses XML strings into the shared particle library, and
 * removes every recorded id at tear-down.
 */
#include "ParticleFixture.h"

#include "framework/resources/XmlData.h"
#include "platform/win32/CrtRandom.h"
#include "widgets/particles/ParticleLibrary.h"

namespace zs::particletest {

void ParticleTest::SetUp() {
  FrameworkTest::SetUp();
  crt_srand(12345);
}

void ParticleTest::TearDown() {
  FrameworkTest::TearDown();
  for (int32_t id : defined_) GetParticleLibrary().RemoveTemplate(id);
}

void ParticleTest::Define(const std::string& systems, const std::vector<int32_t>& ids) {
  XmlMutableData document;
  ASSERT_TRUE(document.ParseNarrow("<root>" + systems + "</root>", L""));
  ASSERT_TRUE(GetParticleLibrary().LoadParticleDocument(document));
  // Ids are recorded only after both parse and load succeed, because a failed ASSERT returns
  // before this line.
  defined_.insert(defined_.end(), ids.begin(), ids.end());
}

}  // namespace zs::particletest
