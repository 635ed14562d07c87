/*
 * Turns YAML nodes into tasks by recursion: Read tells the forms of a node apart, and Make creates
 * the registered type, fills its fields and reads its children. An included tree goes through
 * ReadTree with the same reader, so its variables are declared in the same set as those of the
 * tree around it. Loading a file runs the whole reading once without an owner, as a check, and
 * drops the tasks.
 */
#include "engine/ai/TaskReader.h"

#include "engine/core/Parameters.h"

namespace qm {
namespace {

std::shared_ptr<TreeFile> LoadTree(const ResourceFile& file) {
    auto tree = std::make_shared<TreeFile>(TreeFile{file.path, file.ReadYaml()});
    Variables variables;
    TaskReader(variables, nullptr).ReadTree(*tree);
    return tree;
}

const ResourceFormat kTrees = ResourceFormat::Of<TreeFile>(".tree.yaml", LoadTree);

}  // namespace

std::unique_ptr<Task> TaskReader::ReadTree(const TreeFile& file, const Data& arguments) {
    // Parameters are filled in first, so the checks and declarations below see the finished tree.
    const Data tree = WithParameters(file.source, arguments, file.name);
    tree.AllowOnly({"variables", "root"});
    variables.Declare(tree.Get("variables", Data()), context);
    return Read(tree.At("root"));
}

std::unique_ptr<Task> TaskReader::Read(const Data& node) {
    const Data nothing(Data::Kind::Null, {}, node.location);
    if (node.IsScalar()) return Make(node.Text(), nothing, nothing);
    if (node.Entries().empty()) node.Fail("expected a task");
    const auto& [type, value] = node.Entries().front();
    if (type == "Include") {
        node.AllowOnly({type, "with"});
        return ReadTree(*Resources::Require<TreeFile>(value.Text(), value), node.Get("with", nothing));
    }
    // A list right after the type holds its children and leaves no fields, as in Sequence: [A, B].
    // Any other value holds the fields, with the children under "do".
    if (value.IsList()) {
        node.AllowOnly({type});
        return Make(type, nothing, value);
    }
    node.AllowOnly({type, "do"});
    const Data* children = node.Find("do");
    return Make(type, value, children ? *children : nothing);
}

std::unique_ptr<Task> TaskReader::Make(const std::string& type, const Data& fields, const Data& children) {
    const TaskType* known = TaskType::Named(type);
    if (!known) fields.Fail("there is no task '{}'", type);
    std::unique_ptr<Task> task = known->make();
    task->Read(known->fields(), fields, context);
    // Equal in just the two wrong cases: a type that takes children has none, or one that takes
    // none was given some.
    if (task->TakesChildren() == children.Items().empty()) {
        fields.Fail("{} {} tasks below it", type, task->TakesChildren() ? "needs" : "takes no");
    }
    for (const Data& child : children.Items()) task->children.push_back(Read(child));
    return task;
}

}  // namespace qm
