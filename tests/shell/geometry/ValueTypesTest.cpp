/*
 * Checks the geometry and color value types against worked cases. Rect tests cover containment
 * with an exclusive right and bottom edge, intersection, clipping, overlap, touching and union.
 * Point tests cover division and nearness, Color tests cover saturating arithmetic and the packed
 * forms, and Matrix4 tests cover product order and the inverse. Each test builds its values
 * directly and compares them with literals, so the tests share no state and need no order.
 */
#include <gtest/gtest.h>

#include "shell/geometry/Color.h"
#include "shell/geometry/Matrix4.h"
#include "shell/geometry/PointF.h"
#include "shell/geometry/Rect.h"
#include "shell/geometry/VectorT3.h"

using zs::Color;
using zs::Matrix4;
using zs::Point;
using zs::Rect;

TEST(Rect, ContainmentStopsBeforeTheExclusiveEdge) {
  // Covers x and y from 10 to 14: the right edge is x + width - 1 = 14, so points with x or y
  // equal to 15 fall outside.
  const Rect r(10, 10, 5, 5);
  struct Case {
    Point p;
    bool inside;
  } cases[] = {{{10, 10}, true}, {{14, 14}, true}, {{15, 10}, false}, {{10, 15}, false}, {{9, 12}, false}};
  for (const Case& c : cases) EXPECT_EQ(r.Contains(c.p), c.inside) << c.p.x << "," << c.p.y;
  EXPECT_EQ(r.GetRight(), 14);
  EXPECT_EQ(r.GetBottomRight(), Point(14, 14));
  // A zero width leaves no column to contain anything, so the rect also counts as empty.
  EXPECT_FALSE(Rect(0, 0, 0, 5).Contains({0, 0}));
  EXPECT_TRUE(Rect(0, 0, 0, 5).IsEmpty());
}

TEST(Rect, IntersectClipOverlapTouch) {
  Rect a(0, 0, 10, 10);
  a.Intersect({20, 20, 5, 5});
  EXPECT_TRUE(a.IsEmpty());
  Rect overlap(0, 0, 10, 10);
  // x runs from 5 to the first rect's edge at 10, giving width 5; y runs from 6 to 10, giving
  // height 4.
  overlap.Intersect({5, 6, 10, 10});
  EXPECT_EQ(overlap, Rect(5, 6, 5, 4));
  Rect b(0, 0, 10, 10);
  // A clip rect that shares nothing with this one leaves zero width and height, while the empty
  // clip below leaves the rect unchanged.
  b.ClipTo({20, 20, 5, 5});
  EXPECT_EQ(b.width, 0);
  EXPECT_EQ(b.height, 0);
  Rect c(0, 0, 10, 10);
  c.ClipTo({0, 0, 0, 0});  // an empty clip changes nothing
  EXPECT_EQ(c, Rect(0, 0, 10, 10));
  // Sharing only column 9 is not reported as an overlap, but sharing columns 8 and 9 is.
  EXPECT_FALSE(Rect(0, 0, 10, 10).Overlaps({9, 0, 10, 10}));
  EXPECT_TRUE(Rect(0, 0, 10, 10).Overlaps({8, 0, 10, 10}));
  // A rect that begins right at the exclusive edge x = 10 touches; one that begins a unit further
  // out does not.
  EXPECT_TRUE(Rect(0, 0, 10, 10).Touches({10, 0, 5, 5}));
  EXPECT_FALSE(Rect(0, 0, 10, 10).Touches({11, 0, 5, 5}));
  Rect u(0, 0, 10, 10);
  // The union reaches the other rect's far edges: right 20 + 5 = 25 and bottom 5 + 10 = 15.
  u.Union({20, 5, 5, 10});
  EXPECT_EQ(u, Rect(0, 0, 25, 15));
}

TEST(Point, ArithmeticAndNearness) {
  // 7 / 2 gives 3 and -7 / 2 gives -3.
  EXPECT_EQ(Point(7, -7) / 2, Point(3, -3));  // truncates toward zero
  EXPECT_TRUE(Point(0, 0).IsNear({2, -2}, 3));
  EXPECT_FALSE(Point(0, 0).IsNear({3, 0}, 3));  // the bound is strict
  // Each coordinate is truncated toward zero: -1.7 becomes -1 and 2.9 becomes 2.
  EXPECT_EQ(zs::PointF(-1.7f, 2.9f).ToPoint(), Point(-1, 2));
}

