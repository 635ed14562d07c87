// Bakes `X.model.yaml` into `X.glb`, or into the several models that it lists. docs/models.md describes the language.
#pragma once

#include "bake/common/Job.h"
#include "bake/model/Model.h"

namespace qm::bake {

/// `source` describes one model, with whatever it extends already merged in.
Model BuildModel(const Data& source);

void BakeModels(Job& job);

}  // namespace qm::bake
