/*
 * Turns a YAML model description into one or more GLB files. BakeModels lays the files that a
 * source extends beneath it, then writes either that one model or one for each entry under
 * `models`. BuildModel takes such a merged description and resolves its values. It makes the
 * skeleton and poses before anything else, because the nodes, the shapes and the clips are all
 * built against them. Occlusion comes after the shapes, as it shades the meshes that they leave in
 * the model.
 */
#include "bake/model/ModelBaker.h"

#include <filesystem>

#include "bake/model/Assembler.h"
#include "bake/model/Export.h"
#include "bake/model/Occlusion.h"
#include "bake/model/Timeline.h"

namespace qm::bake {
namespace {

// Files that extend each other in a ring would recurse forever; this limit turns the ring into an
// error. Depth starts at 0, so 17 files deep still passes.
constexpr int kDeepestExtension = 16;

const Baker kModels(".model.yaml", BakeModels);

/// A clip's keys are replaced as a whole: two lists of times would make no sense mixed.
void Extend(Data& base, const Data& over) {
    // This has to happen before the merge, while the inherited keys can still be told from the new
    // ones. A clip in `over` that has no `keys` of its own keeps the inherited ones.
    const Data clips = over.Get("clips", Data());
    for (const auto& [name, clip] : clips.Entries()) {
        Data* inherited = base.Find("clips") ? base.Find("clips")->Find(name) : nullptr;
        if (inherited && clip.Find("keys")) inherited->Remove("keys");
    }
    if (!over.IsNull()) base.Merge(over);
    // BuildModel does not list `extends` among the keys it admits, and by now it has been
    // followed.
    base.Remove("extends");
}

// Declared ahead because Inherited and Flattened call each other, one step deeper for each file.
Data Flattened(Job& job, const Data& source, int depth);

/// The files that `source` extends, laid over each other.
Data Inherited(Job& job, const Data& source, int depth) {
    Data merged(Data::Kind::Map, {}, source.location);
    const Data bases = source.Get("extends", Data());
    // `extends` holds one name or a list of them. Each file is flattened with its own bases first,
    // and a later one wins over an earlier one.
    for (const Data& base : bases.IsScalar() ? std::vector{bases} : bases.Items()) {
        if (depth > kDeepestExtension) base.Fail("'{}' extends itself", base.Text());
        if (!job.Exists(base.Text())) base.Fail("there is no file '{}' in the art folder", base.Text());
        Extend(merged, Flattened(job, job.ReadYaml(base.Text()), depth + 1));
    }
    return merged;
}

Data Flattened(Job& job, const Data& source, int depth) {
    Data merged = Inherited(job, source, depth);
    Extend(merged, source);
    return merged;
}

Material ReadMaterial(const std::string& name, const Data& source) {
    source.AllowOnly({"texture", "tile", "roughness", "unlit", "transparent", "doubleSided"});
    const auto texture = source.Get<std::string>("texture", "");
    const Vec2 tile = source.Get("tile", Vec2(texture.empty() ? 0 : 1));
    // Only a written tile is checked: without a texture the default is 0, which would fail here.
    if (source.Find("tile") && (tile.x <= 0 || tile.y <= 0)) source.Fail("'tile' must be above zero");
    // The ending may be left out: "brick" becomes "brick.png", while an empty name stays empty and
    // means no texture.
    return {name,
            texture.empty() || texture.ends_with(".png") ? texture : texture + ".png",
            tile,
            source.Get("roughness", 1.f),
            source.Get("unlit", false),
            source.Get("transparent", false),
            source.Get("doubleSided", false)};
}

/// "Main" comes first: it is what shapes get when they name none.
std::vector<Material> ReadMaterials(const Data& source) {
    Data all = Data::FromYaml("{Main: {}, Glow: {unlit: true}}", "built-in materials");
    if (!source.IsNull()) all.Merge(source);
    std::vector<Material> materials;
    for (const auto& [name, material] : all.Entries()) materials.push_back(ReadMaterial(name, material));
    return materials;
}

// Must run while the model has no other nodes: a bone's index is then also its node's index, and
// parents can be copied as they are. The nodes stand in the rest pose, whereas the bind positions
// come from the skeleton itself.
void AddBones(Model& model, const Skeleton& skeleton, const Pose& rest) {
    const std::vector<Placement> locals = Solve(skeleton, rest);
    for (size_t i = 0; i < locals.size(); ++i) {
        model.nodes.push_back({skeleton.bones[i].name, skeleton.bones[i].parent, locals[i]});
        model.bindPositions.push_back(skeleton.bones[i].position);
    }
}

void Shade(Model& model, const Data& source) {
    if (source.IsNull()) return;
    source.AllowOnly({"reach", "strength", "ground"});
    const Occlusion usual;
    const Occlusion occlusion{source.Get("reach", usual.reach), source.Get("strength", usual.strength),
                              source.Get("ground", usual.ground)};
    // The sampling divides distances by the reach.
    if (occlusion.reach <= 0) source.Fail("'reach' must be above zero");
    for (Mesh& mesh : model.meshes) BakeOcclusion(mesh, model.materials, occlusion);
}

void Write(Job& job, const std::string& name, const Data& source) {
    job.Write(name + ".glb", ExportGlb(BuildModel(source), name + ".glb"));
}

}  // namespace

Model BuildModel(const Data& source) {
    source.AllowOnly(
        {"values", "palette", "materials", "parts", "shapes", "occlusion", "bones", "poses", "rest", "clips"});
    const Scope scope(source.Get("values", Data()));
    // Sections pass through here to have their references replaced. `parts` and `shapes` do not:
    // the Assembler gets them as written, the shapes along with the scope.
    const auto section = [&](std::string_view key) { return scope.Resolve(source.Get(key, Data())); };
    const Skeleton skeleton(section("bones"));
    const PoseBook poses(skeleton, section("poses"));

    Model model;
    model.materials = ReadMaterials(section("materials"));
    AddBones(model, skeleton, poses.Read(section("rest")));
    Assembler(model, skeleton, Palette(section("palette")), source.Get("parts", Data()))
        .Add(source.At("shapes"), scope, {});
    if (model.meshes.empty()) source.At("shapes").Fail("the model has no faces");
    Shade(model, section("occlusion"));

    const Data clips = section("clips");
    for (const auto& [name, clip] : clips.Entries()) {
        if (!clip.IsNull()) model.clips.push_back(BakeClip(name, clip, skeleton, poses));
    }
    return model;
}

void BakeModels(Job& job) {
    Data file = Flattened(job, job.ReadYaml(job.Source()), 0);
    const Data variants = file.Get("models", Data());
    // Removed before the file is laid into each variant, since BuildModel does not admit this key
    // either.
    file.Remove("models");
    if (variants.IsNull()) return Write(job, job.Name(), file);

    const std::filesystem::path name = job.Name();
    for (const auto& [pattern, variant] : variants.Entries()) {
        // The order decides who wins: what the variant extends lies at the bottom, the shared file
        // over it, and the variant's own entries on top.
        Data source = Inherited(job, variant, 0);
        Extend(source, file);
        Extend(source, variant);
        // For a job named "props/crate", the pattern "*_old" gives "props/crate_old". A pattern
        // without a star is used as it is, in the same folder.
        Write(job, name.parent_path() / ReplaceAll(pattern, "*", name.filename().string()), source);
    }
}

}  // namespace qm::bake
