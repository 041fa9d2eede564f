#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "framework/DelayedSave.h"
#include "support/TestSupport.h"

namespace {

int g_lastWritten = -1;

struct Owner : eng::Component {
    int writes = 0;
    int value = 0;
    int written = -1;
    bool diskFull = false;  // every write fails while set
    wg::DelayedSave save{*this, "OwnerData", [this] {
                             ++writes;
                             if (diskFull) return false;
                             written = value;
                             g_lastWritten = value;
                             return true;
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
    owner.Change(2);                      // must not be swallowed by the stale flag
    EXPECT_EQ(owner.writes, 1);
    EXPECT_EQ(owner.written, 2);
}

// The observed fault: 900 coins in memory, 800 on disk after a clean quit,
// because one failed write cleared the flag and was never tried again.
TEST_F(DelayedSaveTest, FailedWriteStaysDirtyIsLoggedOnceAndRetriedUntilItLands) {
    eng::LogCapture log;
    owner.diskFull = true;
    owner.Change(900);
    Frames(1);
    EXPECT_TRUE(owner.save.dirty());
    Frames(600);  // ten seconds of a full disk
    EXPECT_GT(owner.writes, 2) << "tried again on later frames";
    EXPECT_EQ(log.Count("存档写入失败"), 1);
    EXPECT_TRUE(log.Contains("OwnerData"));

    owner.diskFull = false;
    Frames(600);
    EXPECT_EQ(owner.written, 900);
    EXPECT_FALSE(owner.save.dirty());
    const int writes = owner.writes;
    Frames(600);
    EXPECT_EQ(owner.writes, writes) << "no writes once the record is on disk";
}

TEST_F(DelayedSaveTest, WriteThatFailedDuringPlayIsRetriedAtQuit) {
    eng::LogCapture log;
    owner.diskFull = true;
    owner.Change(900);
    Frames(1);
    owner.diskFull = false;
    g_lastWritten = -1;
    runtime_.reset();
    EXPECT_EQ(g_lastWritten, 900);
}

}  // namespace
