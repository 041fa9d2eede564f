// What a component holds (its listeners, through eng::OwnerBound) ends with
// the span of its life it was held for.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/OwnerBound.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "support/CaseName.h"
#include "support/TestSupport.h"

namespace {

using ::test::PrintTo;
using Span = eng::OwnerBound::Span;

// Counts the calls instead of setting a flag, so that ending twice would show up as 2.
struct Marker final : eng::OwnerBound {
    int ends = 0;
    void End() override { ++ends; }
    bool Ended() const override { return ends > 0; }
};

struct Owner : eng::Component {};

enum class LifeEvent { DisableComponent, DeactivateNode, DeactivateParent, DestroyNode, DestroyParent };

// One row: what the marker is held for, what then happens to the owner, and whether that should
// end the marker.
struct HeldCase {
    const char* name;
    Span span;
    LifeEvent event;
    bool ends;
};

// Builds a parent node, a child node and an owner component on the child, so an event can strike
// the component itself, its node or the node above.
class HeldByComponent : public test::RuntimeTest {
protected:
    HeldByComponent()
        : parent(scene().CreateObject("Page")),
          node(parent.CreateChild("Screen")),
          owner(node.AddComponent<Owner>()),
          marker(std::make_shared<Marker>()) {}

    // The parent cases reach the owner only through the hierarchy: nothing is called on its own
    // node.
    void Happen(LifeEvent event) {
        switch (event) {
            case LifeEvent::DisableComponent: owner.SetEnabled(false); break;
            case LifeEvent::DeactivateNode: node.SetActive(false); break;
            case LifeEvent::DeactivateParent: parent.SetActive(false); break;
            case LifeEvent::DestroyNode: eng::Destroy(node); break;
            case LifeEvent::DestroyParent: eng::Destroy(parent); break;
        }
    }

    // The order of these members matters: they are initialised as declared, node needs parent, and
    // owner needs node.
    eng::GameObject& parent;
    eng::GameObject& node;
    Owner& owner;
    // Shared ownership lets a test read the count after the owner has been destroyed.
    std::shared_ptr<Marker> marker;
};

// Adds the parameter to the same fixture, so the parameterised test and the plain ones below start
// from one setup.
class HeldUntil : public HeldByComponent, public testing::WithParamInterface<HeldCase> {};

TEST_P(HeldUntil, EndsAtOnceWhenItsSpanIsOverAndNotBefore) {
    const HeldCase& c = GetParam();
    owner.Hold(marker, c.span);
    Frames(1);
    ASSERT_EQ(marker->ends, 0) << "a live owner keeps what it holds";

    Happen(c.event);

    // This holds for destruction as well, although Destroy leaves OnDisable and OnDestroy to the
    // end of the frame.
    EXPECT_EQ(marker->ends, c.ends ? 1 : 0) << "ended in the call itself, not at the end of the frame";
    Frames(1);
    // The frame carries out a pending destruction, which must not end the marker a second time.
    EXPECT_EQ(marker->ends, c.ends ? 1 : 0) << "ended once";
}

// The two spans part on disabling: switching off the component or its parent ends a marker held
// until disabled, but leaves one held until destroyed. Destruction ends both kinds.
INSTANTIATE_TEST_SUITE_P(
    Spans, HeldUntil,
    testing::Values(
        HeldCase{"DisabledComponentEndsWhatItHoldsUntilDisabled", Span::UntilDisabled, LifeEvent::DisableComponent,
                 true},
        HeldCase{"DeactivatedNodeEndsWhatItHoldsUntilDisabled", Span::UntilDisabled, LifeEvent::DeactivateNode, true},
        HeldCase{"DeactivatedParentEndsWhatItHoldsUntilDisabled", Span::UntilDisabled, LifeEvent::DeactivateParent,
                 true},
        HeldCase{"DestroyedNodeEndsWhatItHoldsUntilDisabled", Span::UntilDisabled, LifeEvent::DestroyNode, true},
        HeldCase{"DisabledComponentKeepsWhatItHoldsUntilDestroyed", Span::UntilDestroyed, LifeEvent::DisableComponent,
                 false},
        HeldCase{"DeactivatedParentKeepsWhatItHoldsUntilDestroyed", Span::UntilDestroyed, LifeEvent::DeactivateParent,
                 false},
        HeldCase{"DestroyedNodeEndsWhatItHoldsUntilDestroyed", Span::UntilDestroyed, LifeEvent::DestroyNode, true},
        HeldCase{"DestroyedParentEndsWhatItHoldsUntilDestroyed", Span::UntilDestroyed, LifeEvent::DestroyParent, true}),
    test::kCaseName);

TEST_F(HeldByComponent, HeldUntilDisabledOnAnInactiveOwnerEndsAtOnceWithAWarning) {
    node.SetActive(false);
    const eng::LogCapture log;

    // The owner is already inactive, so no later disabling would come to end the marker; Hold
    // therefore ends it itself.
    owner.Hold(marker, Span::UntilDisabled);

    EXPECT_EQ(marker->ends, 1);
    EXPECT_TRUE(test::LoggedAsExpected(log, "Screen"));
    node.SetActive(true);
    EXPECT_EQ(marker->ends, 1) << "showing the node again brings nothing back";
}

TEST_F(HeldByComponent, HeldUntilDestroyedOnAnInactiveOwnerWaitsForTheDestruction) {
    node.SetActive(false);
    owner.Hold(marker, Span::UntilDestroyed);
    // Being inactive does not count as the end of this span, so Hold leaves the marker alone.
    EXPECT_EQ(marker->ends, 0);

    eng::Destroy(parent);

    EXPECT_EQ(marker->ends, 1);
}

TEST_F(HeldByComponent, FreeingTheSceneEndsWhatLiveOwnersStillHold) {
    owner.Hold(marker, Span::UntilDestroyed);

    // Frees the runtime together with its scene. From here the parent, node and owner references
    // dangle, and just the marker may be read.
    runtime_.reset();

    EXPECT_EQ(marker->ends, 1);
}

}  // namespace
