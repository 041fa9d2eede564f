/*
 * Pins down the order in which components and nodes receive their lifecycle calls across adding,
 * disabling, destroying, pausing and scene switches, plus how transforms follow their parents. A
 * Probe writes each call it receives to a shared CallLog, and the tests compare the joined log
 * with an exact sequence. Many clear the log after their setup, so that the comparison covers just
 * the step under test. Destruction is deferred to the end of the frame, so a test must run a frame
 * or flush before it expects OnDisable and OnDestroy.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "support/TestSupport.h"

namespace {

class Probe : public eng::Component {
public:
    Probe(test::CallLog& log, std::string tag) : log_(log), tag_(std::move(tag)) {}
    // Extra actions that run inside the matching call; an empty one is skipped. On an active node
    // Awake and the first OnEnable are over before AddComponent returns, so actions assigned
    // afterwards can catch Start and Update but not those two.
    std::function<void()> onAwake, onStart, onUpdate, onEnable;

protected:
    void Awake() override {
        // The note comes before the action here and in the other calls, so whatever the action
        // triggers is logged after the call that caused it.
        Note("Awake");
        if (onAwake) onAwake();
    }
    void OnEnable() override {
        Note("OnEnable");
        if (onEnable) onEnable();
    }
    void Start() override {
        Note("Start");
        if (onStart) onStart();
    }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "Pause" : "Resume"); }

private:
    // An empty tag logs the bare step, otherwise the entry is tag.step, such as "a.Update".
    void Note(const char* step) { log_.Add(tag_.empty() ? step : tag_ + "." + step); }
    test::CallLog& log_;
    std::string tag_;
};

class Lifecycle : public test::RuntimeTest {
protected:
    test::CallLog log;
};

TEST_F(Lifecycle, AwakeAndEnableRunInsideAddComponentStartBeforeFirstUpdate) {
    auto& go = scene().CreateObject("a");
    go.AddComponent<Probe>(log, "");
    EXPECT_EQ(log.Joined(), "Awake OnEnable");
    // Two frames show that Start runs once while Update and LateUpdate repeat.
    Frames(2);
    EXPECT_EQ(log.Joined(), "Awake OnEnable Start Update LateUpdate Update LateUpdate");
}

TEST_F(Lifecycle, ComponentAddedDuringUpdateStartsNextFrame) {
    auto& go = scene().CreateObject("a");
    auto& first = go.AddComponent<Probe>(log, "a");
    bool added = false;
    first.onUpdate = [&] {
        // Without this guard another component would be added on each Update.
        if (added) return;
        added = true;
        go.AddComponent<Probe>(log, "b");
    };
    Frames(2);
    // The new component gets Awake and OnEnable inside AddComponent, but no LateUpdate in that
    // frame, because it has not started yet.
    EXPECT_EQ(log.Joined(),
              "a.Awake a.OnEnable a.Start a.Update b.Awake b.OnEnable a.LateUpdate "
              "b.Start a.Update b.Update a.LateUpdate b.LateUpdate");
}

TEST_F(Lifecycle, ComponentGoneBeforeItsFirstFrameNeverStarts) {
    auto& go = scene().CreateObject("a");
    go.AddComponent<Probe>(log, "");
    eng::Destroy(go);
    Frames(1);
    // OnDisable still answers the earlier OnEnable, although Start never ran.
    EXPECT_EQ(log.Joined(), "Awake OnEnable OnDisable OnDestroy");
}

TEST_F(Lifecycle, ComponentDisabledAndReenabledBeforeItsFirstFrameStartsOnce) {
    auto& go = scene().CreateObject("a");
    auto& probe = go.AddComponent<Probe>(log, "");
    probe.SetEnabled(false);
    probe.SetEnabled(true);
    Frames(2);
    // Switching off and on again runs OnDisable and OnEnable each time but must not queue a second
    // Start.
    EXPECT_EQ(log.Joined(), "Awake OnEnable OnDisable OnEnable Start Update LateUpdate Update LateUpdate");
}

// The Start of the first waiting component adds two more and destroys the second
// waiting one: the destroyed one never starts, the new ones both start next frame.
TEST_F(Lifecycle, StartMayDestroyAWaitingComponentAndAddOthers) {
    auto& a = scene().CreateObject("a");
    auto& b = scene().CreateObject("b");
    auto& first = a.AddComponent<Probe>(log, "a");
    b.AddComponent<Probe>(log, "b");
    first.onStart = [&] {
        a.AddComponent<Probe>(log, "c");
        a.AddComponent<Probe>(log, "d");
        eng::Destroy(b);
    };
    Frames(2);
    log.calls.erase(log.calls.begin(), log.calls.begin() + 4);  // the Awake and OnEnable of a and b
    // The destroyed b still gets OnDisable and OnDestroy, because it had been enabled; they come
    // after the LateUpdate of the frame. The two added components start together before the next
    // frame's first Update.
    EXPECT_EQ(log.Joined(),
              "a.Start c.Awake c.OnEnable d.Awake d.OnEnable a.Update a.LateUpdate b.OnDisable "
              "b.OnDestroy c.Start d.Start a.Update c.Update d.Update a.LateUpdate c.LateUpdate "
              "d.LateUpdate");
}

TEST_F(Lifecycle, DeactivatingParentDisablesWholeSubtreeAndReactivatingEnables) {
    auto& parent = scene().CreateObject("p");
    auto& child = parent.CreateChild("c");
    child.AddComponent<Probe>(log, "c");
    auto& inactive = parent.CreateChild("i");
    // Switched off before its Probe is added, so that Probe is never enabled and must stay silent
    // when the parent comes back.
    inactive.SetActive(false);
    inactive.AddComponent<Probe>(log, "i");
    log.calls.clear();

    parent.SetActive(false);
    // The child's own flag stays true while the parent hides it, which is how reactivation knows
    // to bring it back.
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    parent.SetActive(true);
    EXPECT_EQ(log.Joined(), "c.OnDisable c.OnEnable");
    EXPECT_FALSE(inactive.activeInHierarchy());
}

TEST_F(Lifecycle, DestroyIsDeferredButHandlesReportGoneAtOnce) {
    auto& go = scene().CreateObject("a");
    auto& probe = go.AddComponent<Probe>(log, "");
    eng::Handle<eng::GameObject> handle = go.handle();
    eng::Handle<Probe> probeHandle(probe);
    Frames(1);
    log.calls.clear();

    eng::Destroy(go);
    // Handles go empty as soon as Destroy is called, even though the objects are still in memory
    // until the end of the frame.
    EXPECT_FALSE(handle);
    EXPECT_FALSE(probeHandle);
    EXPECT_EQ(scene().roots().size(), 1u) << "the node stays until the end of the frame";
    Frames(1);
    EXPECT_EQ(log.Joined(), "OnDisable OnDestroy") << "no Update after Destroy";
    EXPECT_TRUE(scene().roots().empty());
}

TEST_F(Lifecycle, DestroyingParentAndChildSeparatelyFreesEachOnce) {
    auto& parent = scene().CreateObject("p");
    auto& child = parent.CreateChild("c");
    child.AddComponent<Probe>(log, "c");
    parent.AddComponent<Probe>(log, "p");
    log.calls.clear();
    eng::Destroy(child);
    eng::Destroy(parent);
    // Carries out the pending destruction without running a frame, so no Start or Update enters
    // the log. The child was asked for twice, once by itself and once through its parent.
    runtime().FlushDestroyed();
    EXPECT_EQ(log.Joined(), "c.OnDisable c.OnDestroy p.OnDisable p.OnDestroy");
    EXPECT_TRUE(scene().roots().empty());
}

TEST_F(Lifecycle, OnDestroyMayDestroyASibling) {
    auto& a = scene().CreateObject("a");
    auto& b = scene().CreateObject("b");
    b.AddComponent<Probe>(log, "b");
    struct Killer : eng::Component {
        eng::Handle<eng::GameObject> victim;
        void OnDestroy() override {
            // The handle gives null once its node is gone, so a victim destroyed earlier is
            // skipped.
            if (auto* v = victim.Get()) eng::Destroy(*v);
        }
    };
    a.AddComponent<Killer>().victim = b.handle();
    // Lets b start now, which keeps its Start out of the log compared below.
    Frames(1);
    log.calls.clear();
    eng::Destroy(a);
    Frames(1);
    // A single frame is enough: b is destroyed from within the end-of-frame pass that handles a,
    // and that same pass must pick it up.
    EXPECT_EQ(log.Joined(), "b.Update b.LateUpdate b.OnDisable b.OnDestroy");
    EXPECT_TRUE(scene().roots().empty());
}

TEST_F(Lifecycle, AwakeThatDestroysItsNodeSkipsEnable) {
    auto& second = scene().CreateObject("second");
    struct SelfDestroy : eng::Component {
        bool enabled = false;
        void Awake() override { eng::Destroy(gameObject()); }
        void OnEnable() override { enabled = true; }
    };
    auto& s = second.AddComponent<SelfDestroy>();
    // Reading s is still valid, because the destroyed node is not freed until a flush and none has
    // happened yet.
    EXPECT_FALSE(s.enabled);
    EXPECT_TRUE(second.IsDestroyed());
}

TEST_F(Lifecycle, PauseNoticeReachesLiveComponentsOnly) {
    auto& a = scene().CreateObject("a");
    a.AddComponent<Probe>(log, "a");
    auto& b = scene().CreateObject("b");
    b.AddComponent<Probe>(log, "b");
    b.SetActive(false);
    log.calls.clear();
    runtime().NotifyApplicationPause(true);
    // The inactive node b gets no notice.
    EXPECT_EQ(log.Joined(), "a.Pause");
}

TEST_F(Lifecycle, SceneSwitchKeepsPersistentNodes) {
    runtime().scenes().RegisterBuilder(
        "Next", [this](eng::Scene& s) { s.CreateObject("fresh").AddComponent<Probe>(log, "fresh"); });
    auto& keep = scene().CreateObject("keep");
    keep.AddComponent<Probe>(log, "keep");
    runtime().scenes().DontDestroyOnLoad(keep);
    scene().CreateObject("old").AddComponent<Probe>(log, "old");
    Frames(1);
    log.calls.clear();
    ASSERT_TRUE(runtime().scenes().LoadScene("Next"));
    Frames(1);
    // LoadScene only requests the switch: the old scene finishes its frame, its nodes are
    // destroyed, and then the builder runs. The persistent node sees no OnDisable, and the fresh
    // component has yet to start.
    EXPECT_EQ(log.Joined(),
              "keep.Update old.Update keep.LateUpdate old.LateUpdate old.OnDisable old.OnDestroy "
              "fresh.Awake fresh.OnEnable");
    EXPECT_EQ(scene().name(), "Next");
    EXPECT_NE(runtime().scenes().persistent().Find("keep"), nullptr);
}

TEST_F(Lifecycle, WorldTransformFollowsParents) {
    auto& parent = scene().CreateObject("p");
    parent.transform().SetLocalPosition({10, 0, 0});
    parent.transform().SetLocalRotation(90);
    parent.transform().SetLocalScale({2, 2, 1});
    auto& child = parent.CreateChild("c");
    child.transform().SetLocalPosition({1, 0, 0});
    const eng::Vec3 p = child.transform().position();
    // Scaling (1, 0) by 2 gives (2, 0), turning it 90 degrees gives (0, 2), and adding the
    // parent's position gives (10, 2).
    EXPECT_NEAR(p.x, 10.0f, 1e-5f);
    EXPECT_NEAR(p.y, 2.0f, 1e-5f);
    // Sets a world position, which has to be converted back through the parent's scale, rotation
    // and offset to a local one.
    child.transform().SetPosition({0, 0, 0});
    const eng::Vec3 back = child.transform().position();
    EXPECT_NEAR(back.x, 0.0f, 1e-5f);
    EXPECT_NEAR(back.y, 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(child.transform().rotation(), 90.0f);
}

TEST_F(Lifecycle, ReparentingWithWorldPositionStays) {
    auto& a = scene().CreateObject("a");
    a.transform().SetLocalPosition({5, 5, 0});
    auto& b = scene().CreateObject("b");
    b.transform().SetLocalPosition({1, 2, 0});
    // With true the world position is kept, so the local one becomes (1 - 5, 2 - 5) = (-4, -3).
    b.SetParent(&a, true);
    EXPECT_EQ(b.transform().position(), (eng::Vec3{1, 2, 0}));
    EXPECT_EQ(a.Find("b"), &b);
    // The reparented node has left the list of roots, leaving a alone in it.
    EXPECT_EQ(scene().roots().size(), 1u);
}

}  // namespace
