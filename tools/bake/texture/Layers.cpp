// The kinds of layer that a texture source lists. Each multiplies the brightness of the layers beneath.
#include <array>
#include <optional>

#include "bake/texture/Noise.h"
#include "bake/texture/Shade.h"
#include "engine/core/Codec.h"

namespace qm::bake {
namespace {

float Smoothstep(float from, float to, float x) {
    const float t = Clamp01((x - from) / (to - from));
    return t * t * (3 - 2 * t);
}

int Wrapped(int value, int period) { return ((value % period) + period) % period; }

float Number(const Data& layer, std::string_view key, float low, float high) {
    const Data& value = layer.At(key);
    const float number = value.As<float>();
    if (!(number >= low && number <= high)) value.Fail("'{}' must be from {} to {}", key, low, high);
    return number;
}

int Whole(const Data& layer, std::string_view key, int low, int high) {
    const Data& value = layer.At(key);
    const int number = value.As<int>();
    if (number < low || number > high) value.Fail("'{}' must be from {} to {}", key, low, high);
    return number;
}

/// `source` laid over the defaults, still blaming where it was written.
Data WithDefaults(const Data& source, std::string_view defaults) {
    Data whole = Data::FromYaml(defaults, "defaults");
    whole.Merge(source);
    whole.location = source.location;
    return whole;
}

/// How many times something repeats across the texture, the same each way or [across, down].
IVec2 Count(const Data& layer, std::string_view key) {
    const Data& value = layer.At(key);
    const IVec2 count = value.As<IVec2>();
    if (glm::any(glm::lessThan(count, IVec2(1))) || glm::any(glm::greaterThan(count, IVec2(1024)))) {
        value.Fail("'{}' must be whole numbers from 1 to 1024", key);
    }
    return count;
}

/// Fractal noise: `noise` cells across the texture, `octaves`, and `blotch`, which keeps only the highest share of it
/// as soft patches from 0 to 1.
struct Noise {
    explicit Noise(const Data& layer)
        : cells(Count(layer, "noise")),
          amount(Number(layer, "amount", -1, 1)),
          octaves(Whole(layer, "octaves", 1, 8)),
          blotch(Number(layer, "blotch", 0, 1)) {}

    float At(Vec2 uv, uint32_t seed) const {
        const float noise = PeriodicFractal(uv * Vec2(cells), cells, octaves, seed);
        return blotch > 0 ? Smoothstep(blotch, std::min(blotch + 0.15f, 1.f), noise * 0.5f + 0.5f) : noise;
    }
    float Factor(Vec2 uv, uint32_t seed) const { return 1 + amount * At(uv, seed); }

