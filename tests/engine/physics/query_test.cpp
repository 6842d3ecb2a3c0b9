/*
 * Checks what rays, circles and overlaps find, and how polygons are cut into convex pieces. Most
 * tests spawn colliders and ask at once, without a Step, so the queries themselves have to take in
 * objects that were just created, moved or resized. Names turns found colliders into object names,
 * so that a list and its order can be compared.
 */
#include "engine/physics/convex_pieces.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "support/physics_test.hpp"

namespace engine {
namespace {

using test::IsNear;
using testing::ElementsAre;

struct Queries : test::PhysicsTest {
    static std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
        std::vector<std::string> names;
        for (const Collider* collider : colliders) names.push_back(collider->Object().Name());
        return names;
    }
};

TEST_F(Queries, RaysReportTheColliderThatTheyStartOnFirst) {
    Spawn(R"(children: [{name: Far, at: [9, 0], BoxCollider: {}},
                        {name: Veil, at: [6, 0], layer: Weapon, BoxCollider: {isTrigger: true}},
                        {name: Near, at: [3, 0], CapsuleCollider: {}}])");
    // The direction is 5 long, yet the distance comes out in units: 2.5 to the near side of the
    // capsule.
    const auto first = RayCast({}, {5, 0}, 30);
    ASSERT_TRUE(first);
    EXPECT_NEAR(first->distance, 2.5, 0.011);
    EXPECT_THAT(first->normal, IsNear(Vec2(-1, 0), 1e-4F));
    EXPECT_FALSE(RayCast({}, {1, 0}, 2.4F));

    // Starts on the surface that the first ray hit. There is room for two hits, so the third
    // collider along the way shows up only when a filter removes one before it.
    const auto cast = [&](Vec2 direction, QueryFilter filter) {
        std::array<CastHit, 2> hits;
        std::vector<Collider*> found;
        const int count = RayCast(first->point, direction, 30, filter, hits);
        for (const CastHit& hit : std::span(hits).first(count)) found.push_back(hit.collider);
        return Names(found);
    };
    EXPECT_THAT(cast({-1, 1}, {}), ElementsAre("Near"));
    EXPECT_THAT(cast({1, 0}, {}), ElementsAre("Near", "Veil"));
    EXPECT_THAT(cast({1, 0}, {LayerMask::All(), Triggers::Skip}), ElementsAre("Near", "Far"));
    EXPECT_THAT(cast({1, 0}, LayerMask::Of({"Weapon"})), ElementsAre("Veil"));
}

TEST_F(Queries, CirclesMeetWhatARayPassesAndSeeWhatHasJustMoved) {
    SceneObject& post = Spawn("{name: Post, at: [5, 0.8], RigidBody: {}, CircleCollider: {}}");
    EXPECT_FALSE(RayCast({}, {1, 0}, 9));
    const auto hit = CircleCast({}, 0.5F, {1, 0}, 9);
    ASSERT_TRUE(hit);
    // The radii add up to 1 and the post is 0.8 off the line, so the centres touch when 0.6 apart
    // along it: 5 - 0.6 = 4.4. The contact point is midway between them.
    EXPECT_NEAR(hit->distance, 4.4, 1e-3);
    EXPECT_THAT(hit->point, IsNear(Vec2(4.7F, 0.4F), 1e-3F));

    Spawn("{name: Cone, at: [0, 2], CapsuleCollider: {}}");
    post.SetPosition({0.5F, 0});
    // The circle already overlaps the post, so the distance is 0 even when cast away from it.
    EXPECT_EQ(CircleCast({}, 0.5F, {-1, 0}, 9).value().distance, 0);
    EXPECT_THAT(Names(OverlapCircle({}, 2)), ElementsAre("Post", "Cone"));
}

TEST_F(Queries, CollidersFollowScaleMirroringAndTheirPlaceOnTheBody) {
    SceneObject& root = Spawn("{RigidBody: {}, children: [{name: Arm, at: [2, 0], BoxCollider: {offset: [1, 0]}}]}");
    EXPECT_THAT(Names(OverlapCircle({3, 0}, 0.1F)), ElementsAre("Arm"));
    root.SetLocalScale({-2, 1});
    Named("Arm").SetLocalPosition({2, 3});
    const Rect bounds = Named("Arm").Get<Collider>().Bounds();
    // The box's centre is at 2 + 1 = 3 within the root, which its scale of -2 takes to -6. The
    // width doubles to 2, so it spans -7 to -5.
    EXPECT_THAT(bounds.min, IsNear(Vec2(-7, 2.5F), 1e-4F));
    EXPECT_THAT(bounds.max, IsNear(Vec2(-5, 3.5F), 1e-4F));
    EXPECT_NEAR(RayCast({0, 3}, {-1, 0}, 9).value().distance, 5, 1e-4);
}

TEST_F(Queries, ABoxFollowsTheDrawnSizeOfItsSprite) {
    runtime->Assets().Provide("Pillar.svg",
                              R"(<svg width="100" height="200" viewBox="0 0 100 200" data-pivot="50 200"/>)");
    SceneObject& pillar = Spawn("{SpriteRenderer: {sprite: Pillar}, BoxCollider: {followsSprite: true}}");
    // The drawing is 200 pixels high at 100 to the unit and stands on its pivot, so its top is at
    // 2.
    EXPECT_NEAR(RayCast({0, 9}, {0, -1}, 9).value().point.y, 2, 1e-4);
    pillar.Get<SpriteRenderer>().SetSize({1, 5});
    EXPECT_NEAR(RayCast({0, 9}, {0, -1}, 9).value().point.y, 5, 1e-4);
}

TEST(ConvexPieces, CoverThePathExactly) {
    Outline ring;
    Outline pie{{0, 0}};
    // The ring ends where it began, which doubles a point, and the pie runs clockwise. The comb
    // has a needless point on a straight side.
    for (float angle = 0; angle <= 360; angle += 10) ring.push_back(Direction(angle) * 3.0F);
    for (float angle = 300; angle >= 0; angle -= 15) pie.push_back(Direction(angle) * 3.0F);
    const Outline comb{{0, 0}, {2, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1},
                       {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};

    for (const Outline& path : {ring, pie, comb}) {
        float area = 0;
        for (const Outline& piece : ConvexPieces(path, 8)) {
            EXPECT_LE(piece.size(), 8U);
            for (std::size_t i = 0; i < piece.size(); ++i) {
                const Outline corner{piece[i], piece[(i + 1) % piece.size()], piece[(i + 2) % piece.size()]};
                // Three neighbouring corners with a positive area turn left, so the piece is
                // strictly convex and counterclockwise, without points in a line.
                EXPECT_GT(SignedArea(corner), 0);
            }
            area += SignedArea(piece);
        }
        // Equal areas rule out gaps and overlaps between pieces that stay within the path; the
        // comb comes to 5 + 3 * 2 = 11.
        EXPECT_NEAR(area, std::abs(SignedArea(path)), 1e-3);
    }
}

}  // namespace
}  // namespace engine
