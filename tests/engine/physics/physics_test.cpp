/*
 * Moves bodies through small sets of colliders and checks what they meet, in which order, and
 * where loose bodies come to rest. The fixture makes a frame as long as one fixed step, so MoveTo,
 * which sets a position and steps once, has the path since the last step swept for contacts. A
 * Listener records these by name. The ray tests move colliders without stepping, as rays must see
 * them where they are now.
 */
#include "engine/physics/physics.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/time.h"
#include "support/engine_test.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Listener final : public Component {
public:
    std::vector<std::string> met;
    std::function<void(Collider&)> react;

    void OnTriggerEnter(Collider& other) override {
        met.push_back(other.Object().name);
        if (react) react(other);
    }
};

class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() { host.SetFrameSeconds(Time::FixedStep); }

    static BoxCollider& Box(const std::string& name, Vec3 position, Vec3 size = Vec3(1), bool isTrigger = false) {
        auto& box = NewObject(name, position).Add<BoxCollider>();
        box.size = size;
        box.isTrigger = isTrigger;
        return box;
    }

    static BoxCollider& Line(const std::string& name, float z, bool isTrigger = true) {
        return Box(name, {0, 0, z}, {8, 4, 0.05f}, isTrigger);
    }

    /// A kinematic trigger that has stood at the origin for a step.
    Listener& Runner() {
        SceneObject& runner = Box("runner", {}, Vec3(0.2f), true).Object();
        runner.Add<RigidBody>();
        Step();
        // Added after the step, so nothing met at the origin is recorded. That step also gives the
        // body the pose from which its next move is swept.
        return runner.Add<Listener>();
    }

    void MoveTo(const Component& mover, Vec3 position) {
        mover.Object().SetPosition(position);
        Step();
    }

    static RigidBody& LooseBall(Vec3 position) {
        SceneObject& ball = NewObject("ball", position);
        ball.Add<SphereCollider>();
        auto& body = ball.Add<RigidBody>();
        body.SetKinematic(false);
        return body;
    }

    static void Floor() { Box("floor", {0, -0.1f, 0}, {50, 0.2f, 500}); }

    static std::string Hit(Vec3 origin, float distance = Infinity, LayerMask layers = Physics::DefaultRaycastLayers) {
        const auto hit = Physics::Raycast({origin, Axis::Forward}, distance, layers);
        return hit ? hit->collider->Object().name : "";
    }
};

// Colliders are created out of order but met in order of travel. The runner's corner at (0.1, 0.1)
// is 0.57 from the centre of the ball beside the way, whose radius is 0.5, so that one is missed
// although the bounds overlap.
TEST_F(PhysicsTest, ALongStrideMeetsEverythingOnItsWayInOrder) {
    Line("wall", 405, false);
    auto& gate = Line("gate", 402).Object().Add<Listener>();
    NewObject("ball", {0.5f, 0, 403}).Add<SphereCollider>();
    NewObject("ball beside the way", {0.5f, 0.5f, 404}).Add<SphereCollider>();
    Line("zone", 402.1f);
    Line("beyond", 411);
    Line("ignored", 401).Object().SetLayer(9);
    Physics::IgnoreLayerCollision(0, 9);
    Listener& runner = Runner();
    MoveTo(runner, {0, 0, 400});
    MoveTo(runner, {0, 0, 410});
    EXPECT_THAT(runner.met, ElementsAre("gate", "zone", "ball", "wall"));
    EXPECT_THAT(gate.met, ElementsAre("runner"));
}

TEST_F(PhysicsTest, ADiagonalStrideMissesWhatOnlyItsBoundsHold) {
    // Within the bounds of the stride, but even its nearest corner, x 3.5 and z 1.5, lies well off
    // the diagonal.
    Box("corner", {4, 0, 1});
    Box("middle", {2.5f, 0, 2.5f}).Object().SetAngles({0, 30, 0});
    Listener& runner = Runner();
    MoveTo(runner, {5, 0, 5});
    EXPECT_THAT(runner.met, ElementsAre("middle"));
}

