// Makes tasks from what a tree or machine file says.
#pragma once

#include "engine/ai/Task.h"
#include "engine/scene/Resources.h"

namespace qm {

/// A ".tree.yaml" file, checked when it is loaded.
struct TreeFile {
    std::string name;
    Data source;
};

class TaskReader {
public:
    /// Paths start from `origin`. Without one they are not followed, which serves to check a file.
    TaskReader(Variables& variables, Object* origin)
        : variables(variables), scope(variables), context{.origin = origin} {}

    /// Declares the file's variables and makes its root.
    std::unique_ptr<Task> ReadTree(const TreeFile& file, const Data& arguments = {});
    /// A task of this type over the tasks in the list `children`.
    std::unique_ptr<Task> Make(const std::string& type, const Data& fields, const Data& children);

private:
    std::unique_ptr<Task> Read(const Data& node);

    Variables& variables;
    Variables::Scope scope;
    ReadContext context;
};

}  // namespace qm
