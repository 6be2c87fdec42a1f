/*
 * Turns a parsed element tree into drawing lists for one page width: filled rectangles, positioned
 * text runs and clickable link boxes. LayoutPage walks the tree with Walk and Element, which feed
 * words to a Flow. A Flow packs words into lines between a left edge and a width, places each
 * finished line at its running y, and collapses vertical margins between blocks. LayoutTable works
 * in two passes: each cell is first walked into a throwaway PageLayout with an unbounded Flow to
 * learn its least and natural widths, then columns are sized and each cell is walked again into
 * the real output inside its own Flow. FontCache supplies the fonts used to measure, and
 * ParseHtmlColor reads colour attributes throughout.
 */
#include "platform/web/PageLayout.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "platform/gdi/FontEngine.h"

namespace web {

namespace {

// Space kept on each side of the page and above and below its content, in pixels.
constexpr int kPageMargin = 8;
// Width given to measuring flows so no line wraps; LayoutTable also compares against it to tell a
// measuring pass from a real one.
constexpr int kUnbounded = 1 << 20;
constexpr uint32_t kLinkColor = 0xFF0000EEu;
// Used for table frames, cell frames and horizontal rules.
constexpr uint32_t kBorderColor = 0xFF808080u;
// Every table measures its cells before placing them, so nested tables cost twice per level:
// deeper ones are read as plain text.
constexpr int kMaxTableDepth = 8;

enum Align { kLeft, kCenter, kRight };

// Shared by every Flow of one pass: the font source, the lists being filled, and how many tables
// enclose the current point. Measuring passes get their own Context pointing at scratch output.
struct Context {
  FontCache& fonts;
  PageLayout& out;
  int tableDepth = 0;
};

// No-break space (0xA0) is not blank, so it keeps its neighbours in one word; it is measured and
// drawn as a space.
bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\n' || c == L'\r' || c == L'\f'; }

// strtol reads only the leading number, so "50%" gives 50 and "+2" gives 2; text with no leading
// number gives the fallback, and any other value is clamped to low..high.
int ReadInt(const std::string& text, int fallback, int low, int high) {
  if (text.empty()) return fallback;
  char* end = nullptr;
  const long value = std::strtol(text.c_str(), &end, 10);
  if (end == text.c_str()) return fallback;
  return static_cast<int>(std::clamp<long>(value, low, high));
}

// Case-insensitive; "middle" counts as center, and any other text keeps the fallback.
Align ReadAlign(const std::string& text, Align fallback) {
  std::string lower;
  for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower == "center" || lower == "middle") return kCenter;
  if (lower == "right") return kRight;
  if (lower == "left") return kLeft;
  return fallback;
}

// One line's worth of words being collected, and the block position below the lines done.
class Flow {
 public:
  // A width below 1 is raised to 1. y is where the first line's top goes, and it only moves down.
  Flow(Context& context, int left, int width, int y) : ctx_(context), left_(left), width_(std::max(width, 1)), y_(y) {}

  // A run of blanks becomes one pending space, laid down only before the next word on the same
  // line, so spaces at a line start vanish. The pending space survives between calls, so text
  // split by inline tags keeps its gap.
  void AddText(const std::wstring& text, const TextStyle& style) {
    std::wstring word;
    for (wchar_t c : text) {
      if (IsBlank(c)) {
        if (!word.empty()) PlaceWord(word, style);
        word.clear();
        pendingSpace_ = true;
      } else {
        word += c;
      }
    }
    if (!word.empty()) PlaceWord(word, style);
  }

  // On an empty line a break still advances one line height of the current font, so consecutive
  // breaks leave blank lines; otherwise it just ends the line.
  void LineBreak(const TextStyle& style) {
    if (line_.empty()) {
      if (gdi::SizedFont* font = ctx_.fonts.Get(style)) y_ += font->Height();
      lastMargin_ = 0;
    } else {
      Flush();
    }
    pendingSpace_ = false;
  }