TEST_F(PhysicsTest, AContactIsReportedOnceForEachEntry) {
    BoxCollider& zone = Box("zone", {0, 0, 3}, Vec3(2), true);
    Listener& runner = Runner();
    for (const float z : {2.5f, 3.f, 3.5f, 6.f, 7.f}) MoveTo(runner, {0, 0, z});
    EXPECT_EQ(runner.met.size(), 1);
    // The zone spanned 2 to 4 and now spans -2 to 8, which takes in the runner standing at 7. That
    // is a second entry, reported once over three steps.
    zone.size.z = 10;
    Step(3);
    EXPECT_EQ(runner.met.size(), 2);
}

TEST_F(PhysicsTest, AHandlerThatDisablesAColliderDropsItsLaterContacts) {
    Line("first gate", 1);
    BoxCollider& second = Line("second gate", 2);
    auto& wall = Line("wall", 3).Object().Add<Listener>();
    Line("behind the wall", 4);
    Listener& runner = Runner();
    // The first gate's handler switches off the second gate and throws, and the sweep still goes
    // on to the wall. There the runner's own collider goes off, so nothing behind is met, though
    // the wall still hears of its contact.
    runner.react = [&](Collider& other) {
        second.SetEnabled(false);
        if (other.Object().name != "wall") throw std::runtime_error("a fault");
        runner.Object().Get<Collider>()->SetEnabled(false);
    };
    MoveTo(runner, {0, 0, 5});
    EXPECT_THAT(runner.met, ElementsAre("first gate", "wall"));
    EXPECT_THAT(wall.met, ElementsAre("runner"));
    EXPECT_THAT(TakeErrors(), ElementsAre("a fault"));
}

TEST_F(PhysicsTest, NeitherAPooledBodyNorABodilessTriggerSweeps) {
    auto& gate = Line("gate", 5).Object().Add<Listener>();
    BoxCollider& bodiless = Box("bodiless", {3, 0, 0}, Vec3(1), true);
    Listener& runner = Runner();
    // Switching off and on forgets the last pose, so the move from 0 to 10 is a jump over the gate
    // at 5.
    runner.Object().SetActive(false);
    runner.Object().SetActive(true);
    MoveTo(runner, {0, 0, 10});
    // Ends inside the gate, yet two triggers without a body do not notify each other.
    MoveTo(bodiless, {3, 0, 5});
    EXPECT_THAT(gate.met, IsEmpty());
}

TEST_F(PhysicsTest, RaysSeeCollidersAsTheyStandNow) {
    BoxCollider& far = Line("far", 20, false);
    BoxCollider& near = Line("near", 10);
    Box("around the origin", {});
    // The direction has length 3, but the distance is in world units: 10 less half the thickness,
    // 0.025.
    const auto hit = Physics::Raycast({{1, 0, 0}, {0, 0, 3}});
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 9.975f, 1e-4f);
    EXPECT_EQ(hit->normal, Vec3(0, 0, -1));
    EXPECT_EQ(Hit({}), "near");
    EXPECT_EQ(Hit({}, 9), "");

    near.Object().SetLayer(6);
    EXPECT_EQ(Hit({}, Infinity, MaskOf(0)), "far");
    far.Object().SetPosition({0, 0, 5});
    EXPECT_EQ(Hit({}), "far");
    far.center.x = 10;
    near.SetEnabled(false);
    EXPECT_EQ(Hit({}), "");
}

