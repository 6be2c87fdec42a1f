// The text of one comma-separated statistics report, built in memory: every cell is its text
// followed by ", ", a blank cell is " , ", lines end with a line break. Characters above 255
// become "?": the reports are 8-bit text. Saved whole into the game folder.
#pragma once

#include <string>

class ReportText {
 public:
  void Cell(const std::wstring& text);
  void Cell(int value);
  void BlankCell() { Cell(L" "); }
  // Text without the cell's comma.
  void Text(const std::wstring& text);
  void EndLine() { bytes_ += '\n'; }
  void Line(const std::wstring& text) {
    Text(text);
    EndLine();
  }
  void Append(const ReportText& other) { bytes_ += other.bytes_; }

  const std::string& GetBytes() const { return bytes_; }
  // Writes the text as the named file of the game folder, replacing it; false (logged) when it
  // could not be written. The name must be one the folder holds.
  bool Save(const std::wstring& fileName) const;

 private:
  std::string bytes_;
};
