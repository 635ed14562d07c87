/*
 * Feeds damaged pictures and glTF models to the resource loader and checks that each either loads
 * or fails with a ContentError that names the file. The helpers build one small whole file in
 * memory: Json fills the template, and Binary packs it as a .glb while Text makes a .gltf. Damaged
 * derives the broken copies, and Refused loads them one by one through Load and counts the errors,
 * which the tests compare with a least number.
 */
#include <cstring>

#include "RenderTest.h"
#include "engine/core/Cipher.h"
#include "engine/render/Model.h"

namespace qm::test {
namespace {

/// A textured triangle: positions, uvs and indices, then the picture at byte 68.
constexpr std::string_view kJson = R"({"asset": {"version": "2.0"}, "scene": 0, "scenes": [{"nodes": [0]}],
"nodes": [{"mesh": 0, "name": "Triangle"}],
"meshes": [{"primitives": [{"attributes": {"POSITION": 0, "TEXCOORD_0": 1}, "indices": 2, "material": 0}]}],
"materials": [{"pbrMetallicRoughness": {"baseColorTexture": {"index": 0}}}],
"textures": [{"source": 0}], "images": [IMAGE],
"accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3", "min": [0, 0, 0], "max": [1, 1, 0]},
  {"bufferView": 1, "componentType": 5126, "count": 3, "type": "VEC2"},
  {"bufferView": 2, "componentType": 5123, "count": 3, "type": "SCALAR"}],
"bufferViews": [{"buffer": 0, "byteLength": 36}, {"buffer": 0, "byteOffset": 36, "byteLength": 24},
  {"buffer": 0, "byteOffset": 60, "byteLength": 6}, {"buffer": 0, "byteOffset": 68, "byteLength": PICTURE}],
"buffers": [{"byteLength": LENGTH URI}]})";

// Replaces the first place where the token stands. If it stands nowhere, find gives npos and
// replace throws, so a case that no longer fits the template cannot pass unnoticed.
std::string Replaced(std::string text, std::string_view token, std::string_view with) {
    return text.replace(text.find(token), token.size(), with);
}

// Rounds the length up to a multiple of 4, as the chunks of a .glb need: 5 bytes become 8, and 8
// stay 8.
std::string Padded(std::string bytes, char fill) {
    bytes.resize((bytes.size() + 3) / 4 * 4, fill);
    return bytes;
}

void Append(std::string& bytes, uint32_t word) { bytes.append(reinterpret_cast<const char*>(&word), sizeof word); }

std::string Picture() {
    Bitmap bitmap({8, 8});
    for (int i = 0; Pixel & pixel : bitmap.pixels) pixel = {static_cast<uint8_t>(i++ * 4), 128, 64, 255};
    return bitmap.ToPng();
}

std::string Buffer() {
    // Nine floats of positions (36 bytes) and six of uvs (24) put the indices at byte 60. The
    // fourth index is only filling: it brings the picture to byte 68, a multiple of 4.
    const float numbers[] = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 1};
    const uint16_t indices[] = {0, 1, 2, 0};
    std::string bytes(reinterpret_cast<const char*>(numbers), sizeof numbers);
    bytes.append(reinterpret_cast<const char*>(indices), sizeof indices);
    return bytes + Picture();
}

std::string Json(std::string_view image, std::string_view uri) {
    std::string json = Replaced(std::string(kJson), "IMAGE", image);
    json = Replaced(json, "PICTURE", Format("{}", Picture().size()));
    json = Replaced(json, "LENGTH", Format("{}", Buffer().size()));
    // The uri comes last, since its base64 text could otherwise contain one of the tokens still to
    // be replaced.
    return Replaced(json, "URI", uri);
}

/// The picture is in the file's own buffer.
std::string Binary() {
    const std::string json = Padded(Json(R"({"bufferView": 3, "mimeType": "image/png"})", ""), ' ');
    const std::string buffer = Padded(Buffer(), '\0');
    std::string file = "glTF";
    Append(file, 2);
    Append(file, static_cast<uint32_t>(12 + 8 + json.size() + 8 + buffer.size()));
    Append(file, static_cast<uint32_t>(json.size()));
    file += "JSON" + json;
    Append(file, static_cast<uint32_t>(buffer.size()));
    file += std::string("BIN\0", 4) + buffer;
    return file;
}

/// The picture is a file of its own beside it.
std::string Text(std::string_view picture) {
    return Json(Format(R"({{"uri": "{}"}})", picture),
                Format(R"(, "uri": "data:application/octet-stream;base64,{}")", Cipher::ToBase64(Buffer())));
}

/// Every cut, and every byte garbled in turn.
std::vector<std::string> Damaged(const std::string& bytes) {
    std::vector<std::string> damaged;
    for (size_t length = 0; length < bytes.size(); ++length) damaged.push_back(bytes.substr(0, length));
    for (size_t at = 0; at < bytes.size(); ++at) {
        // The lowest bit, the highest and all eight are flipped. With the cuts, a file of n bytes
        // gives 4n copies: 100 bytes give 100 cuts and 300 garbled ones.
        for (const uint8_t mask : {0x01, 0x80, 0xff}) {
            damaged.push_back(bytes);
            damaged.back()[at] = static_cast<char>(damaged.back()[at] ^ mask);
        }
    }
    return damaged;
}

