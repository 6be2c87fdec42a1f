// The clothing definition tags: "colorDefinition", "kit" and the fifteen item tags ("shirt",
// "pants", "shoes", "suit", "acc", "acc_glasses", ... "acc_hat"), in the catalogue's order.
#pragma once

class ZuvoResourceRegistry;

void RegisterClothingFactories(ZuvoResourceRegistry& registry);
