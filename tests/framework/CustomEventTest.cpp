#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "battle/BattleEvent.h"
#include "framework/CustomEvent.h"
#include "framework/JoystickEvent.h"
#include "meta/LobbyEvent.h"

namespace {

using wg::CustomEvent;

// A screen-like listener that records what it heard.
struct Recorder {
    std::vector<std::string> heard;
    void OnSkill(const std::string& id) { heard.push_back("skill " + id); }
    void OnOther(const std::string& id) { heard.push_back("other " + id); }
};

TEST(CustomEvent, ListenersAreCalledInAdditionOrderWithTheArguments) {
    CustomEvent<std::string, int, int, int> channel;
    std::vector<std::string> calls;
    int first = 0;
    int second = 0;
    channel.AddListener(&first, [&](const std::string& id, int hp, int maxHp, int uid) {
        calls.push_back(id + " " + std::to_string(hp) + "/" + std::to_string(maxHp) + " #" +
                        std::to_string(uid));
    });
    channel.AddListener(
        &second, [&](const std::string& id, int, int, int) { calls.push_back("second " + id); });

    channel.Invoke("boss_1", 40, 100, 7);

    EXPECT_EQ(calls, (std::vector<std::string>{"boss_1 40/100 #7", "second boss_1"}));
}

TEST(CustomEvent, SameListenerAddedTwiceIsCalledTwiceAndOneRemoveLeavesOneCall) {
    CustomEvent<std::string> channel;
    Recorder screen;
    channel.AddListener(&screen, &Recorder::OnSkill);
    channel.AddListener(&screen, &Recorder::OnSkill);

    channel.Invoke("a");
    channel.RemoveListener(&screen, &Recorder::OnSkill);
    channel.Invoke("b");

    EXPECT_EQ(screen.heard, (std::vector<std::string>{"skill a", "skill a", "skill b"}));
}

TEST(CustomEvent, RemoveTakesOutTheLastEqualListenerOnly) {
    CustomEvent<> channel;
    std::string order;
    const int key = 0;
    const int other = 0;
    channel.AddListener(&key, [&] { order += "A"; });
    channel.AddListener(&other, [&] { order += "B"; });
    channel.AddListener(&key, [&] { order += "C"; });

    channel.RemoveListener(&key);
    channel.Invoke();

    EXPECT_EQ(order, "AB");
}

TEST(CustomEvent, EqualityNeedsBothOwnerAndMethod) {
    CustomEvent<std::string> channel;
    Recorder first;
    Recorder second;
    channel.AddListener(&first, &Recorder::OnSkill);
    channel.AddListener(&first, &Recorder::OnOther);
    channel.AddListener(&second, &Recorder::OnSkill);

    channel.RemoveListener(&first, &Recorder::OnSkill);
    channel.Invoke("x");

    EXPECT_EQ(first.heard, (std::vector<std::string>{"other x"}));
    EXPECT_EQ(second.heard, (std::vector<std::string>{"skill x"}));
}

TEST(CustomEvent, RemovingAListenerNeverAddedChangesNothing) {
    CustomEvent<std::string> channel;
    Recorder added;
    Recorder stranger;
    channel.AddListener(&added, &Recorder::OnSkill);

    channel.RemoveListener(&stranger, &Recorder::OnSkill);
    channel.RemoveListener(&added, &Recorder::OnOther);
    channel.RemoveListener(&added);
    channel.Invoke("x");

    EXPECT_EQ(added.heard, (std::vector<std::string>{"skill x"}));
}

TEST(CustomEvent, RemoveAllListenerSilencesTheChannel) {
    CustomEvent<int> channel;
    int calls = 0;
    channel.AddListener(&calls, [&](int) { ++calls; });
    channel.AddListener(&calls, [&](int) { ++calls; });

    channel.RemoveAllListener();
    channel.Invoke(3);

    EXPECT_EQ(calls, 0);
    EXPECT_EQ(channel.ListenerCount(), 0u);
}

struct SelfRemover {
    CustomEvent<>* channel = nullptr;
    int calls = 0;
    void OnEvent() {
        ++calls;
        channel->RemoveListener(this, &SelfRemover::OnEvent);
    }
};

TEST(CustomEvent, ListenerRemovingItselfIsCalledThisTimeAndNotNext) {
    CustomEvent<> channel;
    SelfRemover remover{&channel};
    channel.AddListener(&remover, &SelfRemover::OnEvent);

    channel.Invoke();
    channel.Invoke();

    EXPECT_EQ(remover.calls, 1);
}

TEST(CustomEvent, ListenerRemovedByAnEarlierOneIsStillCalledInTheCurrentInvoke) {
    CustomEvent<> channel;
    std::string order;
    const int first = 0;
    const int later = 0;
    channel.AddListener(&first, [&] {
        order += "1";
        channel.RemoveListener(&later);
    });
    channel.AddListener(&later, [&] { order += "2"; });

    channel.Invoke();
    channel.Invoke();

    EXPECT_EQ(order, "121");
}

TEST(CustomEvent, ListenerAddedDuringInvokeIsFirstCalledByTheNextInvoke) {
    CustomEvent<> channel;
    std::string order;
    const int adder = 0;
    const int added = 0;
    channel.AddListener(&adder, [&] {
        order += "a";
        if (order == "a")
            channel.AddListener(&added, [&] { order += "b"; });
    });

    channel.Invoke();
    EXPECT_EQ(order, "a");
    channel.Invoke();
    EXPECT_EQ(order, "aab");
}

struct Counter {
    std::atomic<int> calls{0};
    void OnEvent() { ++calls; }
};

TEST(CustomEvent, ConcurrentAddAndRemoveLoseNoUpdate) {
    CustomEvent<> channel;
    constexpr int kThreads = 4;
    constexpr int kRounds = 5000;
    std::vector<Counter> counters(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            Counter* own = &counters[static_cast<std::size_t>(t)];
            // Each round leaves the list as it found it; a lost add or remove would not.
            for (int i = 0; i < kRounds; ++i) {
                channel.AddListener(own, &Counter::OnEvent);
                channel.AddListener(own, &Counter::OnEvent);
                channel.RemoveListener(own, &Counter::OnEvent);
                channel.RemoveListener(own, &Counter::OnEvent);
            }
            channel.AddListener(own, &Counter::OnEvent);
        });
    }
    // The main thread keeps raising while the lists change under it.
    for (int i = 0; i < kRounds; ++i)
        channel.Invoke();
    for (std::thread& thread : threads)
        thread.join();

    for (Counter& counter : counters)
        counter.calls = 0;
    channel.Invoke();
    for (const Counter& counter : counters)
        EXPECT_EQ(counter.calls.load(), 1);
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
    EXPECT_NE(static_cast<const void*>(&wg::LobbyEvent::OnSelectRole()),
              static_cast<const void*>(&wg::LobbyEvent::OnSelectRoleScroll()));

    eng::Vec2 heard{9.0f, 9.0f};
    const int key = 0;
    wg::JoystickEvent::OnChangeVelocityDirection().AddListener(&key,
                                                               [&](eng::Vec2 v) { heard = v; });
    wg::JoystickEvent::OnChangeVelocityDirection().Invoke(eng::Vec2{});
    wg::JoystickEvent::OnChangeVelocityDirection().RemoveListener(&key);

    EXPECT_EQ(heard, eng::Vec2{});
}

}  // namespace