  // Ends the current line and leaves the larger of this and the previous margin above what follows.
  void EndBlock(int margin) {
    Flush();
    // Margins collapse: with lastMargin_ 16 and margin 21 the block moves down only 5 more, and
    // two margins of 16 leave 16, not 32.
    if (margin > lastMargin_) {
      y_ += margin - lastMargin_;
      lastMargin_ = margin;
    }
    pendingSpace_ = false;
  }

  // Starts a box of its own (a table or a rule) below the current line.
  int BeginBox() {
    EndBlock(0);
    return y_;
  }
  // The box's width counts toward maxLineWidth, so a nested table widens its cell's natural width;
  // callers set lastBoxWidth before this call.
  void EndBox(int bottom) {
    y_ = std::max(y_, bottom);
    lastMargin_ = 0;
    maxLineWidth = std::max(maxLineWidth, lastBoxWidth);
  }

  int Finish() {
    Flush();
    return y_;
  }

  int Left() const { return left_; }
  int Width() const { return width_; }

  // Applied when a line is flushed; blocks and table cells set it and restore it.
  Align align = kLeft;
  int maxLineWidth = 0;  // widest line without wrapping limits: a table cell's natural width
  int maxWordWidth = 0;  // widest unbreakable piece: a table cell's least width
  int lastBoxWidth = 0;

 private:
  // x is relative to the line start, before alignment; ascent and descent come from the piece's
  // font and together set the line height.
  struct Piece {
    std::wstring text;
    TextStyle style;
    int x, width, ascent, descent;
  };

  // Sum of per-character advances; a missing font gives width 0.
  int Measure(const std::wstring& text, gdi::SizedFont* font) {
    if (!font) return 0;
    int width = 0;
    for (wchar_t c : text) width += font->Advance(c == 0xA0 ? L' ' : c);
    return width;
  }

  // A word wider than the whole width is never split: it goes on a line of its own and overflows.
  // The space before a word is measured in the word's font. Example: width 100, line at 80, space
  // 4, word 30 gives 114 > 100, so the line is flushed and the word starts a new one at x 0.
  void PlaceWord(const std::wstring& word, const TextStyle& style) {
    gdi::SizedFont* font = ctx_.fonts.Get(style);
    const int width = Measure(word, font);
    const int space = pendingSpace_ && !line_.empty() ? Measure(L" ", font) : 0;
    pendingSpace_ = false;
    maxWordWidth = std::max(maxWordWidth, width);
    int x = lineWidth_ + space;
    if (!line_.empty() && x + width > width_) {
      Flush();
      x = 0;
    }
    line_.push_back(Piece{word, style, x, width, font ? font->Ascent() : 0, font ? font->Descent() : 0});
    lineWidth_ = x + width;
  }

  // The line height is the largest ascent plus the largest descent of its pieces, and all pieces
  // share the baseline y_ + ascent. Link boxes span the whole line height from y_. Piece text is
  // moved out, which is why line_ is cleared right after.
  void Flush() {
    if (line_.empty()) return;
    int ascent = 0, descent = 0;
    for (const Piece& p : line_) {
      ascent = std::max(ascent, p.ascent);
      descent = std::max(descent, p.descent);
    }
    const int free = std::max(0, width_ - lineWidth_);
    const int shift = align == kCenter ? free / 2 : align == kRight ? free : 0;
    for (Piece& p : line_) {
      const int x = left_ + shift + p.x;
      if (p.style.link >= 0) ctx_.out.links.push_back(PageLink{x, y_, p.width, ascent + descent, p.style.link});
      ctx_.out.texts.push_back(PageText{x, y_ + ascent, p.width, std::move(p.text), p.style});
    }
    maxLineWidth = std::max(maxLineWidth, lineWidth_);
    y_ += ascent + descent;
    line_.clear();
    lineWidth_ = 0;
    // Text now sits directly above, so the next block's margin is added in full.
    lastMargin_ = 0;
  }

