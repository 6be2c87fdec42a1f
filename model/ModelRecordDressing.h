// Saved models come back to life: a ModelRecord (a kept look with its score) dresses a dressed
// model, and the model display gives the player's model gallery its actor maker.
#pragma once

class DressedModelActor;
class ModelRecord;

// The record's description, then its very hair and face, then its item of each clothing type
// 0 to 14 (an empty one takes that piece off); applied at once.
void ApplyModelRecord(const ModelRecord& record, DressedModelActor& model);
// A new model dressed from the record; null without a record (randomly dressed models are not
// made here).
DressedModelActor* CreateDressedModelFromRecord(const ModelRecord* record);
