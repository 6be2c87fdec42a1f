// Faults of the model display's data that would otherwise repeat every frame (a missing tuning
// value, a drawing-order table too short) are logged once per distinct line.
#pragma once

#include <string>

void LogModelFaultOnce(const std::wstring& line);