  Context& ctx_;
  int left_;
  int width_;
  int y_;
  int lastMargin_ = 0;
  int lineWidth_ = 0;
  bool pendingSpace_ = false;
  std::vector<Piece> line_;
};

// Declared ahead because Element and LayoutTable recurse into it.
void Walk(const HtmlNode& node, const TextStyle& style, Flow& flow, Context& ctx);

// '1' maps to 32 px and '6' to 11; any other character clamps to the nearest end.
int HeadingSize(char level) {
  static const int kSizes[] = {32, 24, 19, 16, 13, 11};
  return kSizes[std::clamp(level - '1', 0, 5)];
}

// Absolute levels run 1..7; signed values are relative to level 3. Example: "+2" gives level 5,
// which is 24; "-1" gives level 2, which is 13; "9" clamps to 7, which is 48. Unreadable unsigned
// text gives level 3, which is 16, and empty text keeps the current size.
int FontSize(const std::string& text, int current) {
  static const int kSizes[] = {10, 13, 16, 18, 24, 32, 48};
  if (text.empty()) return current;
  int level = 0;
  if (text[0] == '+' || text[0] == '-') {
    level = 3 + ReadInt(text, 0, -6, 6);
  } else {
    level = ReadInt(text, 3, 1, 7);
  }
  return kSizes[std::clamp(level, 1, 7) - 1];
}

// Placeholder rectangles are filled once the size they cover is known, keeping paint order.
size_t ReserveRect(Context& ctx) {
  // A default PageRect has alpha 0, so it paints nothing if never filled.
  ctx.out.rects.push_back(PageRect{});
  return ctx.out.rects.size() - 1;
}

// Four bands of the given thickness along the inside edges: top, bottom, left, right; the corners
// are covered twice.
void AddFrame(Context& ctx, int x, int y, int width, int height, int thickness, uint32_t color) {
  auto& r = ctx.out.rects;
  r.push_back(PageRect{x, y, width, thickness, color});
  r.push_back(PageRect{x, y + height - thickness, width, thickness, color});
  r.push_back(PageRect{x, y, thickness, height, color});
  r.push_back(PageRect{x + width - thickness, y, thickness, height, color});
}

// column is the first grid column the cell covers and span how many it covers; least and natural
// are its measured widths, padding included.
struct Cell {
  const HtmlNode* node;
  const HtmlNode* row;
  int column, span;
  int least = 0, natural = 0;
};

// Rows inside tbody, thead and tfoot are gathered in document order along with direct rows. Only
// direct tr, td and th children count, so tables nested in cells are left for their own layout.
// Columns are assigned left to right by colspan, clamped to 1..64.
void CollectRows(const HtmlNode& node, std::vector<std::vector<Cell>>& rows) {
  for (const auto& child : node.children) {
    if (child->tag == "tbody" || child->tag == "thead" || child->tag == "tfoot") {
      CollectRows(*child, rows);
    } else if (child->tag == "tr") {
      std::vector<Cell> row;
      int column = 0;
      for (const auto& cell : child->children) {
        if (cell->tag != "td" && cell->tag != "th") continue;
        const int span = ReadInt(cell->Attribute("colspan"), 1, 1, 64);
        row.push_back(Cell{cell.get(), child.get(), column, span});
        column += span;
      }
      rows.push_back(std::move(row));
    }
  }
}

TextStyle CellStyle(const Cell& cell, const TextStyle& style) {
  TextStyle s = style;
  if (cell.node->tag == "th") s.bold = true;
  return s;
}

// The cell's align wins, then the row's, then center for th and left for td.
Align CellAlign(const Cell& cell) {
  const Align rowAlign = ReadAlign(cell.row->Attribute("align"), cell.node->tag == "th" ? kCenter : kLeft);
  return ReadAlign(cell.node->Attribute("align"), rowAlign);
}

// Splits the room among the columns: natural widths when they fit, else between least and natural.
std::vector<int> ColumnWidths(const std::vector<int>& least, const std::vector<int>& natural, int target,
                              bool stretch) {
  int sumLeast = 0, sumNatural = 0;
  for (size_t c = 0; c < least.size(); ++c) {
    sumLeast += least[c];
    sumNatural += natural[c];
  }
  std::vector<int> widths = natural;
  // Middle case example: least {20, 30}, natural {50, 100}, target 100 gives room 50 and spread
  // 100, so the widths are 20 + 15 = 35 and 30 + 35 = 65, totalling 100.
  if (sumNatural <= target) {
    if (stretch && !widths.empty()) {
      const int extra = target - sumNatural;
      // The slack is split evenly and the division's remainder is left unused, so 10 spread over 3
      // columns adds 3 to each.
      for (size_t c = 0; c < widths.size(); ++c) widths[c] += extra / static_cast<int>(widths.size());
    }
  } else if (sumLeast >= target) {
    // When even the least widths exceed the target, the table ends up wider than the target.
    widths = least;
  } else {
    // 64-bit, so room times a column's spread cannot overflow int.
    const long long room = target - sumLeast;
    const long long spread = std::max(1, sumNatural - sumLeast);
    for (size_t c = 0; c < widths.size(); ++c) {
      widths[c] = least[c] + static_cast<int>(room * (natural[c] - least[c]) / spread);
    }
  }
  return widths;
}

void LayoutTable(const HtmlNode& table, const TextStyle& style, Flow& flow, Context& ctx) {
  // Past the depth limit the table's cells are walked as ordinary content in the enclosing flow.
  if (ctx.tableDepth >= kMaxTableDepth) {
    Walk(table, style, flow, ctx);
    return;
  }
  // Raises the depth for the rest of this call and lowers it on every return, including the early
  // one for a table without cells.
  struct Nest {
    int& depth;
    explicit Nest(int& d) : depth(++d) {}
    ~Nest() { --depth; }
  } nest(ctx.tableDepth);
  std::vector<std::vector<Cell>> rows;
  CollectRows(table, rows);
  int columns = 0;
  for (const auto& row : rows) {
    for (const Cell& cell : row) columns = std::max(columns, cell.column + cell.span);
  }
  // With no td or th anywhere the table produces nothing, not even a line break.
  if (columns == 0) return;
  // A border attribute without a readable number means 1, and no attribute means 0. Any border
  // also gives each cell a 1 px frame, which is counted into its padding.
  const bool hasBorderAttribute = table.attributes.count("border") > 0;
  const int border = hasBorderAttribute ? ReadInt(table.Attribute("border"), 1, 0, 20) : 0;
  const int cellBorder = border > 0 ? 1 : 0;
  const int pad = ReadInt(table.Attribute("cellpadding"), 1, 0, 100) + cellBorder;
  const int spacing = ReadInt(table.Attribute("cellspacing"), 2, 0, 100);

  // Natural and least widths of every cell, measured on scratch output.
  std::vector<int> least(columns, 2 * pad), natural(columns, 2 * pad);
  PageLayout scratch;
  // Copies the current depth so tables nested in cells hit the same limit while measured.
  Context measure{ctx.fonts, scratch, ctx.tableDepth};
  for (auto& row : rows) {
    for (Cell& cell : row) {
      Flow m(measure, 0, kUnbounded, 0);
      Walk(*cell.node, CellStyle(cell, style), m, measure);
      m.Finish();
      // A cell's width attribute can only raise its natural width, never its least width.
      const int fixed = ReadInt(cell.node->Attribute("width"), 0, 0, kUnbounded);
      cell.least = m.maxWordWidth + 2 * pad;
      cell.natural = std::max(m.maxLineWidth + 2 * pad, fixed);
      // Spanning cells are left out here and spread over their columns below.
      if (cell.span == 1) {
        least[cell.column] = std::max(least[cell.column], cell.least);
        natural[cell.column] = std::max(natural[cell.column], cell.natural);
      }
    }
  }
  // A spanning cell whose natural width exceeds its columns plus the spacing between them adds an
  // equal share plus 1 to every spanned column. Example: span 2, natural 100, columns 30 and 40,
  // spacing 2 gives have 72, so each column gains 15.
  for (const auto& row : rows) {
    for (const Cell& cell : row) {
      if (cell.span == 1) continue;
      int have = spacing * (cell.span - 1);
      for (int c = cell.column; c < cell.column + cell.span; ++c) have += natural[c];
      for (int c = cell.column; cell.natural > have && c < cell.column + cell.span; ++c) {
        natural[c] += (cell.natural - have) / cell.span + 1;
      }
    }
  }
  // Spacing before every column and after the last, plus the border on both edges: for 2 columns,
  // spacing 2 and border 1 that is 8.
  const int extras = spacing * (columns + 1) + 2 * border;
  const std::string widthText = table.Attribute("width");
  // Without a width attribute the table aims at the flow width but never stretches past its
  // natural widths.
  int wanted = flow.Width();
  bool stretch = false;
  // While a cell is measured there is no room to take a share of.
  if (!widthText.empty() && !(widthText.back() == '%' && flow.Width() >= kUnbounded)) {
    stretch = true;
    const int value = ReadInt(widthText, 0, 0, kUnbounded);
    // A percentage above 100 counts as 100; a plain number is pixels.
    wanted = widthText.back() == '%' ? flow.Width() * std::min(value, 100) / 100 : value;
  }
  const std::vector<int> widths = ColumnWidths(least, natural, std::max(0, wanted - extras), stretch);
  std::vector<int> columnX(columns + 1, 0);
  // columnX[c] is column c's left offset from the first cell and includes the spacing after each
  // column. Example: widths 50 and 70, spacing 2 give {0, 52, 124}, and with border 1 the table is
  // 124 + 2 + 2 = 128 wide.
  for (int c = 0; c < columns; ++c) columnX[c + 1] = columnX[c] + widths[c] + spacing;
  const int tableWidth = columnX[columns] + spacing + 2 * border;
  const Align align = ReadAlign(table.Attribute("align"), kLeft);
  const int free = std::max(0, flow.Width() - tableWidth);
  // The table's own align places it within the flow; the flow's align is not used for tables.
  const int x0 = flow.Left() + (align == kCenter ? free / 2 : align == kRight ? free : 0);

  const int top = flow.BeginBox();
  uint32_t color = 0;
  // Reserved before any cell so the table background paints beneath cell backgrounds and text.
  const size_t tableRect = ReserveRect(ctx);
  int rowY = top + border + spacing;
  for (const auto& row : rows) {
    int rowHeight = 0;
    struct Placed {
      size_t rect, firstText, firstLink, endText, endLink;
      int x, width, height;
      const Cell* cell;
    };
    std::vector<Placed> placed;
    for (const Cell& cell : row) {
      const int x = x0 + border + spacing + columnX[cell.column];
      // A cell spanning columns takes in the spacing between them and loses only the spacing after
      // its last column.
      const int width = columnX[cell.column + cell.span] - columnX[cell.column] - spacing;
      // Reserved before the content so the cell background lies under it; filled only once the row
      // height is known.
      const size_t rect = ReserveRect(ctx);
      const size_t firstText = ctx.out.texts.size(), firstLink = ctx.out.links.size();
      Flow f(ctx, x + pad, width - 2 * pad, rowY + pad);
      f.align = CellAlign(cell);
      Walk(*cell.node, CellStyle(cell, style), f, ctx);
      // Measured from the row top, padding above and below included.
      const int height = f.Finish() + pad - rowY;
      rowHeight = std::max(rowHeight, height);
      // Keeps the index ranges of this cell's texts and links so they can be shifted vertically
      // once the row height is known.
      placed.push_back(Placed{rect, firstText, firstLink, ctx.out.texts.size(), ctx.out.links.size(), x, width, height, &cell});
    }
    for (const Placed& p : placed) {
      uint32_t background = 0;
      // The cell's bgcolor wins over the row's; with neither, the reserved rectangle stays empty.
      if (ParseHtmlColor(p.cell->node->Attribute("bgcolor"), background) ||
          ParseHtmlColor(p.cell->row->Attribute("bgcolor"), background)) {
        ctx.out.rects[p.rect] = PageRect{p.x, rowY, p.width, rowHeight, background};
      }
      if (cellBorder) AddFrame(ctx, p.x, rowY, p.width, rowHeight, 1, kBorderColor);
      // Cells sit in the middle of their row, as browsers place them by default.
      const std::string valign = p.cell->node->Attribute("valign");
      // Any valign other than "top" or "bottom" exactly as written, including none, centres: row
      // 40 and cell 30 give a shift of 5.
      const int shift = valign == "top" ? 0 : valign == "bottom" ? rowHeight - p.height : (rowHeight - p.height) / 2;
      for (size_t i = p.firstText; i < p.endText; ++i) ctx.out.texts[i].baseline += shift;
      for (size_t i = p.firstLink; i < p.endLink; ++i) ctx.out.links[i].y += shift;
    }
    rowY += rowHeight + spacing;
  }
  // rowY already includes the spacing after the last row, so only the bottom border is added.
  const int height = rowY - top + border;
  if (ParseHtmlColor(table.Attribute("bgcolor"), color)) {
    ctx.out.rects[tableRect] = PageRect{x0, top, tableWidth, height, color};
  }
  if (border > 0) AddFrame(ctx, x0, top, tableWidth, height, border, kBorderColor);
  flow.lastBoxWidth = tableWidth;
  flow.EndBox(top + height);
}

// Some tags are handled whole and return; the others adjust a copy of the style, then blocks get
// margins and alignment while inline elements are just walked with the new style.
void Element(const HtmlNode& node, const TextStyle& style, Flow& flow, Context& ctx) {
  const std::string& tag = node.tag;
  TextStyle s = style;
  // Images and head are skipped along with all their content.
  if (tag == "head" || tag == "img") return;
  if (tag == "br") {
    flow.LineBreak(style);
    return;
  }
  if (tag == "table") {
    LayoutTable(node, style, flow, ctx);
    return;
  }
  if (tag == "hr") {
    flow.EndBlock(8);
    const int y = flow.BeginBox();
    ctx.out.rects.push_back(PageRect{flow.Left(), y, flow.Width(), 2, kBorderColor});
    flow.EndBox(y + 2);
    flow.EndBlock(8);
    return;
  }
  if (tag == "b" || tag == "strong") s.bold = true;
  if (tag == "i" || tag == "em") s.italic = true;
  if (tag == "u") s.underline = true;
  if (tag == "font") {
    // An unreadable colour keeps the inherited one, since ParseHtmlColor writes only on success.
    ParseHtmlColor(node.Attribute("color"), s.color);
    s.size = FontSize(node.Attribute("size"), s.size);
    const std::string face = node.Attribute("face");
    // Only the first face of a comma list is requested.
    if (!face.empty()) s.face = DecodeEntities(face.substr(0, face.find(',')));
  }
  // Each link takes the next index into hrefs and stores it on the style, so every word inside
  // carries it; the href is kept raw.
  if (tag == "a" && !node.Attribute("href").empty()) {
    s.link = static_cast<int>(ctx.out.hrefs.size());
    ctx.out.hrefs.push_back(node.Attribute("href"));
    s.color = kLinkColor;
    s.underline = true;
  }
  const bool heading = tag.size() == 2 && tag[0] == 'h' && tag[1] >= '1' && tag[1] <= '6';
  const bool block = heading || tag == "p" || tag == "div" || tag == "center" || tag == "ul" || tag == "ol" ||
                     tag == "li" || tag == "blockquote" || tag == "body" || tag == "form" || tag == "pre";
  if (!block) {
    Walk(node, s, flow, ctx);
    return;
  }
  // Headings take two thirds of their size as margin, so h2 at 24 gets 16; p, lists and blockquote
  // take the current size; other blocks only end the line.
  int margin = 0;
  if (heading) {
    s.size = HeadingSize(tag[1]);
    s.bold = true;
    margin = s.size * 2 / 3;
  } else if (tag == "p" || tag == "ul" || tag == "ol" || tag == "blockquote") {
    margin = s.size;
  }
  // Alignment is set for the block's content and restored afterwards; center always forces
  // centring.
  const Align saved = flow.align;
  flow.EndBlock(margin);
  flow.align = tag == "center" ? kCenter : ReadAlign(node.Attribute("align"), saved);
  // The space after the bullet becomes pending, so it is drawn before the first word.
  if (tag == "li") flow.AddText(L"\x2022 ", s);
  Walk(node, s, flow, ctx);
  flow.EndBlock(margin);
  flow.align = saved;
}

// Children in order: text nodes go to the flow and elements to Element, each starting from the
// parent's style.
void Walk(const HtmlNode& node, const TextStyle& style, Flow& flow, Context& ctx) {
  for (const auto& child : node.children) {
    if (child->IsText()) {
      flow.AddText(child->text, style);
    } else {
      Element(*child, style, flow, ctx);
    }
  }
}

// Depth-first, returning the first body in document order.
const HtmlNode* FindBody(const HtmlNode& node) {
  for (const auto& child : node.children) {
    if (child->tag == "body") return child.get();
    if (const HtmlNode* found = FindBody(*child)) return found;
  }
  return nullptr;
}

}  // namespace

