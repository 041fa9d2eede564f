/*
 * Runs the collision scene over boxes placed by hand and compares the events they report, as texts
 * such as "bullet enter monster". Box adds a box whose events are recorded, Step lets the scene
 * look for contacts once, and Reported hands over the events since its last call; tests often drop
 * that result to start from a known state. The cases cover contacts that begin, last and end,
 * layers, boxes shown, hidden or destroyed around a step, pooled objects and a replaced scene.
 * Most compare the order of events too.
 */
#include "support/ColliderSceneTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/GameComponents.h"
#include "engine/assets/Template.h"
#include "engine/core/Log.h"
#include "framework/PoolManager.h"
#include "support/CaseName.h"

namespace wg {
namespace {

using ::test::PrintTo;
using L = ColliderLayerEnum;
using Events = std::vector<std::string>;
using test::ColliderSceneTest;

TEST_F(ColliderSceneTest, BulletAndMonsterEnterOnFirstFrameAndStayOnEveryFrameOfContact) {
    // Stay events are recorded only on request; tests without this flag see just enter and exit.
    recordStay_ = true;
    Box("bullet", L::PlayerEffect, {0.0f, 0.0f});
    Box("monster", L::Enemy, {0.5f, 0.0f});

    Step();
    // The searching bullet reports before the monster it found, and on the first frame each side
    // gets its enter ahead of its stay.
    EXPECT_EQ(Reported(),
              (Events{"bullet enter monster", "bullet stay monster", "monster enter bullet", "monster stay bullet"}));
    Step();
    EXPECT_EQ(Reported(), (Events{"bullet stay monster", "monster stay bullet"}));
}

struct LayerPair {
    const char* name;
    L a;
    L b;
    bool meet;
};

class LayerPairTest : public ColliderSceneTest, public ::testing::WithParamInterface<LayerPair> {};

TEST_P(LayerPairTest, OverlappingBoxesTouchOnlyWhenTheMatrixLetsTheirLayersMeetAndOnlyOnce) {
    recordStay_ = true;
    Box("a", GetParam().a, {0.0f, 0.0f});
    Box("b", GetParam().b, {0.2f, 0.2f});
    Step();
    const Events once = GetParam().meet ? Events{"a enter b", "a stay b", "b enter a", "b stay a"} : Events{};
    // The order depends on which layer searches, so the test compares the number of events and
    // then looks for each expected one exactly once. Together these rule out missing, extra and
    // doubled events.
    const Events reported = Reported();
    // Whichever side searches reports first.
    EXPECT_EQ(reported.size(), once.size());
    for (const std::string& e : once) {
        EXPECT_EQ(std::count(reported.begin(), reported.end(), e), 1) << e;
    }
}

// Player with Enemy is listed both ways round, so the result must not depend on which box was
// added first.
INSTANTIATE_TEST_SUITE_P(Layers, LayerPairTest,
                         ::testing::Values(LayerPair{"PlayerMeetsEnemy", L::Player, L::Enemy, true},
                                           LayerPair{"EnemyMeetsPlayer", L::Enemy, L::Player, true},
                                           LayerPair{"PlayerMeetsEnemyEffect", L::Player, L::EnemyEffect, true},
                                           LayerPair{"PlayerEffectMeetsEnemy", L::PlayerEffect, L::Enemy, true},
                                           LayerPair{"PlayerEffectMeetsItemBeAtk", L::PlayerEffect, L::ItemBeAtk, true},
                                           LayerPair{"PlayerItemCheckMeetsItem", L::PlayerItemCheck, L::Item, true},
                                           LayerPair{"PlayerMissesPlayerEffect", L::Player, L::PlayerEffect, false},
                                           LayerPair{"PlayerMissesItem", L::Player, L::Item, false},
                                           LayerPair{"PlayerEffectMissesItem", L::PlayerEffect, L::Item, false},
                                           LayerPair{"EnemyMissesEnemyEffect", L::Enemy, L::EnemyEffect, false},
                                           LayerPair{"EnemyMissesEnemy", L::Enemy, L::Enemy, false},
                                           LayerPair{"NoneMissesEnemy", L::None, L::Enemy, false}),
                         ::test::kCaseName);

TEST_F(ColliderSceneTest, TurnedOrientedBulletTouchesAlongItsLengthNotAcrossItsBoundingRectangle) {
    auto& laser = Box("laser", L::PlayerEffect, {0.0f, 0.0f}, {4.0f, 0.2f});
    laser.useOBBCollider = true;
    laser.obbRotation = 45.0f;
    // The laser is 4 long and turned by 45 degrees, so it runs along y = x and this box sits on
    // it. The next one lies inside the laser's bounding rectangle, which reaches about 1.48 from
    // the centre on each axis, but some 1.7 away from the beam; a test of rectangles alone would
    // report it.
    Box("onBeam", L::Enemy, {1.0f, 1.0f}, {0.5f, 0.5f});
    Box("inCorner", L::Enemy, {1.2f, -1.2f}, {0.5f, 0.5f});
    Step();
    EXPECT_EQ(Reported(), (Events{"laser enter onBeam", "onBeam enter laser"}));
}

TEST_F(ColliderSceneTest, BulletLeavingOneOfTwoMonstersEndsOnlyThatPair) {
    auto& bullet = Box("bullet", L::PlayerEffect, {0.0f, 0.0f}, {3.0f, 1.0f});
    Box("x", L::Enemy, {-1.0f, 0.0f});
    Box("y", L::Enemy, {1.0f, 0.0f});
    Step();
    Reported();

    // The bullet is 3 wide, so it covered -1.5 to 1.5 and now covers -3 to 0. It is the searching
    // side, and its loss of y leaves the contact with x alone, unlike the monster's loss in the
    // next test.
    MoveTo(bullet, {-1.5f, 0.0f});  // still on x, off y
    Step();
    EXPECT_EQ(Reported(), (Events{"y exit bullet", "bullet exit y"}));
}

TEST_F(ColliderSceneTest, MonsterLosingOneOfTwoBulletsExitsBothAndReentersTheStayingOne) {
    Box("p", L::PlayerEffect, {-0.5f, 0.0f});
    auto& q = Box("q", L::PlayerEffect, {0.5f, 0.0f});
    Box("monster", L::Enemy, {0.0f, 0.0f});
    Step();
    Reported();

    MoveTo(q, {5.0f, 0.0f});
    Step();
    EXPECT_EQ(Reported(), (Events{"q exit monster", "monster exit q", "monster exit p", "p exit monster"}))
        << "the monster now occurs once instead of twice, so it ends every contact it has";
    // The bullet p never moved, so this step finds the pair again and reports it as new. Listeners
    // can therefore see an exit and an enter for boxes that overlapped all along.
    Step();
    EXPECT_EQ(Reported(), (Events{"p enter monster", "monster enter p"}));
}

TEST_F(ColliderSceneTest, ContactsTradedAtEqualCountsReportNoExitAndNoNewEnter) {
    // The bullet leaves x for y while another bullet arrives on x: no box's count
    // of contacts drops, so the bullet keeps x in its contact set.
    auto& bullet = Box("bullet", L::PlayerEffect, {-1.0f, 0.0f});
    auto& other = Box("other", L::PlayerEffect, {5.0f, 0.0f});
    Box("x", L::Enemy, {-1.0f, 0.0f});
    Box("y", L::Enemy, {1.0f, 0.0f});
    Step();
    Reported();

    MoveTo(bullet, {1.0f, 0.0f});
    MoveTo(other, {-1.0f, 0.0f});
    Step();
    EXPECT_EQ(Reported(), (Events{"bullet enter y", "y enter bullet", "other enter x", "x enter other"}));
    // One of the two is y; the other is x, kept from before the move although the boxes no longer
    // overlap.
    EXPECT_EQ(bullet.InColliderBodies().size(), 2u);

    MoveTo(bullet, {-1.0f, 0.0f});
    Step();
    EXPECT_EQ(Reported(), (Events{"y exit bullet", "bullet exit y"}))
        << "back on x the bullet reports no enter: the contact never ended";
}

TEST_F(ColliderSceneTest, BoxOutsideTheCameraIsFoundByNoSearchOnceTheTreeSplitsAndExits) {
    const eng::Vec2 outside{20.0f, 20.0f};
    Box("bullet", L::PlayerEffect, outside);
    Box("monster", L::Enemy, outside);
    Step();
    EXPECT_EQ(Reported(), (Events{"bullet enter monster", "monster enter bullet"}))
        << "a tree that has not split holds every box, wherever it lies";

    // The fillers sit in a row from x = -6 to 4 and cause no events themselves; they only raise
    // the number of boxes until the tree splits.
    for (int i = 0; i < 6; ++i) {
        Box("filler" + std::to_string(i), L::Item, {-6.0f + 2.0f * static_cast<float>(i), -6.0f});
    }
    Step();
    EXPECT_EQ(Reported(), (Events{"bullet exit monster", "monster exit bullet"}));
}

TEST_F(ColliderSceneTest, HidingABoxInContactEndsTheContactOnBothSidesAtOnce) {
    Box("bullet", L::PlayerEffect, {0.0f, 0.0f});
    auto& monster = Box("monster", L::Enemy, {0.0f, 0.0f});
    Step();
    Reported();

    monster.gameObject().SetActive(false);
    // Read without a Step in between: hiding itself ends the contact, and the hidden box reports
    // first.
    EXPECT_EQ(Reported(), (Events{"monster exit bullet", "bullet exit monster"}));
    Step();
    EXPECT_EQ(Reported(), Events{}) << "the bullet's lost contact was already reported";

    // A box that is shown again starts without contacts, so the same pair counts as a new enter.
    monster.gameObject().SetActive(true);
    Step();
    EXPECT_EQ(Reported(), (Events{"bullet enter monster", "monster enter bullet"}));
}

TEST_F(ColliderSceneTest, WritingTheSameLayerKeepsContactsAndAnotherLayerEndsThemAtOnce) {
    auto& bullet = Box("bullet", L::PlayerEffect, {0.0f, 0.0f});
    // Monster and hero stand 1.4 apart on either side of the bullet, so both overlap it but not
    // each other; as Enemy and Player they would otherwise meet and add events.
    Box("monster", L::Enemy, {-0.6f, 0.0f});
    Box("hero", L::Player, {0.8f, 0.0f});
    Step();
    Reported();

    // Writing the layer the box already has must not take it out of the scene and put it back,
    // which would end its contact.
    bullet.SetColliderLayerEnum(L::PlayerEffect);
    EXPECT_EQ(Reported(), Events{});
    EXPECT_EQ(bullet.InColliderBodies().size(), 1u);

    bullet.SetColliderLayerEnum(L::EnemyEffect);
    EXPECT_EQ(Reported(), (Events{"bullet exit monster", "monster exit bullet"}));
    Step();
    // The hero reports first now, because the bullet's new layer is found and does not search.
    EXPECT_EQ(Reported(), (Events{"hero enter bullet", "bullet enter hero"}));
}

TEST_F(ColliderSceneTest, BulletTurnedToTheMonstersSideStopsSearchingAndIsFoundOnceByTheHero) {
    // A pooled bullet reused by a monster: its old layer searched, its new one does not.
    recordStay_ = true;
    auto& bullet = Box("bullet", L::PlayerEffect, {0.0f, 0.0f});
    Box("hero", L::Player, {0.0f, 0.0f});
    Step();
    bullet.SetColliderLayerEnum(L::EnemyEffect);
    Step();
    Reported();

    // One stay for each side shows that the pair is found once. Had the bullet kept its old place
    // among the searching boxes, the pair would be found from both sides.
    Step();
    EXPECT_EQ(Reported(), (Events{"hero stay bullet", "bullet stay hero"}));
}

TEST_F(ColliderSceneTest, BoxShownDuringAStepTakesPartFromTheNextStep) {
    Box("bullet", L::PlayerEffect, {0.0f, 0.0f});
    auto& monster = Box("monster", L::Enemy, {0.0f, 0.0f});
    auto& late = Box("late", L::Enemy, {0.0f, 0.0f});
    late.gameObject().SetActive(false);
    // Shows the third box from inside a callback, while the scene is in the middle of its search.
    monster.OnColliderEnterEvent.AddListener(&monster,
                                             [&late](QuadTreeColliderBox*) { late.gameObject().SetActive(true); });

    Step();
    EXPECT_EQ(Reported(), (Events{"bullet enter monster", "monster enter bullet"}));
    // The box counts as added at once, even though the running step leaves it out.
    EXPECT_TRUE(late.IsAddToColliderScene());
    Step();
    EXPECT_EQ(Reported(), (Events{"bullet enter late", "late enter bullet"}));
}

TEST_F(ColliderSceneTest, BoxShownAndHiddenWithinOneFrameNeverTakesPart) {
    Box("bullet", L::PlayerEffect, {0.0f, 0.0f});
    auto& blink = Box("blink", L::Enemy, {0.0f, 0.0f});
    blink.gameObject().SetActive(false);
    Step();
    blink.gameObject().SetActive(true);
    blink.gameObject().SetActive(false);
    Step();
    EXPECT_EQ(Reported(), Events{});
    // Only the bullet is left: hiding the box also withdrew its pending entry, so nothing stale
    // remains for later steps.
    EXPECT_EQ(colliders_->EntityCount(), 1u);
}

TEST_F(ColliderSceneTest, MonsterKilledByOneBulletIsNotHitByTheNextInTheSameStep) {
    auto& first = Box("first", L::PlayerEffect, {0.0f, 0.0f});
    Box("second", L::PlayerEffect, {0.0f, 0.0f});
    auto& monster = Box("monster", L::Enemy, {0.0f, 0.0f});
    // A dying monster disables its box: its contacts end at once.
    first.OnColliderEnterEvent.AddListener(&monster, [&monster](QuadTreeColliderBox*) { monster.SetEnabled(false); });

    Step();
    // The monster reports nothing itself, because it is disabled before its own enter would be
    // raised, and the second bullet no longer finds it.
    EXPECT_EQ(Reported(), (Events{"first enter monster", "first exit monster"}));
    Step();
    EXPECT_EQ(Reported(), Events{});
}

TEST_F(ColliderSceneTest, BulletDestroyedInItsOwnEnterCallbackLeavesNoContactBehind) {
    auto& bullet = Box("bullet", L::PlayerEffect, {0.0f, 0.0f});
    auto& monster = Box("monster", L::Enemy, {0.0f, 0.0f});
    Box("next", L::Enemy, {0.2f, 0.0f});
    // Taken while the bullet is alive, because after the destroy only a handle can tell whether
    // the object is still there.
    eng::Handle<QuadTreeColliderBox> handle(bullet);
    bullet.OnColliderEnterEvent.AddListener(&bullet,
                                            [&bullet](QuadTreeColliderBox*) { eng::Destroy(bullet.gameObject()); });

    Step();
    EXPECT_FALSE(handle) << "its handle reports the bullet gone at once";
    EXPECT_EQ(Reported(), (Events{"bullet enter monster"})) << "the gone bullet searches no further";
    // The monster must not keep a pointer to the bullet, which is freed on the next frame.
    EXPECT_TRUE(monster.InColliderBodies().empty());

    Frames(1);  // frees the bullet
    EXPECT_EQ(Reported(), (Events{"bullet exit monster"})) << "its own channel, as its node goes";
    Step();
    EXPECT_EQ(Reported(), Events{});
    // The monster and the box named next remain.
    EXPECT_EQ(colliders_->EntityCount(), 2u);
}

TEST_F(ColliderSceneTest, MonsterDestroyedByAHitEndsTheBulletsContactAtOnce) {
    auto& bullet = Box("bullet", L::PlayerEffect, {0.0f, 0.0f});
    auto& monster = Box("monster", L::Enemy, {0.0f, 0.0f});
    bullet.OnColliderEnterEvent.AddListener(&monster,
                                            [&monster](QuadTreeColliderBox*) { eng::Destroy(monster.gameObject()); });

    Step();
    // The destroyed monster raises neither an enter nor an exit; only the bullet, which had
    // already entered, reports the end.
    EXPECT_EQ(Reported(), (Events{"bullet enter monster", "bullet exit monster"}));
    EXPECT_TRUE(bullet.InColliderBodies().empty());
    // Lets the monster's node be freed, which must not report the ended contact a second time.
    Frames(1);
    Step();
    EXPECT_EQ(Reported(), Events{});
}

TEST_F(ColliderSceneTest, WideEffectKeepsEachOfManyContactsOnceAndEndsOnlyTheLeavingOne) {
    auto& circle = Box("circle", L::PlayerEffect, {0.0f, 0.0f}, {14.0f, 2.0f});
    std::vector<QuadTreeColliderBox*> monsters;
    // The monsters stand one unit apart from -5.5 to 5.5, all within the 14 units the effect
    // covers.
    for (int i = 0; i < 12; ++i) {
        monsters.push_back(&Box("m" + std::to_string(i), L::Enemy, {-5.5f + static_cast<float>(i), 0.0f}));
    }
    Step();
    // Twelve pairs with one enter on each side. The quiet step after it shows that known contacts
    // are recognised and not entered again.
    EXPECT_EQ(Reported().size(), 24u);
    Step();
    EXPECT_EQ(Reported(), Events{});

    // At y = 5 the monster is clear of the effect, which reaches only 1 up and down. The effect's
    // count drops from 12 to 11, and the other eleven contacts must survive.
    MoveTo(*monsters[3], {0.0f, 5.0f});
    Step();
    EXPECT_EQ(Reported(), (Events{"m3 exit circle", "circle exit m3"}));
    MoveTo(*monsters[3], {0.0f, 0.0f});
    Step();
    EXPECT_EQ(Reported(), (Events{"circle enter m3", "m3 enter circle"}));
    EXPECT_EQ(circle.InColliderBodies().size(), 12u);
}

TEST_F(ColliderSceneTest, PooledArrowTakesPartOnItsAuthoredLayerOnlyWhileShown) {
    // Registered first so that the component named in the template can be created.
    RegisterGameComponents(runtime().components());
    auto& pools = scene().CreateObject("PoolManager").AddComponent<PoolManager>();
    pools.InitPool("Arrow",
                   eng::Template::Decode(R"({"name": "arrow", "components": [
        {"type": "QuadTreeColliderBox", "colliderLayerEnum": 2, "size": {"x": 0.5, "y": 0.5}}]})",
                                         "t/arrow"),
                   nullptr, 1, 4, 10);
    Box("monster", L::Enemy, {0.0f, 0.0f});
    Step();

    eng::GameObject* arrow = pools.GetPoolGo("Arrow", nullptr);
    ASSERT_NE(arrow, nullptr);
    // Listening starts before the step, so the first enter is recorded. The pool hands the arrow
    // out hidden, and it takes part only once it is shown.
    Listen(*arrow->GetComponent<QuadTreeColliderBox>());
    arrow->SetActive(true);
    Step();
    EXPECT_EQ(Reported(), (Events{"arrow enter monster", "monster enter arrow"}));

    pools.PutPoolGo("Arrow", *arrow);
    // Returning the arrow to the pool ends its contact at once, so its next user starts without
    // old contacts.
    EXPECT_EQ(Reported(), (Events{"arrow exit monster", "monster exit arrow"}));
    Step();
    EXPECT_EQ(Reported(), Events{});
}

