/*
 * Gives the tween tests a manager, two plain widgets and short helpers that start a tween on a
 * widget's field. Each helper passes the manager a target, a getter and a setter that refer to the
 * widget by reference, so a test sees the effect of a Tick directly in the widget's fields. Time
 * moves only when a test calls Tick.
 */
#pragma once
// A tween manager and a few objects with tweenable fields, as panels, toasts
// and effects would expose them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/TweenManager.h"

namespace eng::testing_anim {

struct Widget {
    float value = 0.0f;
    float alpha = 0.0f;
    Vec3 scale;
    Vec2 position;
    bool exists = true;
    int reads = 0;
    int writes = 0;
};

class TweenTest : public ::testing::Test {
protected:
    static TweenTarget TargetOf(Widget& w) {
        // The address identifies the target for KillByTarget, and the second member tells the
        // manager whether the target still exists. Setting exists to false plays a destroyed
        // object.
        return {&w, [&w] { return w.exists; }};
    }

    // Counts each read and write, so tests can tell an untouched field from one written with the
    // same value.
    TweenBuilder Value(Widget& w, float end, float duration) {
        return tweens.To(
            TargetOf(w),
            [&w] {
                ++w.reads;
                return w.value;
            },
            [&w](float v) {
                ++w.writes;
                w.value = v;
            },
            end, duration);
    }
    TweenBuilder Fade(Widget& w, float end, float duration) {
        return tweens.Alpha(
            TargetOf(w), [&w] { return w.alpha; }, [&w](float a) { w.alpha = a; }, end, duration);
    }
    TweenBuilder Scale(Widget& w, Vec3 end, float duration) {
        return tweens.To(
            TargetOf(w), [&w] { return w.scale; }, [&w](Vec3 s) { w.scale = s; }, end, duration);
    }
    TweenBuilder Move(Widget& w, Vec2 end, float duration) {
        return tweens.To(
            TargetOf(w), [&w] { return w.position; }, [&w](Vec2 p) { w.position = p; }, end, duration);
    }
    // Ticks scaled and unscaled time alike.
    void Tick(float dt) { tweens.Tick(dt, dt); }

    TweenManager tweens;
    Widget widget;
    Widget other;
    std::vector<std::string> events;
};

}  // namespace eng::testing_anim
