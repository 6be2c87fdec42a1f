// The runway's resource definitions and constants, registered once at boot before any runway
// exists: the screen's pictures, the rack forms and their constants, and the list of the runway
// files a developer may reload.
#pragma once

void RegisterRunwayResources();
