/*
 * Bakes a small art folder again and again with a copying baker, to see which changes cause work
 * and which outputs stay.
 */
#include <filesystem>

#include "bake/common/Bakery.h"
#include "bake/common/Job.h"
#include "engine/core/Files.h"
#include "support/Expect.h"
#include "support/TempFolder.h"

namespace qm::test {
namespace {

/// Copies the file that the source names.
const bake::Baker kCopies(".copy.yaml", [](bake::Job& job) {
    job.Write(job.Name() + ".txt", job.Read(job.ReadYaml(job.Source()).At("from").Text()));
});

TEST(Bakery, BakesOnlyWhatChangedAndRemovesWhatLostItsSource) {
    const TempFolder art;
    const TempFolder out;
    bake::Order order{.artFolder = art.Path(), .outFolder = out.Path(), .toolVersion = "1", .threads = 2};
    art.Write("a.copy.yaml", "from: one");
    art.Write("b.copy.yaml", "from: two");
    art.Write("one", "1");
    art.Write("two", "2");
    EXPECT_EQ(Bake(order).baked, 2);
    EXPECT_EQ(Bake(order).baked, 0);

    // Only a.copy.yaml reads `one`, so a count of 1 shows that files read during a bake are
    // tracked too.
    art.Write("one", "changed");
    EXPECT_EQ(Bake(order).baked, 1);
    EXPECT_EQ(Files::Read(out / "a.txt"), "changed");
    order.toolVersion = "2";
    EXPECT_EQ(Bake(order).baked, 2);

    std::filesystem::remove(art / "a.copy.yaml");
    // Without the key `from` the baker's `At` fails.
    art.Write("b.copy.yaml", "form: two");
    // The second run must report the failure again, not take the unchanged source as done.
    for (int run = 0; run < 2; ++run) EXPECT_THAT(Bake(order).errors, ElementsAre(HasSubstr("b.copy.yaml:1: ")));
    EXPECT_THAT(Files::List(out.Path()), ElementsAre(".ledger"));
}

}  // namespace
}  // namespace qm::test
