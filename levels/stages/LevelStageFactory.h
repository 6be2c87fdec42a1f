// The factory of the "stage" tag: builds a LevelStage (loading its level files) and lists its
// name in the StageList.
#pragma once

#include "data/ZuvoResourceFactory.h"

class LevelStageFactory : public ZuvoResourceFactory {
 public:
  std::shared_ptr<ZuvoResource> Create(zs::XmlData& element) override;
};
