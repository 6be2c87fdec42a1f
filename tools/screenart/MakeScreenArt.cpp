// Writes the splash images, the link button strips, the loading screens' art and the main menu's
// art of the demo data (PNG, 32-bit with alpha) into the given folder.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "tools/artpaint/DotFont.h"
#include "tools/artpaint/PngPaint.h"
#include "tools/artpaint/Shapes.h"

namespace {

using artpaint::Blend;
using artpaint::CelColour;
using artpaint::Mix;
using artpaint::Painter;
using artpaint::ShadedPanel;
using artpaint::Rgba;
using artpaint::RoundedCoverage;
using artpaint::Scaled;
using artpaint::WritePng;

// A full-screen splash: a vertical wash between two colours with a ring in the middle.
Painter Splash(Rgba top, Rgba bottom, Rgba ring) {
  // Centre (400, 300) and the divisor 599 fit only an 800 x 600 image: t runs from 0 on the top
  // row to 1 on the bottom row, and any pixel whose distance from the centre lies within 14 of 120
  // (between 106 and 134) takes the ring colour instead of the wash.
  return [=](int x, int y) {
    const double t = y / 599.0;
    const double d = std::hypot(x - 400.0, y - 300.0);
    if (std::fabs(d - 120.0) < 14.0) return ring;
    return Rgba{Mix(top.r, bottom.r, t), Mix(top.g, bottom.g, t), Mix(top.b, bottom.b, t), 255};
  };
}

// Four cels of 100 x 36 side by side (normal, pressed, roll-over, disabled), a rim round each.
Painter LinkButton(Rgba base) {
  // Each x picks its cel by x / 100 and its column in the cel by x % 100; the 2-pixel dark rim is
  // tested before the cel colour, so every cel keeps the same frame.
  return [=](int x, int y) {
    const int cel = x / 100;
    const int cx = x % 100;
    if (cx < 2 || cx >= 98 || y < 2 || y >= 34) return Rgba{30, 30, 40, 255};
    switch (cel) {
      // Integer arithmetic: a channel of 60 becomes 180 / 4 = 45, so the pressed cel is three
      // quarters as bright.
      case 1: return Rgba{static_cast<uint8_t>(base.r * 3 / 4), static_cast<uint8_t>(base.g * 3 / 4),
                          static_cast<uint8_t>(base.b * 3 / 4), 255};
      case 2: return Rgba{Mix(base.r, 255, 0.3), Mix(base.g, 255, 0.3), Mix(base.b, 255, 0.3), 255};
      case 3: return Rgba{150, 150, 150, 255};
      // Cel 0 and any column past the fourth cel fall here; the 400-wide strips in main only reach
      // cel 3.
      default: return base;
    }
  };
}

// A glossy pill-shaped button in four cels side by side (normal, pressed, roll-over, disabled).
Painter PillButton(int celWidth, int height, Rgba base) {
  return [=](int x, int y) {
    const int cel = x / celWidth;
    const double px = x % celWidth + 0.5, py = y + 0.5;
    // Coverage is sampled at pixel centres; a radius of half the height rounds both ends fully,
    // and pixels with no coverage are left fully transparent.
    const double cover = RoundedCoverage(px, py, celWidth, height, height / 2.0);
    if (cover <= 0.0) return Rgba{0, 0, 0, 0};
    Rgba c = CelColour(base, cel, Rgba{110, 100, 115, 255});
    // A light top half and a darker rim.
    const double rim = RoundedCoverage(px - 3, py - 3, celWidth - 6, height - 6, height / 2.0 - 3);
    if (rim < 1.0) c = Scaled(c, 0.6 + 0.4 * rim);
    else if (py < height * 0.45) c = Blend(c, {255, 255, 255, 255}, 0.22 * (1.0 - py / (height * 0.45)));
    c.a = static_cast<uint8_t>(255 * cover);
    return c;
  };
}

// The loading screen: a plum wash with a spotlight from above and scattered sparkles.
Painter LoadingBackground(Rgba top, Rgba bottom) {
  return [=](int x, int y) {
    const double t = y / 599.0;
    Rgba c{Mix(top.r, bottom.r, t), Mix(top.g, bottom.g, t), Mix(top.b, bottom.b, t), 255};
    // The beam is 1 on the centre column and falls linearly to 0 at a half-width growing from 120
    // on the top row to about 390 on the bottom; its strength also drops from 0.28 at the top to
    // 0.112 at the bottom.
    const double beam = std::max(0.0, 1.0 - std::fabs(x - 400.0) / (120.0 + y * 0.45));
    c = Blend(c, {255, 230, 250, 255}, 0.28 * beam * (1.0 - t * 0.6));
    // The hash depends only on x and y, so the same pixels, roughly one in 997, sparkle on every
    // run; the unsigned products wrap rather than overflow.
    const unsigned hash = (static_cast<unsigned>(x) * 73856093u) ^ (static_cast<unsigned>(y) * 19349663u);
    if (hash % 997 == 0) c = Rgba{255, 240, 200, 255};
    return c;
  };
}

// A perfume bottle, 120 x 200: glass (the cover) or filled with pink scent (the fill).
Painter Bottle(bool filled) {
  return [=](int x, int y) {
    const double px = x + 0.5, py = y + 0.5;
    // Neck and cap are hard-edged rectangles (coverage 0 or 1) while the body, spanning x 8 to 112
    // and y 40 to 196, is antialiased; the cap is tested first so it stays opaque gold where it
    // overlaps the neck's top rows.
    const double neck = (std::fabs(px - 60) < 14 && py >= 8 && py < 44) ? 1.0 : 0.0;
    const double cap = (std::fabs(px - 60) < 22 && py < 16) ? 1.0 : 0.0;
    const double body = RoundedCoverage(px - 8, py - 40, 104, 156, 30);
    const double cover = std::max({neck, body, cap});
    if (cover <= 0.0) return Rgba{0, 0, 0, 0};
    if (cap > 0.0) return Rgba{230, 190, 90, 255};
    // The body inset by 5 pixels marks a bright glass rim; the body > 0 check keeps that rim off
    // the neck, whose pixels fall through to the glass or scent colours.
    const double edge = RoundedCoverage(px - 13, py - 45, 94, 146, 26);
    if (edge < 1.0 && body > 0.0) return Rgba{250, 240, 255, static_cast<uint8_t>(230 * cover)};
    if (!filled) return Rgba{120, 100, 140, static_cast<uint8_t>(200 * cover)};
    const double t = py / 200.0;
    Rgba c{Mix(255, 220, t), Mix(120, 60, t), Mix(190, 150, t), static_cast<uint8_t>(255 * cover)};
    // A white streak left of centre, from py 60 to 150, gives the filled bottle its shine.
    if (std::fabs(px - 40) < 5 && py > 60 && py < 150) c = Blend(c, {255, 255, 255, 255}, 0.45);
    return c;
  };
}

// Eight cels of a ring of eight dots, the bright one going round.
Painter Spinner(int size, Rgba dot) {
  return [=](int x, int y) {
    const int cel = x / size;
    const double cx = x % size + 0.5 - size / 2.0, cy = y + 0.5 - size / 2.0;
    for (int i = 0; i < 8; ++i) {
      // The eight dots sit at 45-degree steps on a ring of 0.34 times the size; for size 64 that
      // is a radius of about 21.8 with dots of radius about 5.8, too small to overlap.
      const double a = i * 3.14159265358979 / 4.0;
      const double dx = cx - std::cos(a) * size * 0.34, dy = cy - std::sin(a) * size * 0.34;
      const double d = std::hypot(dx, dy);
      if (d < size * 0.09) {
        // Adding 8 keeps the difference non-negative, so dot i is newest in cel i; each step of
        // age lowers alpha by 26, from 255 down to 73 at age 7, and only age 0 is whitened.
        const int age = (cel - i + 8) % 8;
        Rgba c = Blend(dot, {255, 255, 255, 255}, age == 0 ? 0.6 : 0.0);
        c.a = static_cast<uint8_t>(255 - age * 26);
        return c;
      }
    }
    return Rgba{0, 0, 0, 0};
  };
}

// The main menu: a runway in perspective under spotlights, bulbs along its edges.
Painter MenuBackground() {
  return [](int x, int y) {
    const double t = y / 599.0;
    Rgba c{Mix(40, 110, t), Mix(8, 30, t), Mix(60, 90, t), 255};
    for (double sx : {180.0, 620.0}) {
      const double spread = 40.0 + y * 0.35;
      // Each beam's centre slants towards the middle by a quarter pixel per row, from 180 and from
      // 620, reaching about 330 and 470 on the bottom row while its spread widens from 40 to about
      // 250.
      const double beam = std::max(0.0, 1.0 - std::fabs(x - sx - (sx < 400 ? y * 0.25 : -y * 0.25)) / spread);
      c = Blend(c, {255, 220, 240, 255}, 0.22 * beam);
    }
    if (y > 300) {
      // Below the horizon the runway's half-width grows from 40 to about 309 on the last row,
      // shading from light at the centre to darker at its edge.
      const double half = 40.0 + (y - 300) * 0.9;
      const double dx = std::fabs(x - 400.0);
      if (dx < half) {
        c = Blend(Rgba{225, 205, 230, 255}, Rgba{170, 120, 170, 255}, dx / half);
        if (half - dx < 4) {
          // Within 4 pixels of the edge, rows are grouped in bands of 18 and a bulb lights the
          // five rows nearest each band's middle: for y from 318 to 335 the band is 1 and the
          // middle 327, so rows 325 to 329 are lit.
          const int step = static_cast<int>((y - 300) / 18.0);
          const double by = 300 + step * 18.0 + 9.0;
          if (std::fabs(y - by) < 3) c = Rgba{255, 240, 170, 255};
        }
      }
    }
    return c;
  };
}

// A gold ribbon for the title.
Painter Ribbon(int w, int h) {
  return [=](int x, int y) {
    const double px = x + 0.5, py = y + 0.5;
    const double cover = RoundedCoverage(px, py, w, h, h / 2.0);
    if (cover <= 0.0) return Rgba{0, 0, 0, 0};
    Rgba c = Blend(Rgba{255, 220, 120, 255}, Rgba{200, 140, 40, 255}, py / h);
    // A 5-pixel inset marks a dark rim around the gold gradient.
    if (RoundedCoverage(px - 5, py - 5, w - 10, h - 10, h / 2.0 - 5) < 1.0) c = Rgba{120, 40, 80, 255};
    c.a = static_cast<uint8_t>(255 * cover);
    return c;
  };
}

// Eight cels of the play button's glow: the pill, brighter and dimmer in turn.
Painter PlayGlow(int w, int h) {
  return [=](int x, int y) {
    const int cel = x / w;
    const double px = x % w + 0.5, py = y + 0.5;
    const double cover = RoundedCoverage(px, py, w, h, h / 2.0);
    if (cover <= 0.0) return Rgba{0, 0, 0, 0};
    // Over the eight cels the pulse follows a sine, 0.5 at cel 0, 1 at cel 2 and 0 at cel 6, so
    // alpha ranges from 150 to 240 before coverage.
    const double pulse = 0.5 + 0.5 * std::sin(cel * 3.14159265358979 / 4.0);
    Rgba c = Blend(Rgba{255, 200, 90, 255}, Rgba{255, 250, 220, 255}, pulse);
    if (py < h * 0.45) c = Blend(c, {255, 255, 255, 255}, 0.25);
    c.a = static_cast<uint8_t>((150 + 90 * pulse) * cover);
    return c;
  };
}

// Solid rounded box (edit fields, the welcome plate).
Painter Box(int w, int h, int r, Rgba fill) {
  return [=](int x, int y) {
    const double cover = RoundedCoverage(x + 0.5, y + 0.5, w, h, r);
    Rgba c = fill;
    // The fill's own alpha is scaled by coverage, so the 190-alpha welcome plate stays translucent
    // inside; zero coverage gives zero alpha without an early return.
    c.a = static_cast<uint8_t>(fill.a * cover);
    return c;
  };
}

}  // namespace

