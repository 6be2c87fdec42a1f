// Whether a distributor's sweepstakes runs, where its survey form is, and the player's entry.
// Configured in "CFG/vendor.cfg", section "vendor": "name" (no sweepstakes without one),
// "expirationSweepstakes" (year/month/day, the end), "sweepstakesHost" and "sweepstakesForm"
// (the survey service's host and its form's id; without a host the game's own demo form).
#pragma once

#include <string>

namespace zs {
class FileSystem;
}

// True while a sweepstakes runs: a distributor name and an end date, three decimal numbers, at
// the current time of day still ahead of the calendar clock. files null means the application's.
bool ReadVendorConfig(zs::FileSystem* files = nullptr);
// The end date's text against the current calendar time; false when it is not three numbers.
bool IsSweepstakesRunningUntil(const std::string& expiration);

// The current profile's entry, or before any profile the one the next profile takes over.
bool IsSweepstakesEntered();
void RecordSweepstakesEntry();

// The address the panel loads: the survey form on the configured host, or the demo form page
// in the game folder.
std::string SweepstakesPageAddress(zs::FileSystem* files = nullptr);

// The demo form page, a loose file of the game folder.
constexpr const char* kSweepstakesDemoPage = "html/sweepstakes/form.html";
// Part of the address the form goes to once the player took part.
constexpr const char* kSweepstakesEnteredMarker = "campaignrespondent";