    IVec2 cells;
    float amount;
    int octaves;
    float blotch;
};

Layer ReadNoise(const Data& layer, int /*size*/, uint32_t seed) {
    layer.AllowOnly({"noise", "amount", "octaves", "blotch", "seed"});
    return [noise = Noise(layer), seed](Vec2 uv) { return noise.Factor(uv, seed); };
}

/// Parallel ridges lit from one side, `waves` across; `sharp` flattens their crests towards a box profile.
Layer ReadWaves(const Data& layer, int /*size*/, uint32_t /*seed*/) {
    layer.AllowOnly({"waves", "amount", "sharp", "axis", "seed"});
    const int waves = Count(layer, "waves").x;
    const float amount = Number(layer, "amount", -1, 1);
    const float power = 1 - 0.85f * Number(layer, "sharp", 0, 1);
    const auto axis = layer.At("axis").As<std::string>();
    if (axis != "x" && axis != "y") layer.At("axis").Fail("'axis' must be x or y");
    const bool across = axis == "x";
    return [=](Vec2 uv) {
        const float wave = std::sin(2 * kPi * static_cast<float>(waves) * (across ? uv.x : uv.y));
        return 1 + amount * std::copysign(std::pow(std::abs(wave), power), wave);
    };
}

/// Round dots scattered about `speckle` apart a side, of `size` pixels' radius; `share` of them show.
Layer ReadSpeckle(const Data& layer, int size, uint32_t seed) {
    layer.AllowOnly({"speckle", "amount", "size", "share", "seed"});
    const IVec2 cells = Count(layer, "speckle");
    const float amount = Number(layer, "amount", -1, 1);
    const float pixel = static_cast<float>(cells.x) / static_cast<float>(size);
    const float radius = Number(layer, "size", 0.3f, 64) * pixel;
    const float share = Number(layer, "share", 0, 1);
    return [=](Vec2 uv) {
        const Scatter scatter = PeriodicScatter(uv * Vec2(cells), cells, seed);
        if (Random01(seed + 1, scatter.cell.x, scatter.cell.y) >= share) return 1.f;
        const float dot = 1 - Smoothstep(radius - pixel / 2, radius + pixel / 2, scatter.nearest);
        return 1 + amount * dot * (0.5f + 0.5f * Random01(seed + 2, scatter.cell.x, scatter.cell.y));
    };
}

/// Thin lines along the edges of `cracks` irregular cells a side, where soft patches covering `coverage` allow.
Layer ReadCracks(const Data& layer, int size, uint32_t seed) {
    layer.AllowOnly({"cracks", "amount", "width", "coverage", "seed"});
    const IVec2 cells = Count(layer, "cracks");
    const float amount = Number(layer, "amount", -1, 1);
    const float width = Number(layer, "width", 0.1f, 16);
    const float coverage = Number(layer, "coverage", 0, 1);
    const float pixels = static_cast<float>(size) / static_cast<float>(cells.x);
    return [=](Vec2 uv) {
        const Scatter scatter = PeriodicScatter(uv * Vec2(cells), cells, seed);
        // Half the difference of the two distances is close to the distance from the edge between the cells.
        const float fromEdge = (scatter.second - scatter.nearest) * 0.5f * pixels;
        const float line = 1 - Smoothstep(width / 2 - 0.5f, width / 2 + 0.5f, fromEdge);
        const float patch = PeriodicFractal(uv * Vec2(cells), cells, 2, seed + 1) * 0.5f + 0.5f;
        return 1 + amount * line * Smoothstep(1 - coverage - 0.1f, 1 - coverage + 0.1f, patch);
    };
}

/// Bricks, tiles, planks, panels and roof tiles: a grid of faces with seams between, rows shifted by `stagger`.
class Cells {
public:
    Cells(const Data& layer, const char* key, int size, uint32_t seed)
        : grid(Count(layer, key)),
          seed(seed),
          randomStagger(layer.At("stagger").Text() == "random"),
          stagger(randomStagger ? 0 : Number(layer, "stagger", 0, 1)),
          seam(Number(layer, "seam", 0, 64)),
          seamTone(Number(layer, "seamTone", 0, 2)),
          bevel(Number(layer, "bevel", 0, 64)),
          bevelTone(Number(layer, "bevelTone", -1, 1)),
          vary(Number(layer, "vary", 0, 1)),
          shadow(Number(layer, "shadow", 0, 1)),
          round(Number(layer, "round", 0, 1)) {
        if (const Data* source = layer.Find("grain")) {
            source->AllowOnly({"noise", "amount", "octaves", "blotch"});
            grain.emplace(WithDefaults(*source, "{amount: 0.08, octaves: 2, blotch: 0}"));
        }
        if (const Data* source = layer.Find("rivets")) {
            source->AllowOnly({"count", "inset", "radius", "depth"});
            const Data whole = WithDefaults(*source, "{count: 3, inset: 6, radius: 2, depth: 0.2}");
            rivets = {.count = Whole(whole, "count", 2, 64),
                      .inset = Number(whole, "inset", 0, 256),
                      .radius = Number(whole, "radius", 0.5f, 64),
                      .depth = Number(whole, "depth", -1, 1)};
        }
        cellPixels = static_cast<float>(size) / Vec2(grid);
    }

