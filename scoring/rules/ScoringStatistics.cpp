/*
 * Accumulates scores and writes them as labelled cells. Add updates the three sums and both
 * counts, and WriteScoringStatistics prints the averages, then the counts, then the sums, in a
 * fixed order.
 */
#include "scoring/rules/ScoringStatistics.h"

#include "scoring/rules/ReportText.h"

namespace {

int Average(int sum, int count) { return count == 0 ? 0 : sum / count; }

}  // namespace

void ScoringStatistics::Add(int score, int scoreBase, int scoreBonus) {
  total += score;
  base += scoreBase;
  bonus += scoreBonus;
  ++rawCount;
  if (score != 0) ++count;
}

void WriteScoringStatistics(ReportText& out, const ScoringStatistics& s) {
  struct Entry {
    const wchar_t* label;
    int value;
  };
  const Entry entries[] = {
      {L"avg", Average(s.total, s.count)},
      {L"base_avg", Average(s.base, s.count)},
      {L"bonus_avg", Average(s.bonus, s.count)},
      {L"raw avg", Average(s.total, s.rawCount)},
      {L"raw base_avg", Average(s.base, s.rawCount)},
      {L"raw bonus_avg", Average(s.bonus, s.rawCount)},
      {L"count", s.count},
      {L"raw count", s.rawCount},
      {L"total", s.total},
      {L"base", s.base},
      {L"bonus", s.bonus},
  };
  int index = 0;
  for (const Entry& entry : entries) {
    out.Text(entry.label);
    // The first three labels, the non-zero averages, are followed by ", ", and the other eight by
    // " == ". For example, "avg, " and "raw avg == ".
    out.Text(index++ < 3 ? L", " : L" == ");
    out.Cell(entry.value);
  }
}
