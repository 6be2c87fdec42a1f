/*
 * Implements the widget fixture. Setup installs a held frame clock, a fresh root item and the
 * recording sound system, and teardown uninstalls them and frees the optional display, font and
 * folder. The display-and-font path is opt-in: it needs the font file on disk and a test device,
 * and it loads the font through a resource definition with a private temporary game folder.
 * Rendering copies the presented frame into frame_ so Pixel can index it. Textures come from the
 * display when one exists and from memory otherwise.
 */
#include "WidgetFixture.h"

#include <stdlib.h>

#include "framework/resources/ResourceDef.h"
#include "platform/d3d8/D3D8TestHooks.h"
#include "platform/win32/Utf8.h"
#include "render/surfaces/MemorySurface.h"
#include "shell/system/Clock.h"
#include "tests/framework/DeviceFrame.h"

namespace fs = std::filesystem;

namespace zs::widgettest {
namespace {
constexpr const char* kFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
}  // namespace

void WidgetTest::SetUp() {
  filter_ = new FrameTimeFilter();
  InstallTimeFilter(filter_);
  root_ = new TestRoot();
  SetRootItem(root_);
  root_->SetSuspended(false);
  SetSoundSystem(&sound_);
}

void WidgetTest::TearDown() {
  // Uninstalls in the reverse order of SetUp. The root is deleted before the global root pointer
  // is cleared.
  SetSoundSystem(nullptr);
  delete root_;
  SetRootItem(nullptr);
  InstallTimeFilter(nullptr);
  font_.reset();
  display_.reset();
  files_.reset();
  // folder_ is only set once MakeDisplayAndFont creates the folder, so tests without a display
  // skip the removal.
  if (!folder_.empty()) {
    std::error_code error;
    fs::remove_all(folder_, error);
  }
}

std::vector<Event> WidgetTest::PostedOfKind(int kind) const {
  std::vector<Event> found;
  for (const Event& e : root_->Posted())
    if (e.GetEventType() == kind) found.push_back(e);
  return found;
}

bool WidgetTest::MakeDisplayAndFont(int size) {
  // A missing font file returns false before anything is created, and the caller turns that into a
  // skip.
  if (!fs::exists(kFontFile)) return false;
  display_ = std::make_unique<DisplayDX>();
  if (!test::InitTestDevice(*display_)) return false;
  std::string pattern = (fs::temp_directory_path() / "zs_widgets_XXXXXX").string();
  if (mkdtemp(pattern.data()) == nullptr) return false;
  folder_ = pattern;
  files_ = std::make_unique<FileSystemWin32>();
  files_->SetGameFolder(Utf8ToWide(folder_.string()));
  files_->SetUserFolder(nullptr);
  ResourceDef definition;
  definition.type = L"FONT";
  definition.id = L"widgetfont";
  // Attribute 1 carries the font file path and attribute 2 the requested size.
  definition.SetAttribute(1, Utf8ToWide(kFontFile));
  definition.SetAttribute(2, std::to_wstring(size));
  font_ = std::make_unique<ResFont>();
  // Succeeds only if the definition loads and also yields a font object.
  return font_->LoadDefinition(&png_, files_.get(), display_.get(), &definition) && font_->GetFont();
}

void WidgetTest::RenderFrame() {
  d3d8test::Frame frame;
  ASSERT_TRUE(test::RenderFrame(*root_, *display_, frame));
  // frame_ holds the pixels row by row and is frameWidth_ wide. If rendering fails, the assertion
  // returns before either field changes.
  frame_ = frame.pixels;
  frameWidth_ = frame.width;
}

uint32_t WidgetTest::Pixel(int x, int y) const {
  // The index is y * width + x, widened to size_t before multiplying. The alpha byte is masked
  // off, so tests compare 0xRRGGBB values. There is no bounds check, so x and y must lie inside
  // the last rendered frame.
  return frame_[static_cast<size_t>(y) * static_cast<size_t>(frameWidth_) + static_cast<size_t>(x)] & 0xFFFFFFu;
}

SurfacePtr WidgetTest::SolidTexture(int width, int height, uint32_t argb) {
  // Without a display a memory surface is filled instead, so animations still work in tests that
  // never create a display.
  if (display_) return test::SolidTexture(*display_, width, height, argb);
  SurfacePtr surface(new MemorySurface(width, height));
  test::FillSurface(*surface, width, height, argb);
  return surface;
}

std::unique_ptr<ResAnim> WidgetTest::MakeAnim(int width, int height, int loops, int cels, uint32_t argb) {
  auto anim = std::make_unique<ResAnim>();
  std::vector<SurfacePtr> list;
  // Makes one solid surface per cel across all loops, so 2 loops of 4 cels gives 8 surfaces. The
  // first surface is also passed as the last argument, or an empty pointer when loops * cels is
  // zero or less.
  for (int i = 0; i < loops * cels; ++i) list.push_back(SolidTexture(width, height, argb));
  anim->SetCels(loops, cels, list, list.empty() ? SurfacePtr() : list.front());
  return anim;
}

// The key code goes in p3 and the character in p5.
Event Character(int keyCode, int character) {
  Event e;
  e.type = kEventCharacter;
  e.p3 = keyCode;
  e.p5 = character;
  return e;
}

}  // namespace zs::widgettest