// Keyed by face, size, bold and italic; underline, colour and link share the same font. Whatever
// Create returns is stored, so a null result is not requested again.
gdi::SizedFont* FontCache::Get(const TextStyle& style) {
  const auto key = std::make_tuple(style.face, style.size, style.bold, style.italic);
  auto it = fonts_.find(key);
  if (it == fonts_.end()) {
    gdi::FontRequest request;
    // An empty face asks for a fixed default face.
    request.face = style.face.empty() ? L"DejaVu Sans" : style.face;
    request.height = -style.size;
    // Weight 700 for bold, 400 otherwise.
    request.weight = style.bold ? 700 : 400;
    request.italic = style.italic;
    it = fonts_.emplace(key, gdi::SizedFont::Create(request)).first;
  }
  return it->second.get();
}

PageLayout LayoutPage(const HtmlDocument& document, int width, FontCache& fonts) {
  PageLayout layout;
  if (!document.root) return layout;
  Context ctx{fonts, layout};
  TextStyle style;
  if (const HtmlNode* body = FindBody(*document.root)) {
    layout.hasBackground = ParseHtmlColor(body->Attribute("bgcolor"), layout.background);
    ParseHtmlColor(body->Attribute("text"), style.color);
  }
  Flow flow(ctx, kPageMargin, width - 2 * kPageMargin, kPageMargin);
  Walk(*document.root, style, flow, ctx);
  layout.height = flow.Finish() + kPageMargin;
  return layout;
}

