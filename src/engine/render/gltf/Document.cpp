#include "engine/render/gltf/Document.h"

#include <cstring>
#include <filesystem>

namespace qm::gltf {
namespace {

/// Keeps a picture from a URI as it came. One in a buffer view is read later, once its range has been checked.
bool KeepImage(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes, int size,
               void*) {
    if (image->bufferView < 0) image->image.assign(bytes, bytes + size);
    return true;
}

/// The parser trusts the lengths in a binary file's headers.
bool ChunksFit(std::string_view bytes) {
    constexpr size_t kFileHeader = 12;
    constexpr size_t kChunkHeader = 8;
    const auto wordAt = [&](size_t offset) {
        uint32_t word = 0;
        std::memcpy(&word, bytes.data() + offset, sizeof word);
        return word;
    };
    if (bytes.size() < kFileHeader || wordAt(8) != bytes.size()) return false;
    size_t offset = kFileHeader;
    while (offset + kChunkHeader <= bytes.size()) offset += kChunkHeader + wordAt(offset);
    return offset == bytes.size();
}

/// Gives what is wrong, or nothing.
std::optional<std::string> Parse(const std::string& bytes, const std::string& file, tinygltf::Model& model) try {
    tinygltf::TinyGLTF parser;
    parser.SetImageLoader(KeepImage, nullptr);
    parser.SetStoreOriginalJSONForExtrasAndExtensions(true);
    const std::string folder = std::filesystem::path(file).parent_path();
    const auto size = static_cast<unsigned>(bytes.size());
    const bool isBinary = file.ends_with(".glb");
    if (isBinary && !ChunksFit(bytes)) return "its length is wrong";
    std::string error;
    std::string warning;
    const bool parsed =
        isBinary ? parser.LoadBinaryFromMemory(&model, &error, &warning,
                                               reinterpret_cast<const unsigned char*>(bytes.data()), size, folder)
                 : parser.LoadASCIIFromString(&model, &error, &warning, bytes.data(), size, folder);
    return parsed ? std::nullopt : std::optional(error);
} catch (const std::exception& error) {
    return error.what();
}

template <class T>
float Decode(const char* bytes, bool normalized) {
    T value;
    std::memcpy(&value, bytes, sizeof value);
    const auto number = static_cast<float>(value);
    if (!normalized || std::is_floating_point_v<T>) return number;
    return std::max(number / static_cast<float>(std::numeric_limits<T>::max()), -1.f);
}

/// Null for a type that glTF does not have.
auto DecoderFor(int componentType) -> float (*)(const char*, bool) {
    // clang-format off
    switch (componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return Decode<int8_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Decode<uint8_t>;
        case TINYGLTF_COMPONENT_TYPE_SHORT: return Decode<int16_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Decode<uint16_t>;
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Decode<uint32_t>;
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return Decode<float>;
        default: return nullptr;
    }
    // clang-format on
}

}  // namespace

Mat4 Mirrored(const Mat4& matrix) {
    const Mat4 mirror = Compose(kZero, kNoRotation, {-1, 1, 1});
    return mirror * matrix * mirror;
}

Color FromLinear(Vec4 linear) {
    const auto encode = [](float value) {
        return value <= 0.0031308f ? 12.92f * value : 1.055f * std::pow(value, 1 / 2.4f) - 0.055f;
    };
    return {encode(linear.x), encode(linear.y), encode(linear.z), linear.w};
}

Document::Document(ResourceFile resource)
    : file(std::move(resource)), blame(Data::Kind::Null, {}, Location(file.file)) {
    if (const auto error = Parse(file.Read(), file.file, model)) blame.Fail("damaged glTF file: {}", Trim(*error));
}

std::string_view Document::Bytes(int bufferView) const {
    const tinygltf::BufferView& view = At(model.bufferViews, bufferView, "buffer view");
    const std::vector<unsigned char>& data = At(model.buffers, view.buffer, "buffer").data;
    if (view.byteOffset > data.size() || view.byteLength > data.size() - view.byteOffset) {
        blame.Fail("buffer view {} reaches beyond its buffer", bufferView);
    }
    return {reinterpret_cast<const char*>(data.data()) + view.byteOffset, view.byteLength};
}

int Document::Width(int accessor) const {
    return tinygltf::GetNumComponentsInType(At(model.accessors, accessor, "accessor").type);
}

std::vector<float> Document::Numbers(int accessor, int width) const {
    const tinygltf::Accessor& source = At(model.accessors, accessor, "accessor");
    const auto decode = DecoderFor(source.componentType);
    if (!decode || Width(accessor) != width || source.sparse.isSparse)
        blame.Fail("accessor {} is of the wrong kind", accessor);
    const std::string_view bytes = Bytes(source.bufferView);
    const size_t size = tinygltf::GetComponentSizeInBytes(source.componentType);
    const size_t stride = std::max(model.bufferViews[source.bufferView].byteStride, size * width);
    const size_t room = bytes.size() - std::min(source.byteOffset, bytes.size());
    if (source.count == 0 || room < size * width || source.count - 1 > (room - size * width) / stride) {
        blame.Fail("accessor {} reaches beyond its buffer view", accessor);
    }
    std::vector<float> numbers(source.count * width);
    for (size_t i = 0; i < numbers.size(); ++i) {
        numbers[i] =
            decode(bytes.data() + source.byteOffset + i / width * stride + i % width * size, source.normalized);
        if (!std::isfinite(numbers[i])) blame.Fail("accessor {} holds something that is no number", accessor);
    }
    return numbers;
}

std::vector<Vec4> Document::Vectors(int accessor, int width, Vec4 fill) const {
    const std::vector<float> numbers = Numbers(accessor, width);
    std::vector<Vec4> vectors(numbers.size() / width, fill);
    for (size_t i = 0; i < numbers.size(); ++i) vectors[i / width][static_cast<int>(i % width)] = numbers[i];
    return vectors;
}

Vec4 Document::Vector(const std::vector<double>& numbers, size_t width, Vec4 fill) const {
    if (!numbers.empty() && numbers.size() != width) blame.Fail("expected a list of {} numbers", width);
    for (int i = 0; const double number : numbers) {
        if (!(std::abs(number) < 1e30)) blame.Fail("{} is too large", number);
        fill[i++] = static_cast<float>(number);
    }
    return fill;
}

}  // namespace qm::gltf
