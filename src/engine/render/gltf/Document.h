// A parsed glTF file, behind reads that check every index and range.
#pragma once

#include <algorithm>

#include <tiny_gltf.h>

#include "engine/scene/Resources.h"

namespace qm::gltf {

/// glTF is right-handed, and the engine's space is its mirror image across x.
inline Vec3 Mirrored(Vec3 vector) { return {-vector.x, vector.y, vector.z}; }
inline Quat Mirrored(Quat rotation) { return {rotation.w, rotation.x, -rotation.y, -rotation.z}; }
Mat4 Mirrored(const Mat4& matrix);

/// glTF's colours are linear.
Color FromLinear(Vec4 linear);

class Document {
public:
    explicit Document(ResourceFile resource);

    const tinygltf::Model& operator*() const { return model; }
    const tinygltf::Model* operator->() const { return &model; }

    template <class T>
    const T& At(const std::vector<T>& list, int index, std::string_view what) const {
        if (index < 0 || static_cast<size_t>(index) >= list.size()) blame.Fail("there is no {} {}", what, index);
        return list[index];
    }
    std::string_view Bytes(int bufferView) const;
    /// An accessor of `width` finite numbers an element, element after element.
    std::vector<float> Numbers(int accessor, int width) const;
    /// The same, each element filled up with the rest of `fill`.
    std::vector<Vec4> Vectors(int accessor, int width, Vec4 fill = {}) const;
    int Width(int accessor) const;
    /// A list of `width` numbers in the JSON, or `fill` where there is none.
    Vec4 Vector(const std::vector<double>& numbers, size_t width, Vec4 fill) const;

    const ResourceFile file;
    /// Failures that point at the file.
    const Data blame;

private:
    tinygltf::Model model;
};

/// A name for each item that no other has, and that can be part of a path.
template <class T>
std::vector<std::string> UniqueNames(const std::vector<T>& items, std::string_view fallback) {
    std::vector<std::string> names;
    for (const T& item : items) {
        std::string name =
            item.name.empty() || item.name == "." || item.name == ".." ? std::string(fallback) : item.name;
        std::ranges::replace_if(name, [](char letter) { return letter == '/' || letter == '#'; }, '_');
        while (std::ranges::find(names, name) != names.end()) name += Format("_{}", names.size());
        names.push_back(std::move(name));
    }
    return names;
}

}  // namespace qm::gltf
