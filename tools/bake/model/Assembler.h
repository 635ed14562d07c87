// Walks a source's tree of shapes, with its groups, parts, repeats and mirrors, and fills a model.
#pragma once

#include "bake/model/Scope.h"
#include "bake/model/Surface.h"

namespace qm::bake {

class Assembler {
public:
    /// The model must already have its materials and bones.
    Assembler(Model& model, const Skeleton& skeleton, Palette palette, Data parts);

    /// `source` is a shape or a list of them.
    void Add(const Data& source, const Scope& scope, const Setting& setting);

private:
    void AddRepeats(const Data& source, const Scope& scope, const Setting& setting);
    /// `copy` is where this repeat stands.
    void AddMirrors(const Data& source, const Scope& scope, const Setting& setting, const Mat4& copy);
    void AddPlaced(const Data& shape, const Scope& scope, Setting setting);
    void AddPart(const Data& shape, const Scope& scope, const Setting& setting);
    void AddNode(const Data& shape, const Setting& setting);
    void AddSolid(Solid solid, const Data& shape, const Setting& setting);
    Mesh& MeshNamed(const std::string& name);

    Model& model;
    const Skeleton& skeleton;
    Palette palette;
    Data parts;
    int partDepth = 0;
};

}  // namespace qm::bake