    float At(Vec2 uv) const {
        const int row = FloorToInt(uv.y * static_cast<float>(grid.y));
        Spot spot = In(uv, row);
        // Below the rounded foot of a roof tile lies the top of the course beneath.
        if (round > 0 && spot.local.y > Foot(spot.local.x)) spot = In(uv, row + 1);
        return Lerp(seamTone, Face(uv, spot), Smoothstep(seam / 2 - 0.5f, seam / 2 + 0.5f, spot.fromEdge));
    }

private:
    struct Spot {
        IVec2 cell;
        /// From 0 to 1 across the cell; below 0 under the course above.
        Vec2 local;
        /// Pixels to the nearest seam's middle; positive when the nearest is at the top or left.
        float fromEdge;
        bool lit;
    };
    struct Rivets {
        int count = 0;
        float inset = 0;
        float radius = 0;
        /// Below zero for holes.
        float depth = 0;
    };

    /// The column at `uv` in a row, and the share of the way across it.
    std::pair<int, float> Across(Vec2 uv, int row) const {
        const int wrapped = Wrapped(row, grid.y);
        const float shift = randomStagger ? Random01(seed, wrapped, -1) : stagger * static_cast<float>(wrapped);
        const float across = uv.x * static_cast<float>(grid.x) + shift;
        const float column = std::floor(across);
        return {Wrapped(static_cast<int>(column), grid.x), across - column};
    }

    Spot In(Vec2 uv, int row) const {
        const auto [column, across] = Across(uv, row);
        Spot spot{.cell = {column, Wrapped(row, grid.y)},
                  .local = {across, uv.y * static_cast<float>(grid.y) - static_cast<float>(row)}};
        const float left = across * cellPixels.x;
        const float right = (1 - across) * cellPixels.x;
        const float top =
            (round > 0 ? spot.local.y + 1 - Foot(Across(uv, row - 1).second) : spot.local.y) * cellPixels.y;
        const float bottom = ((round > 0 ? Foot(across) : 1) - spot.local.y) * cellPixels.y;
        spot.fromEdge = std::min({left, right, top, bottom});
        spot.lit = std::min(left, top) <= std::min(right, bottom);
        return spot;
    }

    /// Where a roof tile ends, as a share of its course, at a point across it.
    float Foot(float across) const {
        const float centred = 2 * across - 1;
        return 1 - round * (1 - std::sqrt(std::max(1 - centred * centred, 0.f)));
    }

    float Face(Vec2 uv, const Spot& spot) const {
        const uint32_t own = Hash(seed, spot.cell.x, spot.cell.y);
        float face = 1 + vary * RandomSigned(own, 0);
        face *= 1 - shadow * (1 - Clamp01(spot.local.y)) * (1 - Clamp01(spot.local.y));
        if (bevel > 0) {
            const float edge = 1 - Clamp01((spot.fromEdge - seam / 2) / bevel);
            face *= 1 + bevelTone * edge * (spot.lit ? 1.f : -1.f);
        }
        if (grain) face *= grain->Factor(uv, own);
        if (rivets.count > 0) face *= Rivet(spot.local * cellPixels);
        return face;
    }

    /// A small dome or hole lit from the top left, with a dark ring about it. `at` is in pixels from the cell's corner.
    float Rivet(Vec2 at) const {
        const Vec2 step = (cellPixels - 2 * rivets.inset) / static_cast<float>(rivets.count - 1);
        const auto nearest = [&](float value, float spacing) {
            return rivets.inset + spacing * Clamp(std::round((value - rivets.inset) / spacing), 0.f,
                                                  static_cast<float>(rivets.count - 1));
        };
        Vec2 best(kInfinity);
        for (const Vec2& centre :
             {Vec2(nearest(at.x, step.x), rivets.inset), Vec2(nearest(at.x, step.x), cellPixels.y - rivets.inset),
              Vec2(rivets.inset, nearest(at.y, step.y)), Vec2(cellPixels.x - rivets.inset, nearest(at.y, step.y))}) {
            if (glm::distance(at, centre) < glm::length(best)) best = at - centre;
        }
        const float distance = glm::length(best);
        if (distance > rivets.radius + 1) return 1;
        if (distance > rivets.radius) return 0.8f;
        const float sunk = rivets.depth < 0 ? 1 + rivets.depth : 1;
        return sunk * (1 - rivets.depth * (best.x + best.y) / rivets.radius);
    }

