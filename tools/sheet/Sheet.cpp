/*
 * Poses subjects in a studio, photographs them and pastes the pictures into one sheet. MakePage
 * loads the subjects and gives them to a Sheet, either all as one cast or each as its own. For
 * each cast the Sheet makes rows of takes, measures a row as a whole, and then shoots it take by
 * take. The casts share one studio, so a row hides its subjects when it is done. Cells are as
 * large as the screen, and the corners that place the pictures also serve the atlas index.
 */
#include "sheet/Sheet.h"

#include "engine/scene/App.h"
#include "sheet/Studio.h"
#include "sheet/Subject.h"

namespace qm::sheet {
namespace {

/// What one picture shows.
struct Take {
    // Empty when no clip plays: on a turntable, or for an effect that just runs.
    std::string clip;
    float seconds = 0;
    Vec3 angles;
};

/// Subjects that are in the same pictures.
using Cast = std::vector<Subject*>;

class Sheet {
public:
    // The order is kept by reference and must outlive the sheet.
    explicit Sheet(const Order& order) : order(order), studio(order.portraits ? "Portrait" : "Studio") {
        if (order.firstPerson) studio.StandAtOrigin(*order.firstPerson);
    }

    void Add(const Cast& cast) {
        // The first of the cast speaks for all: its clip names stand for "all", and its clip
        // lengths set the times of everyone in the row.
        const bool all = order.clips == std::vector<std::string>{"all"};
        const std::vector<std::string>& clips = all ? cast.front()->ClipNames() : order.clips;
        for (const std::string& clip : clips) AddRow(cast, OverTime(clip, cast.front()->ClipLength(clip)));
        if (!clips.empty()) return;
        AddRow(cast, cast.front()->HasParticles() ? OverTime("", order.seconds) : Turntable());
    }

    /// Rows of one picture each are set out as a grid.
    Bitmap Compose() const {
        const std::vector<IVec2> corners = Corners();
        const IVec2 cell = App::Current().screenSize;
        const int columns = Columns();
        const auto count = static_cast<int>(pictures.size());
        // The rows are rounded up: 7 pictures in 3 columns give (7 + 2) / 3 = 3 rows, and the two
        // cells left over stay black.
        Bitmap sheet(cell * IVec2(columns, (count + columns - 1) / columns), Pixel::From(kBlack));
        for (int i = 0; i < count; ++i) sheet.Paste(pictures[i], corners[i]);
        return sheet;
    }

    std::vector<IVec2> Corners() const {
        const IVec2 cell = App::Current().screenSize;
        const int columns = Columns();
        std::vector<IVec2> corners;
        for (int i = 0; i < static_cast<int>(pictures.size()); ++i)
            corners.push_back(cell * IVec2(i % columns, i / columns));
        return corners;
    }

private:
    int Columns() const {
        // Rows of single pictures form a grid that is nearly square: 5 pictures have a root of
        // about 2.24, so 3 columns.
        return rowLength > 1 ? rowLength : CeilToInt(std::sqrt(static_cast<float>(pictures.size())));
    }

    Vec3 Angles(float turned) const { return {order.pitch, 180 + order.yaw + turned, 0}; }

    std::vector<Take> Turntable() const {
        std::vector<Take> takes;
        // The full turn is divided by the number of columns, so the last picture stops one step
        // short of the first: 8 columns give 0 to 315 degrees in steps of 45. In first person the
        // camera does not orbit, so one picture says it all.
        for (int i = 0; i < (order.firstPerson ? 1 : order.columns); ++i) {
            takes.push_back({.angles = Angles(360.f * static_cast<float>(i) / static_cast<float>(order.columns))});
        }
        return takes;
    }

    std::vector<Take> OverTime(const std::string& clip, float length) const {
        std::vector<Take> takes;
        for (int i = 0; i < order.columns; ++i) {
            // Squaring the share packs the pictures of an effect toward its start. With 5 columns
            // over 2 s a clip is shown at 0, 0.5, 1, 1.5 and 2 s, an effect at 0, 0.125, 0.5,
            // 1.125 and 2 s.
            const float share = InverseLerp(0, static_cast<float>(order.columns - 1), static_cast<float>(i));
            // Most of an effect happens at its start.
            takes.push_back({clip, length * (clip.empty() ? share * share : share), Angles(0)});
        }
        return takes;
    }

    Bounds Measure(const Cast& cast, const std::vector<Take>& takes) const {
        // The bounds join every subject in every take, so that a limb that reaches out in one
        // picture is allowed for in the whole row.
        Bounds bounds;
        for (Subject* subject : cast) {
            for (const Take& take : takes) {
                subject->Show(take.clip, take.seconds);
                bounds.Add(subject->Measure());
            }
            subject->Hide();
        }
        if (bounds.IsEmpty()) throw ContentError(Format("{} shows nothing", cast.front()->Root().Name()));
        return bounds;
    }

