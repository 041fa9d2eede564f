/*
 * Pins down how event channels call, remove and lose their listeners. A listener is added either
 * with an owning component, whose disabling, deactivation or destruction ends it, or through a
 * Subscription, which removes it when it ends. The tests raise channels while listeners come and
 * go, including in the middle of a call round and from other threads. Recorder components on scene
 * objects act as owners and note what they heard. The last tests use the game's shared channels,
 * which are lasting objects reached through functions.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "battle/BattleEvent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/CustomEvent.h"
#include "framework/JoystickEvent.h"
#include "meta/LobbyEvent.h"
#include "support/CaseName.h"
#include "support/TestSupport.h"

namespace {

using ::test::PrintTo;
using wg::CustomEvent;

// A screen-like listener that records what it heard, also into `copyTo`
// (which outlives it) when set.
struct Recorder : eng::Component {
    std::vector<std::string> heard;
    std::vector<std::string>* copyTo = nullptr;
    void OnSkill(const std::string& id) { Note("skill " + id); }
    void OnOther(const std::string& id) { Note("other " + id); }
    void Note(const std::string& what) {
        heard.push_back(what);
        if (copyTo != nullptr) copyTo->push_back(what);
    }
};

class CustomEventTest : public test::RuntimeTest {
protected:
    Recorder& MakeRecorder(const std::string& name = "Screen") {
        return scene().CreateObject(name).AddComponent<Recorder>();
    }
};

TEST_F(CustomEventTest, ListenersAreCalledInAdditionOrderWithTheArguments) {
    CustomEvent<std::string, int, int, int> channel;
    std::vector<std::string> calls;
    Recorder& first = MakeRecorder();
    Recorder& second = MakeRecorder();
    channel.AddListener(&first, [&](const std::string& id, int hp, int maxHp, int uid) {
        calls.push_back(id + " " + std::to_string(hp) + "/" + std::to_string(maxHp) + " #" + std::to_string(uid));
    });
    channel.AddListener(&second, [&](const std::string& id, int, int, int) { calls.push_back("second " + id); });

    channel.Invoke("boss_1", 40, 100, 7);

    EXPECT_EQ(calls, (std::vector<std::string>{"boss_1 40/100 #7", "second boss_1"}));
}

TEST_F(CustomEventTest, SameListenerAddedTwiceIsCalledTwiceAndOneRemoveLeavesOneCall) {
    CustomEvent<std::string> channel;
    Recorder& screen = MakeRecorder();
    channel.AddListener(&screen, &Recorder::OnSkill);
    // Adding an equal pair again stores a second entry, and one remove takes out one entry: two
    // calls for a, one for b.
    channel.AddListener(&screen, &Recorder::OnSkill);

    channel.Invoke("a");
    channel.RemoveListener(&screen, &Recorder::OnSkill);
    channel.Invoke("b");

    EXPECT_EQ(screen.heard, (std::vector<std::string>{"skill a", "skill a", "skill b"}));
}

TEST_F(CustomEventTest, RemoveTakesOutTheLastEqualListenerOnly) {
    CustomEvent<> channel;
    std::string order;
    Recorder& key = MakeRecorder();
    Recorder& other = MakeRecorder();
    channel.AddListener(&key, [&] { order += "A"; });
    channel.AddListener(&other, [&] { order += "B"; });
    channel.AddListener(&key, [&] { order += "C"; });

    // Without a method the owner alone is matched, from the end of the list: of A, B and C the
    // last one under key is C, so AB remains.
    channel.RemoveListener(&key);
    channel.Invoke();

    EXPECT_EQ(order, "AB");
}

TEST_F(CustomEventTest, EqualityNeedsBothOwnerAndMethod) {
    CustomEvent<std::string> channel;
    Recorder& first = MakeRecorder();
    Recorder& second = MakeRecorder();
    channel.AddListener(&first, &Recorder::OnSkill);
    channel.AddListener(&first, &Recorder::OnOther);
    channel.AddListener(&second, &Recorder::OnSkill);

    channel.RemoveListener(&first, &Recorder::OnSkill);
    channel.Invoke("x");

    EXPECT_EQ(first.heard, (std::vector<std::string>{"other x"}));
    EXPECT_EQ(second.heard, (std::vector<std::string>{"skill x"}));
}

TEST_F(CustomEventTest, RemovingAListenerNeverAddedChangesNothing) {
    CustomEvent<std::string> channel;
    Recorder& added = MakeRecorder();
    Recorder& stranger = MakeRecorder();
    channel.AddListener(&added, &Recorder::OnSkill);

    channel.RemoveListener(&stranger, &Recorder::OnSkill);
    channel.RemoveListener(&added, &Recorder::OnOther);
    // The owner-only form does not match a listener added with a method, so OnSkill stays.
    channel.RemoveListener(&added);
    channel.Invoke("x");

    EXPECT_EQ(added.heard, (std::vector<std::string>{"skill x"}));
}

TEST_F(CustomEventTest, RemoveAllListenerSilencesTheChannel) {
    CustomEvent<int> channel;
    int calls = 0;
    Recorder& screen = MakeRecorder();
    channel.AddListener(&screen, [&](int) { ++calls; });
    // Held in a variable so that its listener is still subscribed when RemoveAllListener runs; a
    // discarded Subscription would end at once.
    const eng::Subscription subscribed = channel.Subscribe([&](int) { ++calls; });

    channel.RemoveAllListener();
    channel.Invoke(3);

    EXPECT_EQ(calls, 0);
    EXPECT_EQ(channel.ListenerCount(), 0u);
}

struct SelfRemover : eng::Component {
    CustomEvent<>* channel = nullptr;
    int calls = 0;
    void OnEvent() {
        ++calls;
        channel->RemoveListener(this, &SelfRemover::OnEvent);
    }
};

TEST_F(CustomEventTest, ListenerRemovingItselfIsCalledThisTimeAndNotNext) {
    CustomEvent<> channel;
    auto& remover = scene().CreateObject("Remover").AddComponent<SelfRemover>();
    remover.channel = &channel;
    channel.AddListener(&remover, &SelfRemover::OnEvent);

    channel.Invoke();
    channel.Invoke();

    EXPECT_EQ(remover.calls, 1);
}

TEST_F(CustomEventTest, ListenerRemovedByAnEarlierOneIsStillCalledInTheCurrentInvoke) {
    CustomEvent<> channel;
    std::string order;
    Recorder& first = MakeRecorder();
    Recorder& later = MakeRecorder();
    channel.AddListener(&first, [&] {
        order += "1";
        // An explicit removal takes effect from the next round: the first Invoke gives 12, the
        // second 1, where the repeated removal finds nothing.
        channel.RemoveListener(&later);
    });
    channel.AddListener(&later, [&] { order += "2"; });

    channel.Invoke();
    channel.Invoke();

    EXPECT_EQ(order, "121");
}

TEST_F(CustomEventTest, ListenerAddedDuringInvokeIsFirstCalledByTheNextInvoke) {
    CustomEvent<> channel;
    std::string order;
    Recorder& adder = MakeRecorder();
    Recorder& added = MakeRecorder();
    channel.AddListener(&adder, [&] {
        order += "a";
        // The guard adds just one listener, in the first round, when order is exactly a. The
        // second round then appends a and b, making aab.
        if (order == "a") channel.AddListener(&added, [&] { order += "b"; });
    });

    channel.Invoke();
    EXPECT_EQ(order, "a");
    channel.Invoke();
    EXPECT_EQ(order, "aab");
}

// How a listening screen goes away.
enum class Way { Destroy, DestroyParent, Disable, Deactivate, DeactivateParent };

struct LeaveCase {
    const char* name;
    Way leave;
};

// Runs each test once per way of leaving. The screen sits under a page so that the parent ways
// have a node above it to act on. The fixture owns heard, so it can still be read after the screen
// is destroyed.
class ListenerEndsWithItsOwner : public CustomEventTest, public testing::WithParamInterface<LeaveCase> {
protected:
    ListenerEndsWithItsOwner() : page(scene().CreateObject("Page")) {
        screen = &page.CreateChild("Screen").AddComponent<Recorder>();
        screen->copyTo = &heard;
    }

    void Leave(Recorder& owner) const {
        eng::GameObject& node = owner.gameObject();
        switch (GetParam().leave) {
            case Way::Destroy: eng::Destroy(node); break;
            case Way::DestroyParent: eng::Destroy(*node.parent()); break;
            case Way::Disable: owner.SetEnabled(false); break;
            case Way::Deactivate: node.SetActive(false); break;
            case Way::DeactivateParent: node.parent()->SetActive(false); break;
        }
    }

    std::vector<std::string> heard;
    CustomEvent<std::string> channel;
    eng::GameObject& page;
    Recorder* screen = nullptr;
};

TEST_P(ListenerEndsWithItsOwner, IsNeverCalledOnceItsOwnerLeft) {
    channel.AddListener(screen, &Recorder::OnSkill);
    // The lambda keeps a raw pointer to the component, so a call after its destruction would use a
    // dead object. Passing screen as the owner is what lets the channel drop the lambda in time.
    Recorder* const owner = screen;
    channel.AddListener(screen, [owner](const std::string& id) { owner->Note("lambda " + id); });
    channel.Invoke("before");

    Leave(*screen);
    // Raised before a frame has passed as well: the listener ends at the moment of leaving, not at
    // some later cleanup.
    channel.Invoke("same frame");
    Frames(1);
    channel.Invoke("next frame");

    EXPECT_EQ(heard, (std::vector<std::string>{"skill before", "lambda before"}));
    EXPECT_EQ(channel.ListenerCount(), 0u) << "the listeners are taken out of the list, not just skipped";
}

TEST_P(ListenerEndsWithItsOwner, IsNotCalledWhenAnEarlierListenerMadeItsOwnerLeave) {
    Recorder& closer = MakeRecorder("Closer");
    // An owner that leaves in mid-round silences its later listeners at once, unlike
    // RemoveListener, whose removed listener is still called in the current round.
    channel.AddListener(&closer, [this](const std::string&) { Leave(*screen); });
    channel.AddListener(screen, &Recorder::OnSkill);

    channel.Invoke("x");

    EXPECT_TRUE(heard.empty());
}

INSTANTIATE_TEST_SUITE_P(Ways, ListenerEndsWithItsOwner,
                         testing::Values(LeaveCase{"Destroyed", Way::Destroy},
                                         LeaveCase{"ParentDestroyed", Way::DestroyParent},
                                         LeaveCase{"Disabled", Way::Disable}, LeaveCase{"Deactivated", Way::Deactivate},
                                         LeaveCase{"ParentDeactivated", Way::DeactivateParent}),
                         test::kCaseName);

// A hidden screen listens again from its OnEnable.
TEST_F(CustomEventTest, ListenerOfAHiddenScreenStaysEndedWhenItIsShownUntilAddedAgain) {
    CustomEvent<std::string> channel;
    Recorder& screen = MakeRecorder();
    channel.AddListener(&screen, &Recorder::OnSkill);
    screen.gameObject().SetActive(false);

    // Showing the screen again does not bring back the ended listener: "shown" goes unheard, and a
    // new AddListener is needed to hear "again".
    screen.gameObject().SetActive(true);
    channel.Invoke("shown");
    channel.AddListener(&screen, &Recorder::OnSkill);
    channel.Invoke("again");

    EXPECT_EQ(screen.heard, (std::vector<std::string>{"skill again"}));
}

TEST_F(CustomEventTest, ListenerAddedByAnInactiveOwnerIsRefusedWithAWarning) {
    CustomEvent<std::string> channel;
    Recorder& screen = MakeRecorder("HiddenScreen");
    screen.gameObject().SetActive(false);
    const eng::LogCapture log;

    // The listener of an inactive owner is not stored at all, and the log carries the object's
    // name to help find the caller.
    channel.AddListener(&screen, &Recorder::OnSkill);
    channel.Invoke("x");

    EXPECT_TRUE(screen.heard.empty());
    EXPECT_EQ(channel.ListenerCount(), 0u);
    EXPECT_TRUE(test::LoggedAsExpected(log, "HiddenScreen"));
}

TEST_F(CustomEventTest, SubscriptionRemovesItsListenerWhenItEnds) {
    CustomEvent<int> channel;
    std::vector<int> heard;
    {
        const eng::Subscription subscribed = channel.Subscribe([&](int v) { heard.push_back(v); });
        channel.Invoke(1);
    }
    eng::Subscription moved = channel.Subscribe([&](int v) { heard.push_back(10 * v); });
    // Moving hands over the one listener without adding or ending it: value 2 is heard once, as
    // 20, and End on the new holder silences value 3.
    eng::Subscription holder = std::move(moved);
    channel.Invoke(2);
    holder.End();
    channel.Invoke(3);

    EXPECT_EQ(heard, (std::vector<int>{1, 20}));
    EXPECT_EQ(channel.ListenerCount(), 0u);
}

TEST_F(CustomEventTest, SubscriptionEndedByAnEarlierListenerIsNotCalledInTheSameInvoke) {
    CustomEvent<> channel;
    int later = 0;
    // Declared before first, whose lambda refers to it, and filled afterwards. That lambda is
    // called first and ends this one before its turn. A subscription ended in mid-round is skipped
    // in that same round, as with an owner that left.
    eng::Subscription second;
    const eng::Subscription first = channel.Subscribe([&] { second.End(); });
    second = channel.Subscribe([&] { ++later; });

    channel.Invoke();

    EXPECT_EQ(later, 0);
}

// A collider box's channels die with the box, often before its listeners.
TEST_F(CustomEventTest, ChannelDyingBeforeItsListenersLeavesThemHarmless) {
    // Held by pointer so the test can destroy the channel while the component and the subscription
    // still live. Both must then end without reaching into the freed channel.
    auto channel = std::make_unique<CustomEvent<std::string>>();
    Recorder& screen = MakeRecorder();
    channel->AddListener(&screen, &Recorder::OnSkill);
    eng::Subscription subscribed = channel->Subscribe([](const std::string&) {});

    channel.reset();
    subscribed.End();
    eng::Destroy(screen.gameObject());
    Frames(1);

    SUCCEED() << "ending listeners of a gone channel touches nothing (the sanitizer run checks)";
}

TEST_F(CustomEventTest, ThreadsSubscribingAndEndingWhileTheMainThreadRaisesLoseNoChange) {
    CustomEvent<> channel;
    constexpr int kThreads = 4;
    constexpr int kRounds = 2000;
    std::vector<std::atomic<int>> calls(kThreads);
    // One slot per thread, sized beforehand, so no two threads write the same element. The slots
    // keep each thread's last listener subscribed after the thread finishes.
    std::vector<eng::Subscription> kept(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            std::atomic<int>& own = calls[static_cast<std::size_t>(t)];
            // Each round leaves the list as it found it; a lost add or remove would not.
            for (int i = 0; i < kRounds; ++i) {
                // Two adds, an explicit end for a and a scope end for b: four changes to the list
                // per round with no net effect.
                eng::Subscription a = channel.Subscribe([&own] { ++own; });
                eng::Subscription b = channel.Subscribe([&own] { ++own; });
                a.End();
            }
            kept[static_cast<std::size_t>(t)] = channel.Subscribe([&own] { ++own; });
        });
    }
    for (int i = 0; i < kRounds; ++i) channel.Invoke();
    for (std::thread& thread : threads) thread.join();

    // How many calls landed during the race depends on timing, so the counts restart at zero once
    // the threads are joined. One more Invoke must then reach just the kept listener of each
    // thread: a lost add would give 0, a lost removal 2 or more.
    for (std::atomic<int>& c : calls) c = 0;
    channel.Invoke();
    for (const std::atomic<int>& c : calls) EXPECT_EQ(c.load(), 1);
    EXPECT_EQ(channel.ListenerCount(), static_cast<std::size_t>(kThreads));
}

TEST(GameChannels, RaisingChannelsWithoutListenersHasNoEffect) {
    wg::BattleEvent::OnBattlePause().Invoke();
    wg::BattleEvent::OnBattleResume().Invoke();
    wg::BattleEvent::OnBattleItemGet().Invoke(wg::BattleItemType::Box);

    EXPECT_EQ(wg::BattleEvent::OnBattleItemGet().ListenerCount(), 0u);
}

TEST(GameChannels, EachChannelIsOneLastingObject) {
    EXPECT_EQ(&wg::BattleEvent::OnAddSkill(), &wg::BattleEvent::OnAddSkill());
    EXPECT_NE(&wg::BattleEvent::OnAddSkill(), &wg::BattleEvent::OnRemoveSkill());
    // Compared as untyped addresses, which works even where the two channels have different
    // argument types.
    EXPECT_NE(static_cast<const void*>(&wg::LobbyEvent::OnSelectRole()),
              static_cast<const void*>(&wg::LobbyEvent::OnSelectRoleScroll()));

    // Starts away from zero so that hearing the zero vector proves the call arrived.
    eng::Vec2 heard{9.0f, 9.0f};
    // Ends with the test, which keeps the lasting channel from later calling a lambda whose
    // captured variable is gone.
    const eng::Subscription listening =
        wg::JoystickEvent::OnChangeVelocityDirection().Subscribe([&](eng::Vec2 v) { heard = v; });
    wg::JoystickEvent::OnChangeVelocityDirection().Invoke(eng::Vec2{});

    EXPECT_EQ(heard, eng::Vec2{});
}

}  // namespace