    IVec2 grid;
    uint32_t seed;
    bool randomStagger;
    float stagger;
    float seam;
    float seamTone;
    float bevel;
    float bevelTone;
    float vary;
    float shadow;
    float round;
    std::optional<Noise> grain;
    Rivets rivets;
    Vec2 cellPixels;
};

template <const char* kKey>
Layer ReadCells(const Data& layer, int size, uint32_t seed) {
    layer.AllowOnly({kKey, "stagger", "seam", "seamTone", "bevel", "bevelTone", "vary", "shadow", "round", "grain",
                     "rivets", "seed"});
    return [cells = Cells(layer, kKey, size, seed)](Vec2 uv) { return cells.At(uv); };
}

constexpr char kBricks[] = "bricks";
constexpr char kTiles[] = "tiles";
constexpr char kPlanks[] = "planks";
constexpr char kPanels[] = "panels";
constexpr char kShingles[] = "shingles";

constexpr std::string_view kCellDefaults =
    "stagger: 0, seam: 2, seamTone: 0.7, bevel: 2, bevelTone: 0.06, vary: 0.05, shadow: 0, round: 0";

struct Kind {
    std::string_view key;
    Layer (*read)(const Data&, int size, uint32_t seed);
    /// Laid under what the layer says, after `kCellDefaults` for a grid of cells.
    std::string_view defaults;
    bool cells = false;
};

const std::array kKinds{
    Kind{"noise", ReadNoise, "amount: 0.1, octaves: 1, blotch: 0"},
    Kind{"waves", ReadWaves, "amount: 0.15, sharp: 0, axis: x"},
    Kind{"speckle", ReadSpeckle, "amount: -0.15, size: 1, share: 0.5"},
    Kind{"cracks", ReadCracks, "amount: -0.2, width: 1.2, coverage: 0.4"},
    Kind{kBricks, ReadCells<kBricks>, "stagger: 0.5, seam: 3, seamTone: 0.72, bevel: 3, bevelTone: 0.08, vary: 0.07",
         true},
    Kind{kTiles, ReadCells<kTiles>, "seamTone: 0.78, bevelTone: 0.05, vary: 0.04", true},
    Kind{kPlanks, ReadCells<kPlanks>,
         "stagger: random, seamTone: 0.62, vary: 0.08, grain: {noise: [2, 40], amount: 0.08, octaves: 2}", true},
    Kind{kPanels, ReadCells<kPanels>, "seamTone: 0.62, bevel: 3, vary: 0.03", true},
    Kind{kShingles, ReadCells<kShingles>, "stagger: 0.5, seamTone: 0.6, bevel: 0, round: 0.3, shadow: 0.25, vary: 0.07",
         true},
};

}  // namespace

Layer ReadLayer(const Data& layer, int size, uint32_t seed) {
    if (!layer.IsMap()) layer.Fail("a layer is a map, such as {{noise: 8, amount: 0.1}}");
    for (const Kind& kind : kKinds) {
        if (!layer.Find(kind.key)) continue;
        Data whole = kind.cells ? Data::FromYaml(Format("{{{}}}", kCellDefaults), kind.key) : Data(Data::Kind::Map);
        whole.Merge(Data::FromYaml(Format("{{{}}}", kind.defaults), kind.key));
        whole.Merge(layer);
        whole.location = layer.location;
        return kind.read(whole, size, seed + static_cast<uint32_t>(layer.Get("seed", 0)) * 0x9e3779b9u);
    }
    layer.Fail("a layer needs one of noise, waves, speckle, cracks, bricks, tiles, planks, panels or shingles");
}

}  // namespace qm::bake
