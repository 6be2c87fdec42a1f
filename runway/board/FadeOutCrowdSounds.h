// The crowd's reactions to a scored model fade out when the runway takes the results back.
#pragma once

void FadeOutCrowdSounds();
