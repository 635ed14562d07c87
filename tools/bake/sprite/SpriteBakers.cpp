// The bakers of plain SVG files, single sprites and atlases.
#include "bake/common/Job.h"
#include "bake/sprite/Packing.h"
#include "bake/sprite/Picture.h"
#include "bake/sprite/Rasterize.h"
#include "engine/core/Codec.h"

namespace qm::bake {
namespace {

/// The source's own parts, laid over those of the files that it includes.
Data GatherParts(Job& job, const Data& source) {
    // Each merge lays its argument over what is there, so a later include wins over an earlier one
    // with the same part.
    Data parts(Data::Kind::Map);
    if (const Data* includes = source.Find("include")) {
        for (const Data& include : includes->Items()) {
            const std::string file = include.Text() + ".parts.yaml";
            // Checked here so that the error points at the entry in the include list.
            if (!job.Exists(file)) include.Fail("there is no file '{}'", file);
            parts.Merge(job.ReadYaml(file));
        }
    }
    if (const Data* own = source.Find("parts")) parts.Merge(*own);
    return parts;
}

/// A sprite that is only a text is its `svg`.
Data WithDefaults(const Data& sprite, const Data& source) {
    const Data* defaults = source.Find("defaults");
    // A copy, because the same defaults serve every sprite in the source.
    Data whole = defaults ? *defaults : Data(Data::Kind::Map);
    if (sprite.IsMap()) {
        whole.Merge(sprite);
    } else {
        whole.Set("svg", sprite);
    }
    // The copy would otherwise keep the place of the defaults, and errors about this sprite would
    // point there.
    whole.location = sprite.location;
    return whole;
}

// Pages count from 1 in names, so page 0 of "ui" is "ui.page1". There is no ending: BakeAtlas adds
// ".png" for the file, while the index stores the bare path.
std::string PagePath(const Job& job, size_t page) { return Format("{}.page{}", job.Name(), page + 1); }

Data IndexEntry(const Job& job, const PaintedSprite& sprite, const Packing::Place& place) {
    Data entry(Data::Kind::Map);
    entry.Set("texture", Data::From(PagePath(job, place.page)));
    entry.Set("corner", Data::From(place.corner));
    entry.Set("pixels", Data::From(sprite.bitmap.size));
    entry.Set("size", Data::From(sprite.size));
    entry.Set("border", Data::From(sprite.border));
    return entry;
}

// Paints every sprite before packing, because the packer needs their finished bitmaps. Then it
// writes the pages and an index that says where each sprite lies.
void BakeAtlas(Job& job) {
    const Data source = job.ReadYaml(job.Source());
    source.AllowOnly({"include", "parts", "defaults", "sprites"});
    const Data parts = GatherParts(job, source);
    std::vector<PaintedSprite> sprites;
    for (const auto& [name, sprite] : source.At("sprites").Entries()) {
        sprites.push_back(Paint(name, WithDefaults(sprite, source), parts));
    }

    const Packing packing = Pack(sprites);
    for (size_t i = 0; i < packing.pages.size(); ++i) job.Write(PagePath(job, i) + ".png", packing.pages[i].ToPng());
    Data index(Data::Kind::Map);
    for (size_t i = 0; i < sprites.size(); ++i) {
        // Places match sprites by position, so the list must keep its order after packing.
        index.Set(sprites[i].name, IndexEntry(job, sprites[i], packing.places[i]));
    }
    job.Write(job.Name() + ".atlas.json", index.ToJson());
}

void BakeSprite(Job& job) {
    Data source = job.ReadYaml(job.Source());
    const Data parts = GatherParts(job, source);
    // The output is a lone PNG, which has nowhere to record a border.
    if (const Data* border = source.Find("border")) border->Fail("only a sprite in an atlas can have a border");
    // The parts are gathered by now and go to Paint separately; what remains is the sprite's own
    // description.
    source.Remove("include");
    source.Remove("parts");
    job.Write(job.Name() + ".png", Paint(job.Name(), source, parts).bitmap.ToPng());
}

void BakeSvg(Job& job) {
    // An SVG file has no YAML node to blame, so an empty one carries the file's location for
    // errors.
    const Data blame(Data::Kind::Null, {}, Location(job.Source()));
    // The trip through Picture changes no size; it is there for ToBitmap, which gives clear pixels
    // the colour of their neighbours.
    job.Write(job.Name() + ".png", Picture(RasterizeSvg(job.Read(job.Source()), blame)).ToBitmap().ToPng());
}

// Constructing these objects ties each function to the ending of the source files that it bakes.
const Baker kAtlases(".atlas.yaml", BakeAtlas);
const Baker kSprites(".sprite.yaml", BakeSprite);
const Baker kSvgFiles(".svg", BakeSvg);

}  // namespace
}  // namespace qm::bake
