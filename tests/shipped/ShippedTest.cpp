#include "engine/render/Renderer.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

class Shipped : public WorldTest {
protected:
    void Make(const std::string& path) {
        if (path.starts_with("Scenes/")) {
            Scene::Load(path.substr(path.find('/') + 1));
            Step(2);
            return;
        }
        // Templates are made where the game makes them: in a scene with a canvas for panels.
        if (Scene::Name() != "Stage") {
            files.Write("Scenes/Stage.yaml",
                        "children: {UICanvas: {extends: Prefabs/UI/Kit/Canvas, children: {StackPanel: {}}}}");
            Scene::Load("Stage");
            Step(2);
        }
        // A template may destroy itself in its first frame.
        const Ref<Object> made = Instantiate(Resources::Require<Template>(path));
        Step();
        if (made) made->Destroy();
        Step();
    }
};

/// Everything in the resource roots, the test content included, is loaded as each format that reads it, and every
/// template and scene is made and drawn.
TEST_F(Shipped, EveryResourceLoadsAndEveryTemplateAndSceneCanBeMade) {
    SystemOf<Renderer>().StartWindowless();
    int templates = 0;
    for (const Resources::Listing& listing : Resources::ListAll()) {
        SCOPED_TRACE(listing.path);
        EXPECT_NO_THROW(listing.Load());
        if (listing.format->type != typeid(Template)) continue;
        ++templates;
        EXPECT_NO_THROW(Make(listing.path));
        EXPECT_THAT(TakeFaults(), IsEmpty());
    }
    EXPECT_GT(templates, 30);
}

}  // namespace
}  // namespace qm::test
