/*
 * Checks how AnalyticsManager turns an event name into a token by way of the EventData table and
 * passes the pairs on to the analytics port. The fixture writes a small table and installs a
 * recording port before the hub is created, and each test compares the recorded lines.
 */
#include "game/data/MediumManager.h"
#include "game/services/AnalyticsManager.h"
#include "support/WorldTest.h"

namespace qm::test {
namespace {

/// Keeps what it is asked to track, one line an event.
class FakeAnalytics final : public Analytics {
public:
    void Track(const std::string& token, const EventParameters& parameters) override {
        std::string line = token;
        for (const auto& [key, value] : parameters) line += Format(" {}={}", key, value);
        tracked.push_back(line);
    }
    std::vector<std::string> tracked;
};

class Events : public WorldTest {
protected:
    Events() {
        // The name "ad" has two rows on purpose: t-ad has to win over t-ad2.
        files.Write("Datas/EventData.csv", "ToKen,EventName,Des\nt-open,open,\nt-ad,ad,\nt-ad2,ad,second row\n");
        auto fake = std::make_unique<FakeAnalytics>();
        analytics = fake.get();
        Ports::Current().analytics = std::move(fake);
        SaveData::Reset(SaveData::GetDefaultSaveData());
        MediumManager::Instance();
    }
    ~Events() override { Log::SetEnabled(true); }

    FakeAnalytics* analytics = nullptr;
};

TEST_F(Events, AnEventGoesOutUnderItsFirstRowsTokenWithItsPairsInOrder) {
    // Drops anything tracked during set-up, so that the comparison sees this test's events alone.
    analytics->tracked.clear();
    AnalyticsManager::Instance().EventNoPram("open");
    AnalyticsManager::Instance().SendEvent("ad", {});
    // The repeated id and the empty value must both come through: pairs are neither merged nor
    // filtered.
    AnalyticsManager::Instance().SendEvent("ad", {{"id", "1"}, {"id", ""}, {"type", "0"}});
    EXPECT_THAT(analytics->tracked, ElementsAre("t-open", "t-ad", "t-ad id=1 id= type=0"));
}

TEST_F(Events, ANameThatTheTableLacksSendsNothing) {
    analytics->tracked.clear();
    // The table holds "open" in lower case, so this also shows that names are matched with their
    // case.
    AnalyticsManager::Instance().SendEvent("Open", {{"id", "1"}});
    AnalyticsManager::Instance().EventNoPram("stage_start");
    EXPECT_THAT(analytics->tracked, IsEmpty());
    EXPECT_EQ(AnalyticsManager::FindEvent({}, "open"), nullptr) << "nor does one sent before the table is read";
}

}  // namespace
}  // namespace qm::test
