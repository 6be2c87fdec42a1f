// The developer's scoring statistics, run at the end of every catalogue load: reloads
// "xml\Diagnostics.xml", re-seeds the random generator and, when its switches say so, scores
// every item and many generated outfits against every style and writes the comma-separated
// reports into the game folder.
#pragma once

void RunScoringDiagnostics();
// Makes every later catalogue load end with the run (the catalogue's hook, which the game
// installs at start-up); the other catalogue services stay as they were.
void InstallScoringDiagnostics();