TEST_F(ColliderSceneTest, SecondCollisionSceneIsReportedAndKeepsItsNode) {
    eng::LogCapture log;
    eng::GameObject& root = scene().CreateObject("SecondRoot");
    eng::Handle<eng::GameObject> node(root);
    root.AddComponent<ColliderScene>();
    EXPECT_TRUE(log.Contains("ColliderScene Has Instance"));
    EXPECT_EQ(ColliderScene::Instance(), colliders_);
    // Destroyed nodes are freed on a later frame, so one frame passes before the node is checked.
    Frames(1);
    EXPECT_TRUE(node) << "the duplicate shares its node with the battle scene's root";
}

TEST_F(ColliderSceneTest, BoxesOutlivingTheCollisionSceneJoinTheNextOneWithoutOldContacts) {
    auto& bullet = Box("bullet", L::PlayerEffect, {0.0f, 0.0f});
    Box("monster", L::Enemy, {0.0f, 0.0f});
    Step();
    Reported();
    eng::Destroy(colliders_->gameObject());
    Frames(1);
    // The boxes outlive the scene, so its end must clear both their membership and their contacts;
    // otherwise they would point into a scene that is gone.
    EXPECT_FALSE(bullet.IsAddToColliderScene());
    EXPECT_TRUE(bullet.InColliderBodies().empty());

    colliders_ = &scene().CreateObject("NextRoot").AddComponent<ColliderScene>();
    // Boxes join a scene when they are shown, so each is hidden and shown once to enter the new
    // one.
    for (eng::GameObject* node : {&bullet.gameObject(), scene().Find("monster")}) {
        node->SetActive(false);
        node->SetActive(true);
    }
    Step();
    // Both sides report an enter, which shows that no contact from the old scene was carried over.
    EXPECT_EQ(Reported(), (Events{"bullet enter monster", "monster enter bullet"}));
}

}  // namespace
}  // namespace wg
