#include "model/ModelRecordDressing.h"

#include "levels/player/ModelRecord.h"
#include "model/DressedModelActor.h"

void ApplyModelRecord(const ModelRecord& record, DressedModelActor& model) {
  model.SetModelDescription(record.modelDescription);
  // The description draws a hair and a face; the record's own replace them, empty ones too, so
  // that no earlier look's hair or face stays.
  model.ApplyPropertyChanges();
  model.GetBody().SetHair(record.hair);
  model.GetBody().SetFace(record.face);
  for (int type = 0; type < ModelRecord::kItemTypes; ++type) {
    model.PutOnByType(type, record.items[static_cast<size_t>(type)]);
  }
  model.ApplyPropertyChanges();
}

DressedModelActor* CreateDressedModelFromRecord(const ModelRecord* record) {
  if (record == nullptr) return nullptr;
  auto* model = new DressedModelActor();
  ApplyModelRecord(*record, *model);
  return model;
}
