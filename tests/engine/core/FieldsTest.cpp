/*
 * Checks core value types: structs read from and written to YAML and JSON, gradients, PNG
 * pictures, and references that notice the death of their target. Item and Bag name their fields
 * once in Describe, and both reading through As and writing through Data::From follow that
 * description. Broken input is expected to throw, and ErrorOf turns the exception into text that
 * is compared in part.
 */
#include "engine/core/Bitmap.h"
#include "engine/core/Census.h"
#include "engine/core/Curve.h"
#include "engine/core/Fields.h"
#include "support/Expect.h"

namespace qm::test {
namespace {

// Feet is 3 and not 1, so the written JSON shows that a field stores the value of the enumerator
// and not its position. As a map key the same enumerator is written by name.
enum class Slot { Head, Feet = 3 };

struct Item {
    static void Describe(Fields<Item>& fields) {
        // A missing id is an error, while a missing weight keeps the default, so {id: 5} is
        // written back with a weight of 1.0.
        fields.Require("id", &Item::id);
        fields.Add("weight", &Item::weight);
    }
    int id = 0;
    float weight = 1;
};

struct Bag : Item {
    static void Describe(Fields<Bag>& fields) {
        // The included fields come first in the output, ahead of those that Bag adds.
        fields.Include<Item>();
        fields.Add("slot", &Bag::slot);
        fields.Add("worn", &Bag::worn);
        fields.Add("flags", &Bag::flags);
        fields.Add("name", &Bag::name);
    }
    Slot slot = Slot::Head;
    // An empty optional stands for null in both formats. The map keeps the order of the input, so
    // Feet stays ahead of Head although its value is higher.
    OrderedMap<Slot, std::optional<Item>> worn;
    std::vector<bool> flags;
    std::string name = "bag";
};

TEST(Fields, YamlIsReadAndJsonWrittenThroughOneDescription) {
    const Bag bag =
        Data::FromYaml(
            "{name: '背包 \"1\"', id: 2, weight: 0.1, slot: Feet, flags: [true], worn: {Feet: {id: 5}, Head: ~}}",
            "bag")
            .As<Bag>();
    const std::string json = Data::From(bag).ToJson();
    EXPECT_EQ(json, R"({"id":2,"weight":0.1,"slot":3,"worn":{"Feet":{"id":5,"weight":1.0},"Head":null},)"
                    R"("flags":[true],"name":"背包 \"1\""})");
    // The second trip reads the slot back from the number 3, where the YAML gave it by name.
    EXPECT_EQ(Data::From(Data::FromJson(json, "save").As<Bag>()).ToJson(), json);
}

TEST(Fields, ErrorsNameTheFileAndLine) {
    // The line is that of the faulty value. For a missing field it is the line of the entry that
    // lacks it, here 3 for Head. In the last case the parser's own wording is left open.
    const std::pair<const char*, const char*> cases[] = {
        {"id: 1\nwieght: 2", "bag.yaml:2: Bag has no field 'wieght'"},
        {"id: 1.5", "bag.yaml:1: '1.5' is not a whole number"},
        {"id: 1\n\nslot: feet", "bag.yaml:3: 'feet' is none of Head, Feet"},
        {"id: 1\nworn:\n  Head:\n    weight: 2", "bag.yaml:3: Item needs 'id'"},
        {"id: 1\nid: 2", "bag.yaml:2: 'id' is given twice"},
        {"id: 1\nflags: [true}", "bag.yaml:2: "},
    };
    for (const auto& [yaml, message] : cases) {
        EXPECT_THAT(ErrorOf([&] { Data::FromYaml(yaml, "bag.yaml").As<Bag>(); }), HasSubstr(message));
    }
}

TEST(Fields, LenientReadingSkipsUnknownKeysAndNulls) {
    Bag bag;
    // ReadInto fills an existing object, so the null leaves the name at its default and the
    // unknown key is passed over instead of raising an error.
    ReadInto(Data::FromJson(R"({"id":4,"future":[1],"name":null})", "save"), bag, {.lenient = true});
    EXPECT_EQ(bag.id, 4);
    EXPECT_EQ(bag.name, "bag");
}

TEST(Fields, NumbersThatJsonLacksStillMakeAReadableFile) {
    // JSON has no literal for infinity. The written form is left open here, as long as it reads
    // back as the same value.
    const std::string json = Data::From(Item{1, kInfinity}).ToJson();
    EXPECT_EQ(Data::FromJson(json, "save").As<Item>().weight, kInfinity);
}

TEST(Fields, LongWholeNumbersGoBeyondAnIntAndStayWhole) {
    const int64_t milliseconds = 1'736'164'800'123;
    EXPECT_EQ(Data::From(milliseconds).ToJson(), "1736164800123");
    EXPECT_EQ(Data::FromJson("-1736164800123", "save").As<int64_t>(), -milliseconds);
    EXPECT_THAT(ErrorOf([] { (void)Data::FromJson("1.5", "save").As<int64_t>(); }), HasSubstr("not a whole number"));
}

TEST(Curve, GradientsBlendBetweenKeysAndHoldBeyondThem) {
    const auto gradient = Data::FromYaml("keys: [[0, '#f00'], [2, Black/0]]", "fade").As<Gradient>();
    EXPECT_EQ(gradient.Evaluate(-1), (Color{1, 0, 0, 1}));
    // Halfway between opaque red at 0 and transparent black at 2, each channel is the mean: red
    // 0.5 and alpha 0.5.
    EXPECT_EQ(gradient.Evaluate(1), (Color{0.5f, 0, 0, 0.5f}));
    EXPECT_EQ(gradient.Evaluate(3), kClear);
}

TEST(Bitmap, PngSurvivesARoundTripAndDamageIsNamed) {
    Bitmap picture({3, 2}, {1, 2, 3, 4});
    // One odd pixel in the last corner of a picture that is not square shows swapped axes or rows.
    picture.At(2, 1) = {9, 8, 7, 6};
    const std::string png = picture.ToPng();
    EXPECT_EQ(Bitmap::FromPng(png, "a.png").pixels, picture.pixels);
    // The signature and the header chunk take 33 bytes, so the file starts well and breaks off
    // after them.
    EXPECT_THAT(ErrorOf([&] { Bitmap::FromPng(png.substr(0, 45), "a.png"); }), HasSubstr("a.png: "));
}

TEST(Bitmap, AnRgbPngKeepsTheColoursAndDropsTheAlpha) {
    Bitmap picture({3, 2}, {1, 2, 3, 4});
    picture.At(2, 1) = {9, 8, 7, 6};
    const std::string png = picture.ToRgbPng();
    // Ahead of it stand 8 bytes of signature, 4 each for chunk length, chunk type, width and
    // height, and 1 for the bit depth: 8 + 16 + 1 = 25.
    constexpr size_t kColourType = 25;  // in the header chunk; 2 is RGB, 6 RGBA
    ASSERT_GT(png.size(), kColourType);
    EXPECT_EQ(png[kColourType], 2);
    const Bitmap read = Bitmap::FromPng(png, "a.png");
    EXPECT_EQ(read.size, IVec2(3, 2));
    EXPECT_EQ(read.At(0, 0), (Pixel{1, 2, 3, 255}));
    EXPECT_EQ(read.At(2, 1), (Pixel{9, 8, 7, 255}));
}

TEST(Ref, StaysEmptyWhenItsSlotIsUsedAgain) {
    auto first = std::make_unique<Tracked>();
    const Ref<Tracked> ref = first.get();
    EXPECT_TRUE(ref);
    first.reset();
    // Born after the first has died, it can take over the freed slot. The old reference must not
    // come to life again through it.
    const Tracked second;
    EXPECT_FALSE(ref);
    EXPECT_THAT(ErrorOf([&] { ref->GetHandle(); }), HasSubstr("empty reference to Tracked"));
}

TEST(Ref, TheLiveCountFollowsBirthsAndDeathsOnce) {
    const size_t before = LiveTrackedCount();
    auto first = std::make_unique<Tracked>();
    const Tracked second;
    EXPECT_EQ(LiveTrackedCount(), before + 2);
    // A tracked thing that expires ahead of its destructor is counted out once.
    struct Early : Tracked {
        // The base destructor still runs after this, so the count would drop twice if Expire did
        // not take effect once only.
        ~Early() override { Expire(); }
    };
    std::make_unique<Early>().reset();
    first.reset();
    EXPECT_EQ(LiveTrackedCount(), before + 1);
}

}  // namespace
}  // namespace qm::test