    void AddRow(const Cast& cast, const std::vector<Take>& takes) {
        const Bounds bounds = Measure(cast, takes);
        const Vec3 target(bounds.Center().x, Lerp(bounds.min.y, bounds.max.y, order.aim), bounds.Center().z);
        float distance = 0;
        // The farthest distance that any take needs serves them all, which keeps the scale the
        // same along the row.
        for (const Take& take : takes) distance = std::max(distance, studio.DistanceFor(bounds, take.angles));
        if (!order.firstPerson && !order.portraits) studio.LayFloorUnder(bounds);

        for (const Take& take : takes) {
            for (Subject* subject : cast) subject->Show(take.clip, take.seconds);
            // A zoom of 2 halves the distance. In first person the camera stays where the
            // constructor put it.
            if (!order.firstPerson) studio.Orbit(target, take.angles, distance / order.zoom);
            pictures.push_back(order.portraits ? studio.Shoot() : studio.Shoot(Title(cast, take), Note(cast, take)));
        }
        // Subjects left showing would stand in the pictures of the next cast.
        for (const Subject* subject : cast) subject->Hide();
        rowLength = std::max(rowLength, static_cast<int>(takes.size()));
    }

    static std::string Title(const Cast& cast, const Take& take) {
        std::vector<std::string> names;
        for (const Subject* subject : cast) names.push_back(subject->Root().Name());
        return Format("{}  <b>{}</b>", Join(names, ", "), take.clip);
    }

    static std::string Note(const Cast& cast, const Take& take) {
        // Whatever runs over time is marked with its moment; a triangle count is given only for a
        // subject alone on the turntable.
        if (!take.clip.empty() || cast.front()->HasParticles()) return Format("{:.2f} s", take.seconds);
        return cast.size() == 1 ? Format("{} tris", cast.front()->Triangles()) : "";
    }

    const Order& order;
    Studio studio;
    std::vector<Bitmap> pictures;
    int rowLength = 0;
};

/// From left to right as seen from the front.
void LineUp(const Cast& cast) {
    // The right edge of the next subject, which moves toward negative x. A subject 3 wide, 4 high
    // and flat has a diagonal of 5, so the edge goes from 0 to -3.5: its width and a gap of a
    // tenth of the diagonal.
    float edge = 0;
    for (Subject* subject : cast) {
        subject->Show("", 0);
        const Bounds bounds = subject->Measure();
        subject->Hide();
        if (bounds.IsEmpty()) continue;
        subject->Root().Move(kRight * (edge - bounds.max.x));
        edge -= bounds.Size().x + 0.1f * length(bounds.Size());
    }
}

}  // namespace

Page MakePage(const Order& order) {
    Sheet sheet(order);
    // A list never moves its elements as it grows, so the pointers in the cast stay valid; a
    // vector could break them.
    std::list<Subject> subjects;
    Cast everyone;
    for (const std::string& path : order.subjects) {
        everyone.push_back(&subjects.emplace_back(path, order.clipModel));
        fmt::print("{}: {} triangles; clips: {}\n", path, subjects.back().Triangles(),
                   Join(subjects.back().ClipNames(), " "));
    }
    if (order.together) {
        // The move has to come before Add, which measures the cast where it stands.
        if (!order.firstPerson) LineUp(everyone);
        sheet.Add(everyone);
    } else {
        for (Subject* subject : everyone) sheet.Add({subject});
    }
    Page page{sheet.Compose(), {}};
    const std::vector<IVec2> corners = sheet.Corners();
    // Pictures and subjects are paired by index, which fits when each subject makes a single
    // picture. The name is the last part of the path: "guns/rifle" becomes "rifle".
    for (std::size_t i = 0; i < corners.size() && i < order.subjects.size(); ++i)
        page.corners.emplace_back(std::string(Split(order.subjects[i], '/').back()), corners[i]);
    return page;
}

Bitmap MakeSheet(const Order& order) { return MakePage(order).picture; }

std::string AtlasIndex(const Page& page, IVec2 cell, const std::string& texture) {
    std::vector<std::string> entries;
    for (const auto& [name, corner] : page.corners) {
        // Doubled braces come out as single ones, so each entry is a JSON member with an object as
        // its value.
        entries.push_back(Format(R"("{}":{{"texture":"{}","corner":[{},{}],"pixels":[{},{}]}})", name, texture,
                                 corner.x, corner.y, cell.x, cell.y));
    }
    return "{" + Join(entries, ",") + "}\n";
}

}  // namespace qm::sheet