class DamagedFilesTest : public RenderTest {
protected:
    /// Writes the file and loads it as a `T`: gives the error, or "" when it loaded. What loads is also drawn.
    template <class T>
    std::string Load(const std::string& file, std::string_view bytes) {
        files.Write(file, bytes);
        const std::string path = file.substr(0, file.rfind('.'));
        // Only ContentError is caught, so any other exception that damage sets off fails the test.
        try {
            if constexpr (std::is_same_v<T, Model>) {
                Instantiate(Resources::Require<Template>(path));
                Step();
            } else {
                Resources::Require<T>(path);
            }
            return "";
        } catch (const ContentError& error) {
            return error.what();
        }
    }

    /// Each damaged copy either loads or is refused with an error that names it. Gives how many were refused.
    template <class T>
    int Refused(const std::string& suffix, const std::string& bytes) {
        EXPECT_EQ(Load<T>("Whole" + suffix, bytes), "");
        int refused = 0;
        for (int copy = 0; const std::string& damaged : Damaged(bytes)) {
            const std::string file = Format("Damaged/{}{}", copy++, suffix);
            const std::string error = Load<T>(file, damaged);
            if (error.empty()) continue;
            EXPECT_THAT(error, HasSubstr(file));
            ++refused;
        }
        return refused;
    }
};

TEST_F(DamagedFilesTest, DamagedPicturesAreRefusedByName) {
    const std::string png = Picture();
    // The 12 bytes of the end marker may go, but nothing else.
    EXPECT_GE(Refused<Texture>(".png", png), png.size() - 12);
}

TEST_F(DamagedFilesTest, DamagedBinaryModelsAreRefusedByName) {
    const std::string glb = Binary();
    // A garbled byte may still make a valid model, in a vertex position for example, so the bound
    // is the number of cuts alone.
    EXPECT_GE(Refused<Model>(".glb", glb), glb.size());
}

TEST_F(DamagedFilesTest, DamagedTextModelsAreRefusedByName) {
    files.Write("Tex.png", Picture());
    // A relative uri is sought beside the model, and the copies lie in Damaged while the whole one
    // does not.
    files.Write("Damaged/Tex.png", Picture());
    const std::string gltf = Text("Tex.png");
    EXPECT_GE(Refused<Model>(".gltf", gltf), gltf.size());
}

TEST_F(DamagedFilesTest, ModelsThatContradictThemselvesAreRefusedByName) {
    files.Write("Tex.png", Picture());
    // Each case changes one part of a model that otherwise loads. The first two make loops, a node
    // that is its own child and two that hold each other; others point to a scene or material that
    // is not there, or claim more data than the 36 bytes of a buffer view.
    const struct {
        const char* part;
        const char* replacement;
    } cases[] = {
        {R"("mesh": 0, "name")", R"("mesh": 0, "children": [0], "name")"},
        {R"("nodes": [{"mesh": 0)", R"("nodes": [{"children": [1]}, {"children": [0], "mesh": 0)"},
        {R"("scene": 0)", R"("scene": 3)"},
        {R"("count": 3, "type": "VEC3")", R"("count": 4000000000, "type": "VEC3")"},
        {R"("componentType": 5123)", R"("componentType": 5130)"},
        {R"("byteLength": 24})", R"("byteLength": 24, "byteStride": 4000000000})"},
        {R"("max": [1, 1, 0])", R"("max": [1e999, 1, 0])"},
        {R"({"uri": "Tex.png"})", R"({"uri": "data:image/png;base64,iVBORw0KGgo="})"},
        {R"({"uri": "Tex.png"})", R"({"bufferView": 0, "mimeType": "image/png"})"},
        {R"({"uri": "Tex.png"})", R"({"uri": "../../../../../../../../etc/hostname"})"},
        {R"("material": 0)", R"("material": 7)"},
    };
    for (int i = 0; const auto& [part, replacement] : cases) {
        const std::string file = Format("Contradiction{}.gltf", i++);
        const std::string error = Load<Model>(file, Replaced(Text("Tex.png"), part, replacement));
        EXPECT_THAT(error, HasSubstr(file)) << replacement;
    }
}

TEST_F(DamagedFilesTest, AModelBlamesTheDamagedPictureThatItUses) {
    // 40 bytes end just after the signature and header, which take 33, so the picture breaks off
    // in the next chunk.
    files.Write("Bad.png", Picture().substr(0, 40));
    EXPECT_THAT(Load<Model>("UsesBad.gltf", Text("Bad.png")), HasSubstr("Bad.png"));
    EXPECT_THAT(Load<Model>("UsesMissing.gltf", Text("Missing.png")), HasSubstr("UsesMissing.gltf"));
}

}  // namespace
}  // namespace qm::test
