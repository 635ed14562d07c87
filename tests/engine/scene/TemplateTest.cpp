/*
 * Builds objects from template files and checks how these extend, override and refer to one
 * another. The fixture writes a base template with parameters and a small tree; tests derive from
 * it or place it inside other data. Make() turns data into live objects, while Check() looks for
 * mistakes in a template on its own. What Probe offers in Describe() decides which fields and
 * operations the data may name.
 */
#include "Probe.h"

namespace qm::test {

class Templates : public ProbeTest {
protected:
    Templates() {
        files.Write("Base 底.yaml", R"(
params: {number: 1, part: Arm}
Probe: {number: $number}
children:
  Body:
    children:
      Left${part}: {Probe: {number: 5}}
      Tail: {}
      friend: {}
)");
    }
};

TEST_F(Templates, ExtendNestAndOverride) {
    files.Write("Derived.yaml", R"(
params: {number: 2}
extends: Base 底
with: {number: $number, part: Wing}
children:
  /LeftWing: {layer: UI, Probe: {enabled: false}}
  Body/Tail: remove
  Pip${index}: {repeat: 2, position: [$index, 0, 0]}
)");
    // The 7 is handed from Derived to the base and on to Probe, past the defaults 2 and 1. An
    // entry without a name is called after its template.
    Object& top = Make("children: [{extends: Derived, with: {number: 7}}, {extends: Derived, Probe: remove}]");
    Object& first = top.Child(0);
    EXPECT_EQ(first.Name(), "Derived");
    EXPECT_EQ(first.Get<Probe>()->number, 7);
    EXPECT_FALSE(top.Child(1).Get<Probe>());
    // The leading slash in "/LeftWing" reaches an object deeper down, here under Body. Its own
    // settings are merged in, so the number 5 from the base stays.
    const Ref<Probe> wing = first.Find("Body/LeftWing")->Get<Probe>();
    EXPECT_EQ(wing->number, 5);
    EXPECT_FALSE(wing->IsEnabled());
    EXPECT_EQ(wing->Owner().GetLayer().Name(), "UI");
    EXPECT_FALSE(first.FindBelow("Tail"));
    // The index of a repeated object starts at 1, so two copies are Pip1 and Pip2.
    EXPECT_EQ(first.Find("Pip2")->LocalPosition().x, 2);
}

TEST_F(Templates, ReferencesFindTheNearestMatchAndFollowACopy) {
    Object& top = Make(R"(
children:
  A: {extends: Base 底}
  B: {extends: Base 底, Probe: {others: [LeftArm, A]}}
)");
    // References into the copied tree must lead to the copy's own parts, while the one to A,
    // outside of it, must keep leading to the same A.
    Object& copy = Duplicate(top.Child(1), {.parent = top});
    for (Object* object : {&top.Child(1), &copy}) {
        const Ref<Probe> probe = object->Get<Probe>();
        // No data sets this reference: a field called "friend" has found the object of that name
        // by itself.
        EXPECT_EQ(probe->companion, object->Find("Body/friend"));
        EXPECT_THAT(probe->others, ElementsAre(object->Find("Body/LeftArm")->Get<Probe>(), top.Child(0).Get<Probe>()));
    }
}

TEST_F(Templates, MistakesNameTheFileAndLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"Porbe: {}", "there is no component 'Porbe'"},
        {"Probe: {numbre: 1}", "Probe has no field 'numbre'"},
        {"Probe: {friend: Nobody}", "there is no object 'Nobody'"},
        {"layer: Nowhere", "there is no layer 'Nowhere'"},
        {"extends: Missing", "there is no Template at 'Missing'"},
        {"extends: Wrong", "'Wrong' contains itself"},
        {"children: {A: {extends: Base 底, with: {colour: 1}}}", "Base 底 has no parameter 'colour'"},
        {"children: {A/B: {}}", "there is no 'A/B' to change"},
    };
    for (const auto& [line, message] : cases) {
        files.Write("Wrong.yaml", Format("tag: Fine\n{}", line));
        // Without this, the template loaded for the case before would be used again instead of the
        // new file.
        Resources::ReleaseAll();
        EXPECT_THAT(ErrorOf([] { Resources::Require<Template>("Wrong")->Check(); }),
                    HasSubstr(Format("Wrong.yaml:2: {}", message)));
    }
}

TEST_F(Templates, OperationsAreCalledByName) {
    Object& object = Make("Probe: {number: 1}");
    EXPECT_TRUE(object.Call("Count", Data::From(4)));
    // An operation that no component offers is reported by the result and is not an error.
    EXPECT_FALSE(object.Call("Shout"));
    EXPECT_EQ(object.Get<Probe>()->number, 5);
}

TEST_F(Templates, PathsCannotLeaveTheRootsAndTypesMustMatch) {
    files.Write("Inner/Table.csv", "Id");
    EXPECT_TRUE(Resources::Exists<TextFile>("Inner/Table"));
    EXPECT_FALSE(Resources::Exists<Template>("Inner/Table"));
    for (const std::string& path :
         {std::string("Inner/../Inner/Table"), std::string("/Inner/Table"), files / "Inner/Table"}) {
        // The first two paths spell out a file that exists, so they are refused for their form.
        // Each refusal gives an empty result and one fault, hence three below.
        EXPECT_FALSE(Resources::Load<TextFile>(path)) << path;
    }
    EXPECT_EQ(TakeFaults().size(), 3u);
}

}  // namespace qm::test
