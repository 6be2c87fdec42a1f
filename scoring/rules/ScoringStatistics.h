// One accumulator of the scoring statistics: sums of total, base and bonus points, how many
// scores were added and how many of them were not 0 (the averages are over those).
#pragma once

#include <cstdint>

class ReportText;

struct ScoringStatistics {
  // A piece adds its score as total and base with no bonus.
  void Add(int score, int base, int bonus);
  void AddPiece(int score) { Add(score, score, 0); }

  int total = 0;
  int base = 0;
  int bonus = 0;
  int rawCount = 0;
  int count = 0;  // scores other than 0
};

// The eleven averages and sums of the accumulator as cells of the current line; an average over
// a count of 0 is 0.
void WriteScoringStatistics(ReportText& out, const ScoringStatistics& statistics);
