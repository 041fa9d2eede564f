#include <gtest/gtest.h>

#include "engine/coro/Coroutine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "support/TestSupport.h"

namespace {

struct Host : eng::Component {
    std::vector<std::string> events;
    std::uint64_t Frame() const { return eng::Runtime::Get().time().frameCount(); }
    void Mark(const std::string& what) { events.push_back(what + "@" + std::to_string(Frame())); }
    void Update() override { Mark("U"); }
};

class Coroutines : public test::RuntimeTest {
protected:
    Host& host = scene().CreateObject("host").AddComponent<Host>();
};

eng::Coroutine Steps(Host& h) {
    h.Mark("begin");
    co_await eng::NextFrame();
    h.Mark("next");
    co_await eng::EndOfFrame();
    h.Mark("end");
    co_await eng::EndOfFrame();
    h.Mark("end2");
}

TEST_F(Coroutines, RunsToFirstWaitAtOnceThenResumesInFrameOrder) {
    Frames(1);  // host started; frame 1 done
    host.events.clear();
    host.StartCoroutine(Steps(host));
    Frames(3);
    // Resumed after the frame's updates; the end of frame follows in the same frame.
    EXPECT_EQ(host.events, (std::vector<std::string>{"begin@1", "U@2", "next@2", "end@2", "U@3", "end2@3", "U@4"}));
}

// Started by an Update: the resumption phase of that same frame comes after the
// updates and must leave its next-frame wait alone.
struct StartsInItsFirstUpdate : Host {
    void Update() override {
        Host::Update();
        if (events.size() == 1) StartCoroutine(Steps(*this));
    }
};

TEST_F(Coroutines, StartedInsideUpdateItsNextFrameWaitEndsNextFrame) {
    auto& starter = scene().CreateObject("starter").AddComponent<StartsInItsFirstUpdate>();
    Frames(3);
    EXPECT_EQ(starter.events, (std::vector<std::string>{"U@1", "begin@1", "U@2", "next@2", "end@2", "U@3", "end2@3"}));
}

eng::Coroutine Wait(Host& h, float seconds) {
    co_await eng::WaitForSeconds(seconds);
    h.Mark("woke");
}

TEST_F(Coroutines, WaitForSecondsUsesScaledTime) {
    runtime().time().SetTimeScale(2.0f);
    host.StartCoroutine(Wait(host, 0.5f));  // 0.5 scaled s = 15 frames of 1/60 at x2
    Frames(14);
    EXPECT_EQ(std::count(host.events.begin(), host.events.end(), "woke@15"), 0);
    Frames(1);
    EXPECT_EQ(host.events.back(), "woke@15");
}

TEST_F(Coroutines, WaitUntilChecksEachFrame) {
    bool ready = false;
    auto co = [](Host& h, bool& flag) -> eng::Coroutine {
        auto raised = [&flag] { return flag; };
        co_await eng::WaitUntil(raised);
        h.Mark("ready");
    };
    host.StartCoroutine(co(host, ready));
    Frames(3);
    ready = true;
    Frames(1);
    EXPECT_EQ(host.events.back(), "ready@4");
}

TEST_F(Coroutines, DeactivatingTheObjectStopsItsCoroutines) {
    const auto id = host.StartCoroutine(Wait(host, 0.1f));
    EXPECT_TRUE(host.IsCoroutineRunning(id));
    host.gameObject().SetActive(false);
    EXPECT_FALSE(host.IsCoroutineRunning(id));
    host.gameObject().SetActive(true);
    Frames(20);
    EXPECT_EQ(std::count_if(host.events.begin(), host.events.end(),
                            [](const std::string& e) { return e.starts_with("woke"); }),
              0);
    EXPECT_EQ(runtime().scheduler().RunningCount(), 0u);
}

TEST_F(Coroutines, CoroutineMayDeactivateItsOwnObject) {
    auto co = [](Host& h) -> eng::Coroutine {
        co_await eng::NextFrame();
        h.gameObject().SetActive(false);
        h.Mark("after");  // still runs to the next suspension
        co_await eng::NextFrame();
        h.Mark("never");
    };
    host.StartCoroutine(co(host));
    Frames(3);
    EXPECT_EQ(host.events.back(), "after@1");
    EXPECT_EQ(runtime().scheduler().RunningCount(), 0u);
}

// Captured handles must be released exactly once when a waiting step is stopped
// and started again (the sanitizer build catches a double release).
TEST_F(Coroutines, StoppedConditionReleasesItsCapturesOnce) {
    struct Target : eng::Component {};
    eng::Handle<Target> target(host.gameObject().AddComponent<Target>());
    auto co = [](eng::Handle<Target> t) -> eng::Coroutine {
        auto gone = [t] { return t.Get() == nullptr; };
        co_await eng::WaitUntil(gone);
    };
    for (int i = 0; i < 3; ++i) {
        host.StartCoroutine(co(target));
        host.gameObject().SetActive(false);
        host.gameObject().SetActive(true);
    }
    EXPECT_TRUE(target.IsAlive());
}

TEST_F(Coroutines, StartOnInactiveObjectDoesNothing) {
    host.gameObject().SetActive(false);
    EXPECT_FALSE(host.StartCoroutine(Wait(host, 0.0f)).valid());
}

TEST_F(Coroutines, DisablingTheComponentKeepsCoroutinesRunning) {
    host.StartCoroutine(Wait(host, 0.05f));
    host.SetEnabled(false);
    Frames(4);
    ASSERT_FALSE(host.events.empty());
    EXPECT_EQ(host.events.back(), "woke@3");
}

TEST_F(Coroutines, InvokeRepeatingKeepsItsPeriodWithoutDrift) {
    int calls = 0;
    // 0.05 s at 1/60 s frames: a drifting timer would fire only every 4th frame (15 per second).
    host.InvokeRepeating(0.05f, 0.05f, [&] { ++calls; });
    Frames(59);  // 0.983 s: the calls due at 0.05, 0.10, ..., 0.95
    EXPECT_EQ(calls, 19);
}

TEST_F(Coroutines, DestroyedOwnerStopsTimerAtOnce) {
    int calls = 0;
    host.InvokeRepeating(0.0f, 0.0f, [&] { ++calls; });
    Frames(2);
    const int before = calls;
    eng::Destroy(host.gameObject());
    Frames(3);
    EXPECT_EQ(calls, before);
    EXPECT_EQ(runtime().scheduler().RunningCount(), 0u);
}

}  // namespace
