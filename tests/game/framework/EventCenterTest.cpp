/*
 * Checks the static event table of EventCenter: the order of calls, the matching of argument
 * types, and changes made while a broadcast runs. Two listeners append their names to one shared
 * string, so its content shows who was called and in which order. The table outlives each test, so
 * every test removes its listeners and the fixture's destructor checks that none is left.
 */
#include "game/framework/EventCenter.h"
#include "support/Expect.h"

namespace qm::test {
namespace {

/// Writes down what it hears, and may do something more while it is called.
struct Ear {
    void Hear() {
        // The name is written before the deed runs, so a listener that throws still shows up in
        // the text.
        heard += name;
        if (deed) deed();
    }
    void HearNumber(int number) { heard += Format("{}{}", name, number); }
    void HearText(std::string text) { heard += name + text; }

    std::string name;
    // The string is shared by reference between the listeners, which puts their calls in one
    // sequence.
    std::string& heard;
    std::function<void()> deed;
};

// Serves only as an argument that is not an int although it could be converted to one.
enum class Side { Ours, Theirs };

class EventCenterTest : public ::testing::Test {
protected:
    ~EventCenterTest() override { EXPECT_FALSE(EventCenter::IsHeard(kEvent)) << "a test leaves a listener behind"; }

    static constexpr EventTypeEnum kEvent = EventTypeEnum::ShowTips;
    std::string heard;
    Ear a{"A", heard};
    Ear b{"B", heard};
    // The callbacks refer to the two ears above, which must therefore be declared first.
    CallBack<> hearA = CallBack<>::Of<&Ear::Hear>(a);
    CallBack<> hearB = CallBack<>::Of<&Ear::Hear>(b);
};

TEST_F(EventCenterTest, CallsListenersInOrderAsOftenAsTheyWereAdded) {
    EventCenter::Broadcast(kEvent);
    EventCenter::AddListener(kEvent, hearA);
    EventCenter::AddListener(kEvent, hearB);
    EventCenter::AddListener(kEvent, hearA);
    EventCenter::Broadcast(kEvent);
    EXPECT_EQ(heard, "ABA");

    // The chain is A, B, A. Removal takes the last match and leaves A, B, so the next broadcast
    // adds "AB"; taking the first match would have added "BA".
    EventCenter::RemoveListener(kEvent, hearA);
    EventCenter::Broadcast(kEvent);
    EXPECT_EQ(heard, "ABAAB") << "the last of the two went";

    EventCenter::RemoveListener(kEvent, hearA);
    EventCenter::RemoveListener(kEvent, hearB);
    // Removing the last listener drops the event itself, so one more removal is an error and not a
    // silent miss.
    EXPECT_EQ(ErrorOf([&] { EventCenter::RemoveListener(kEvent, hearB); }), "移除监听错误：没有事件码ShowTips");
    // With no chain there is no signature to compare with, so even an int goes through without an
    // error.
    EventCenter::Broadcast(kEvent, 3);
    EXPECT_EQ(heard, "ABAAB");
}

TEST_F(EventCenterTest, ArgumentsMustMatchTheSignatureOfTheChain) {
    const auto number = CallBack<int>::Of<&Ear::HearNumber>(a);
    const auto text = CallBack<std::string>::Of<&Ear::HearText>(b);
    EventCenter::AddListener(kEvent, number);
    EXPECT_EQ(ErrorOf([&] { EventCenter::AddListener(kEvent, text); }),
              "尝试为事件ShowTips添加不同类型的委托，当前事件所对应的委托是CallBack<int>，要添加的委托类型为CallBack<"
              "string>");
    EXPECT_EQ(ErrorOf([&] { EventCenter::RemoveListener(kEvent, text); }),
              "移除监听错误：尝试为事件ShowTips移除不同类型的委托，当前委托类型为CallBack<int>，要移除的委托类型为"
              "CallBack<string>");
    EXPECT_EQ(ErrorOf([&] { EventCenter::Broadcast(kEvent); }), "广播事件错误：事件ShowTips对应委托具有不同的类型");
    EXPECT_EQ(ErrorOf([&] { EventCenter::Broadcast(kEvent, Side::Ours); }),
              "广播事件错误：事件ShowTips对应委托具有不同的类型")
        << "an enumeration is not an int";
    EventCenter::Broadcast(kEvent, 7);
    EXPECT_EQ(heard, "A7") << "the chain kept its listener";

    // The chain has to be emptied first, because its signature is fixed for as long as it has a
    // listener.
    EventCenter::RemoveListener(kEvent, number);
    EventCenter::AddListener(kEvent, text);
    EventCenter::Broadcast(kEvent, "1157");
    EXPECT_EQ(heard, "A7B1157") << "an empty chain takes any signature, and a quoted text is a string";
    EventCenter::RemoveListener(kEvent, text);
}

TEST_F(EventCenterTest, ChangesDuringABroadcastCountFromTheNextOne) {
    // The deed ends with A removed. The first broadcast still reaches A and B, since it works on
    // the listeners it started with, and the second reaches only B: "AB" and then "B".
    a.deed = [&] {
        EventCenter::RemoveListener(kEvent, hearA);
        EventCenter::AddListener(kEvent, hearA);
        EventCenter::RemoveListener(kEvent, hearA);
    };
    EventCenter::AddListener(kEvent, hearA);
    EventCenter::AddListener(kEvent, hearB);
    EventCenter::Broadcast(kEvent);
    EventCenter::Broadcast(kEvent);
    EXPECT_EQ(heard, "ABB");

    b.deed = [] { throw std::runtime_error("deaf"); };
    // A is added again behind B, so the chain is B, A. B writes its name and throws, and A is not
    // reached, which leaves "ABBB".
    EventCenter::AddListener(kEvent, hearA);
    a.deed = nullptr;
    EXPECT_EQ(ErrorOf([&] { EventCenter::Broadcast(kEvent); }), "deaf");
    EXPECT_EQ(heard, "ABBB") << "the error ended the broadcast";
    EventCenter::RemoveListener(kEvent, hearB);
    EventCenter::RemoveListener(kEvent, hearA);
}

TEST_F(EventCenterTest, RemovingWhatWasNeverAddedChangesNothing) {
    Ear other{"C", heard};
    EventCenter::AddListener(kEvent, hearA);
    // This callback has the same method but another object, so a match must compare both.
    EventCenter::RemoveListener(kEvent, CallBack<>::Of<&Ear::Hear>(other));
    EventCenter::Broadcast(kEvent);
    EXPECT_EQ(heard, "A");
    EventCenter::RemoveListener(kEvent, hearA);
}

}  // namespace
}  // namespace qm::test
