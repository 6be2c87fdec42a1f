// Pictures of dressed models: a copy of the model, dressed and looking the same, rendered at a
// scale and rotation into an image as large as its visible parts (times two factors). Style
// cards, the clothing editor and the outline particle effects use them. Installing the hooks
// lets the engine's outline particle effects recognise models and trace such pictures of them.
#pragma once

#include "render/surfaces/Surface.h"

class DressedModelActor;

// Stores the image in out and returns it; out is empty when the model shows nothing.
zs::SurfacePtr& MakeDressedModelSnapshot(zs::SurfacePtr& out, DressedModelActor& model, double scale, double rotation,
                                         double widthFactor, double heightFactor);

// Installs the "is a dressed model" test and the snapshot into the engine's model services, and
// the maker of the player's saved models into the model gallery (a randomly dressed woman for an
// empty slot).
void InstallDressedModelHooks();
// The same, unless the services are already installed; every new model makes sure of it.
void EnsureDressedModelHooks();