TEST_F(PhysicsTest, CollidersFollowScaledMirroredAndCollapsedParents) {
    SceneObject& parent = NewObject("parent", {0, 0, 10});
    Box("box", {1, 0, 0}).Object().SetParent(parent, Keep::Local);
    // The centre goes to x = -3 and the width becomes 3, so the box spans -4.5 to -1.5.
    parent.SetLocalScale({-3, 1, 1});
    EXPECT_EQ(Hit({-4.4f, 0, 0}), "box");
    EXPECT_EQ(Hit({-1.4f, 0, 0}), "");
    parent.SetLocalScale(0);
    Listener& runner = Runner();
    EXPECT_EQ(Hit({0, 0, 1}), "");
    MoveTo(runner, {0, 0, 10});
    EXPECT_THAT(runner.met, IsEmpty());
}

TEST_F(PhysicsTest, AFastBallComesToRestOnAThinFloor) {
    Floor();
    RigidBody& ball = LooseBall({0, 3, 200});
    // With the mass of 1 and the step of 0.02 s that the explosion's numbers imply, the ball moves
    // 1.8 per step, more than ball and floor are thick together (1.2).
    ball.AddForce({0, -90, 0}, ForceMode::Impulse);
    ball.bounciness = 0;
    Wait(3);
    EXPECT_NEAR(ball.Object().Position().y, 0.5f, 0.05f);

    ball.AddForce({0, 300, 0});
    Wait(0.3f);
    EXPECT_GT(ball.Object().Position().y, 1.5f);
    ball.SetKinematic(true);
    ball.AddForce({0, 300, 0});
    const Vec3 held = ball.Object().Position();
    Wait(0.3f);
    EXPECT_EQ(ball.Object().Position(), held);
    EXPECT_EQ(ball.Velocity(), Vec3(0));
}

TEST_F(PhysicsTest, AnExplosionFadesWithDistance) {
    RigidBody& near = LooseBall({1, 0, 0});
    RigidBody& far = LooseBall({-3, 0, 0});
    RigidBody& outside = LooseBall({0, 0, 5});
    // The force is 200 * (1 - 1/4) = 150 for the near ball and 50 for the far one, which a step of
    // 0.02 s turns into 3 and 1. No step is taken, so Velocity must show this at once.
    for (RigidBody* body : {&near, &far, &outside}) body->AddExplosionForce(200, {}, 4);
    EXPECT_NEAR(near.Velocity().x, 3, 1e-4f);
    EXPECT_NEAR(far.Velocity().x, -1, 1e-4f);
    EXPECT_EQ(outside.Velocity(), Vec3(0));
}

TEST_F(PhysicsTest, ALoosePieceGoesWithItsParentAndShrinksAway) {
    Floor();
    SceneObject& parent = NewObject("parent");
    SceneObject& piece = LooseBall({0, 1, 0}).Object();
    piece.SetParent(parent);
    Wait(5);
    parent.SetPosition({0, 0, 100});
    piece.SetLocalScale(0.5f);
    Wait(2);
    EXPECT_NEAR(piece.Position().z, 100, 0.05f);
    EXPECT_NEAR(piece.Position().y, 0.25f, 0.05f);

    const Vec3 local = piece.LocalPosition();
    // A world position cannot be turned into a local one through a scale of zero, so the local one
    // has to stay.
    parent.SetLocalScale(0);
    Wait(1);
    EXPECT_EQ(piece.LocalPosition(), local);
}

TEST_F(PhysicsTest, AnInterpolatedBodyIsShownBetweenItsSteps) {
    RigidBody& ball = LooseBall({});
    ball.useGravity = false;
    ball.interpolation = RigidbodyInterpolation::Interpolate;
    ball.SetVelocity({0, 0, 50});
    // Two steps of 0.02 s fit, with 0.005 left over. They end at 1 and 2, and a quarter of the way
    // between is 1.25.
    host.SetFrameSeconds(0.045);
    Step();
    {
        const Physics::InterpolatedPoses asDrawn;
        EXPECT_NEAR(ball.Object().Position().z, 1.25f, 1e-3f);
    }
    EXPECT_NEAR(ball.Object().Position().z, 2, 1e-3f);
}

}  // namespace