int main(int argc, char** argv) {
  // Exactly one argument, the output folder, is accepted; anything else exits with code 2.
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path out = argv[1];
  // Each later call puts WritePng before && ok, so every image is still attempted after a failure;
  // ok ends false if any write failed, and main then returns 1.
  bool ok = WritePng(out / "splash" / "splash_studio.png", 800, 600,
                     Splash({20, 10, 40, 255}, {90, 30, 110, 255}, {240, 200, 90, 255}));
  ok = WritePng(out / "splash" / "splash_show.png", 800, 600,
                Splash({10, 30, 50, 255}, {40, 120, 140, 255}, {250, 250, 250, 255})) && ok;
  // The links say where they lead: the distributor's other games and the host's site.
  ok = WritePng(out / "images" / "link_distributor.png", 400, 36,
                artpaint::WithCentredText(LinkButton({60, 100, 190, 255}), 100, 36, "MORE GAMES", 2.0, {255, 255, 255, 255})) && ok;
  ok = WritePng(out / "images" / "link_host.png", 400, 36,
                artpaint::WithCentredText(LinkButton({250, 170, 90, 255}), 100, 36, "WEBSITE", 2.0, {50, 20, 10, 255})) && ok;
  const std::filesystem::path loading = out / "images" / "loading";
  ok = WritePng(loading / "load_bg.png", 800, 600, LoadingBackground({40, 10, 50, 255}, {110, 40, 100, 255})) && ok;
  // The strip is eight cels of 64 wide to hold Spinner's eight frames.
  ok = WritePng(loading / "load_logo.png", 8 * 64, 64, Spinner(64, {255, 190, 220, 255})) && ok;
  ok = WritePng(loading / "load_bottle_fill.png", 120, 200, Bottle(true)) && ok;
  ok = WritePng(loading / "load_bottle_glass.png", 120, 200, Bottle(false)) && ok;
  ok = WritePng(loading / "small_load_bg.png", 800, 600, LoadingBackground({10, 20, 50, 255}, {40, 70, 110, 255})) && ok;
  ok = WritePng(loading / "small_load_spinner.png", 8 * 48, 48, Spinner(48, {190, 220, 255, 255})) && ok;
  ok = WritePng(loading / "small_bar_back.png", 300, 16, Box(300, 16, 8, {60, 60, 90, 255})) && ok;
  ok = WritePng(loading / "small_bar_fill.png", 300, 16, Box(300, 16, 8, {150, 200, 255, 255})) && ok;
  const std::filesystem::path menus = out / "images" / "menus";
  ok = WritePng(menus / "mainmenu_background.png", 800, 600, MenuBackground()) && ok;
  ok = WritePng(menus / "mainmenu_logo.png", 440, 96, Ribbon(440, 96)) && ok;
  ok = WritePng(menus / "mainmenu_play_button.png", 4 * 240, 64, PillButton(240, 64, {250, 185, 70, 255})) && ok;
  ok = WritePng(menus / "mainmenu_play_button_anim.png", 8 * 240, 64, PlayGlow(240, 64)) && ok;
  ok = WritePng(menus / "mainmenu_button.png", 4 * 200, 44, PillButton(200, 44, {175, 55, 120, 255})) && ok;
  ok = WritePng(menus / "small_button.png", 4 * 120, 38, PillButton(120, 38, {170, 50, 110, 255})) && ok;
  ok = WritePng(menus / "welcome_plate.png", 300, 44, Box(300, 44, 14, {60, 20, 60, 190})) && ok;
  ok = WritePng(menus / "pprofiles_panel.png", 420, 450, ShadedPanel(420, 450, {255, 246, 236, 255}, {200, 80, 140, 255})) && ok;
  ok = WritePng(menus / "pprofiles_small_panel.png", 380, 220, ShadedPanel(380, 220, {255, 246, 236, 255}, {200, 80, 140, 255})) && ok;
  ok = WritePng(menus / "edit_back.png", 260, 34, Box(260, 34, 8, {255, 255, 255, 255})) && ok;
  if (!ok) std::fprintf(stderr, "could not write the screen art into %s\n", out.string().c_str());
  return ok ? 0 : 1;
}