// Spaces are dropped and letters lower-cased before matching; names are tried first, then hex with
// an optional '#'. Example: "#AbC" becomes "aabbcc" and gives 0xFFAABBCC. On false argb is not
// written, which callers rely on to keep a default.
bool ParseHtmlColor(const std::string& text, uint32_t& argb) {
  static const std::map<std::string, uint32_t> kNames = {
      {"black", 0x000000},  {"white", 0xFFFFFF}, {"red", 0xFF0000},    {"green", 0x008000},
      {"blue", 0x0000FF},   {"yellow", 0xFFFF00}, {"gray", 0x808080},  {"grey", 0x808080},
      {"silver", 0xC0C0C0}, {"maroon", 0x800000}, {"navy", 0x000080},  {"purple", 0x800080},
      {"olive", 0x808000},  {"teal", 0x008080},   {"aqua", 0x00FFFF},  {"fuchsia", 0xFF00FF},
      {"lime", 0x00FF00},   {"orange", 0xFFA500}};
  std::string t;
  for (char c : text) {
    if (c != ' ') t += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  auto named = kNames.find(t);
  if (named != kNames.end()) {
    argb = 0xFF000000u | named->second;
    return true;
  }
  if (!t.empty() && t[0] == '#') t.erase(0, 1);
  if ((t.size() != 6 && t.size() != 3) || t.find_first_not_of("0123456789abcdef") != std::string::npos) return false;
  if (t.size() == 3) t = {t[0], t[0], t[1], t[1], t[2], t[2]};
  argb = 0xFF000000u | static_cast<uint32_t>(std::strtoul(t.c_str(), nullptr, 16));
  return true;
}

}  // namespace web
