/*
 * Reads the project file, checks its layers and registers its named colours, then keeps the result
 * in a system, where Project::Current finds it.
 */
#include "engine/scene/Project.h"

#include "engine/scene/Resources.h"
#include "engine/scene/World.h"

namespace qm {
namespace {

std::shared_ptr<Project> LoadProject(const ResourceFile& file) {
    const Data data = file.ReadYaml();
    auto project = std::make_shared<Project>(data.As<Project>());
    if (project->layers.empty() || project->layers.size() > 32) data.At("layers").Fail("there can be 1 to 32 layers");
    for (const auto& [name, color] : project->colors) NameColor(name, color);
    return project;
}

const ResourceFormat kProjects = ResourceFormat::Of<Project>(".project.yaml", LoadProject);

// Without a file the defaults apply, with the single layer "Default". Exists loads the file to
// find out, so a broken one throws here, and Require then gets the cached copy.
struct ProjectHolder : System {
    Asset<Project> project =
        Resources::Exists<Project>("Game") ? Resources::Require<Project>("Game") : MakeAsset<Project>();
};

}  // namespace

void Project::Describe(Fields<Project>& fields) {
    fields.Add("scenes", &Project::scenes);
    fields.Add("layers", &Project::layers);
    fields.Add("colors", &Project::colors);
}

const Project& Project::Current() { return *SystemOf<ProjectHolder>().project; }

}  // namespace qm
