#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "framework/DelayedSave.h"
#include "support/TestSupport.h"

namespace {

int g_lastWritten = -1;

struct Owner : eng::Component {
    int writes = 0;
    int value = 0;
    int written = -1;
    wg::DelayedSave save{*this, [this] {
                             ++writes;
                             written = value;
                             g_lastWritten = value;
                         }};
    void OnDestroy() override { save.Flush(); }
    void Change(int v) {
        value = v;
        save.Request();
    }
};

class DelayedSaveTest : public test::RuntimeTest {
protected:
    Owner& owner = scene().CreateObject("owner").AddComponent<Owner>();
};

TEST_F(DelayedSaveTest, TwoChangesInOneFrameWriteOnceAtTheEndHoldingBoth) {
    // Changes made during a frame's updates are written at that frame's end.
    struct Driver : eng::Component {
        Owner* target = nullptr;
        int frames = 0;
        void Update() override {
            if (frames++ == 0) {
                target->Change(1);
                target->Change(2);
            }
        }
    };
    scene().CreateObject("driver").AddComponent<Driver>().target = &owner;
    Frames(1);  // Driver starts
    Frames(1);
    EXPECT_EQ(owner.writes, 1);
    EXPECT_EQ(owner.written, 2);
    EXPECT_FALSE(owner.save.dirty());
}

TEST_F(DelayedSaveTest, NextChangeAfterAWriteSchedulesAnother) {
    owner.Change(1);
    Frames(1);
    owner.Change(5);
    Frames(1);
    EXPECT_EQ(owner.writes, 2);
    EXPECT_EQ(owner.written, 5);
}

TEST_F(DelayedSaveTest, PendingWriteHappensWhenOwnerIsDestroyed) {
    owner.Change(3);
    runtime_.reset();  // quitting before the frame ends
    EXPECT_EQ(g_lastWritten, 3);
}

TEST_F(DelayedSaveTest, DeactivatedOwnerStillSaves) {
    owner.Change(1);
    owner.gameObject().SetActive(false);  // stops the pending step
    owner.Change(2);                       // must not be swallowed by the stale flag
    EXPECT_EQ(owner.writes, 1);
    EXPECT_EQ(owner.written, 2);
}

}  // namespace