// Color + and - clamp each channel to 0..255, so 200 + 100 gives 255 and 10 - 20 gives 0. Color *
// Color scales by the other channel over 255, so 128 * 128 / 255 gives 64. Scalar * and / leave
// alpha alone, except that 0 and -1 give all zero. A result past 255 wraps, so 100 * 3 = 300
// becomes 44. The constructor wraps the same way: 300 becomes 44 and -1 becomes 255.
TEST(Color, ArithmeticSaturatesScaleWraps) {
  struct Case {
    Color got;
    Color want;
  } cases[] = {
      {Color(200, 100, 50, 255) + Color(100, 200, 50, 10), Color(255, 255, 100, 255)},
      {Color(10, 20, 30, 40) - Color(20, 10, 30, 50), Color(0, 10, 0, 0)},
      {Color(255, 128, 0, 77) * Color(128, 128, 128, 0), Color(128, 64, 0, 77)},
      {Color(100, 10, 1, 200) * 3, Color(44, 30, 3, 200)},
      {Color(100, 10, 1, 200) * 0, Color(0, 0, 0, 0)},
      {Color(100, 10, 1, 200) / 3, Color(33, 3, 0, 200)},
      {Color(100, 10, 1, 200) / -1, Color(0, 0, 0, 0)},
      {~Color(0, 255, 15, 9), Color(255, 0, 240, 9)},
      {Color(300, -1, 0, 0), Color(44, 255, 0, 0)},
  };
  // Streams the case index so that a failure names its row.
  for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].got, cases[i].want) << "case " << i;
}

TEST(Color, PackedForms) {
  const Color c(0x11, 0x22, 0x33, 0x44);
  // Raw holds r, g, b, a from the low byte upward. ARGB puts alpha in the top byte and then r, g,
  // b. RGB is the raw value with alpha masked off. The integer constructor reads ARGB.
  EXPECT_EQ(c.GetRaw(), 0x44332211u);
  EXPECT_EQ(c.GetARGB(), 0x44112233u);
  EXPECT_EQ(c.GetRGB(), 0x00332211u);
  EXPECT_EQ(Color(0x44112233u), c);
  EXPECT_TRUE(c.SameRGB(Color(0x11, 0x22, 0x33, 0)));
}

TEST(Matrix4, ProductAppliesLeftFirst) {
  // The left operand applies first: (1,1,0) scales to (2,2,0) and then translates to (12,2,0).
  const Matrix4 m = Matrix4::Multiply(Matrix4::Scaling({2, 2, 1}), Matrix4::Translation({10, 0, 0}));
  const zs::VectorT3<float> p = zs::VectorT3<float>(1, 1, 0).Transform(m);
  EXPECT_FLOAT_EQ(p.x, 12);
  EXPECT_FLOAT_EQ(p.y, 2);
  // A quarter turn about Z carries the x axis onto the y axis.
  const zs::VectorT3<float> q = zs::VectorT3<float>(1, 0, 0).Transform(Matrix4::RotationZ(3.14159265f / 2));
  EXPECT_NEAR(q.x, 0, 1e-6);
  EXPECT_NEAR(q.y, 1, 1e-6);
}

TEST(Matrix4, InverseUndoesAndNearSingularGivesIdentity) {
  const Matrix4 m = Matrix4::Multiply(Matrix4::RotationZ(0.5f), Matrix4::Translation({3, -4, 5}));
  // Each element of m times its inverse must match the identity to within 1e-5.
  const Matrix4 product = Matrix4::Multiply(m, Matrix4::Inverse(m));
  for (int i = 0; i < 16; ++i) EXPECT_NEAR(product.m[i], Matrix4::Identity().m[i], 1e-5) << i;
  const Matrix4 tiny = Matrix4::Scaling({0.05f, 0.01f, 0.1f});  // determinant 0.00005
  // Inverse treats this small determinant as singular and returns the identity instead of a very
  // large inverse.
  EXPECT_EQ(Matrix4::Inverse(tiny), Matrix4::Identity());
}
