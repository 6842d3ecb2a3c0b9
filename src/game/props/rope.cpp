/*
 * Builds a rope from segment templates laid along a line of nodes, and joins them with hinges when
 * physics is wanted. Layout comes first and yields the links, whose half lengths then place the
 * hinges and the pins at the ends. The hinges at the two ends are remembered apart from those
 * between segments, since losing the body on one of them makes the whole rope fade and then
 * destroy its segments.
 */
#include "game/props/rope.hpp"

#include "engine/core/random.hpp"
#include "engine/physics/collider.hpp"

namespace game {
namespace {

constexpr float FADE_TIME = 0.15F;
constexpr float SHORTEST_SEGMENT = 0.1F;
// A fixed seed, so a rope with the same nodes and templates gets the same random pieces each time.
constexpr std::uint64_t SHUFFLE_SEED = 1;

}  // namespace

void Rope::Describe(Schema<Rope>& schema) {
    schema.Field("SegmentsPrefabs", &Rope::SegmentsPrefabs)
        .Field("SegmentsMode", &Rope::SegmentsMode)
        .Field("OverflowMode", &Rope::OverflowMode)
        .Field("useBendLimit", &Rope::useBendLimit)
        .Field("bendLimit", &Rope::bendLimit)
        .Field("HangFirstSegment", &Rope::HangFirstSegment)
        .Field("FirstSegmentConnectionAnchor", &Rope::FirstSegmentConnectionAnchor)
        .Field("LastSegmentConnectionAnchor", &Rope::LastSegmentConnectionAnchor)
        .Field("HangLastSegment", &Rope::HangLastSegment)
        .Field("BreakableJoints", &Rope::BreakableJoints)
        .Field("BreakForce", &Rope::BreakForce)
        .Field("overlapFactor", &Rope::overlapFactor)
        .Field("nodes", &Rope::nodes)
        .Field("WithPhysics", &Rope::WithPhysics)
        .Field("firstBody", &Rope::firstBody)
        .Field("lastBody", &Rope::lastBody)
        .Operation("FadeOutRope", &Rope::FadeOutRope)
        .Operation("DestroyRope", &Rope::DestroyRope)
        .Require([](const Rope& rope) { return !rope.SegmentsPrefabs.empty(); }, "a rope needs a segment template")
        .Require([](const Rope& rope) { return rope.bendLimit >= 0 && rope.overlapFactor > -1; },
                 "a number is out of range");
}

void Rope::OnCreated() {
    const std::vector<Link> links = LayOutSegments();
    // Fewer than two nodes, or nodes that all lie too close together, give no links, and front and
    // back need at least one.
    if (links.empty()) return;

    // A segment's origin is its middle and its x axis runs along the rope, so its ends lie at
    // minus and plus halfLength.
    const Vec2 firstAnchor = Vec2(-links.front().halfLength, 0) + FirstSegmentConnectionAnchor;
    const Vec2 lastAnchor = Vec2(links.back().halfLength, 0) + LastSegmentConnectionAnchor;
    if (HangFirstSegment) ShowPin(links.front(), "FirstPin", firstAnchor);
    if (HangLastSegment) ShowPin(links.back(), "LastPin", lastAnchor);
    if (!WithPhysics) return;

    // With neither a pin nor a body, this end hangs free.
    if (HangFirstSegment || firstBody)
        objectAnchors.emplace_back(AddHinge(links.front(), firstAnchor, firstBody.Get()));
    Join(links);
    if (HangLastSegment || lastBody) objectAnchors.emplace_back(AddHinge(links.back(), lastAnchor, lastBody.Get()));
}

std::vector<Rope::Link> Rope::LayOutSegments() {
    const float drawnLength = SegmentsPrefabs.front().Prototype().Get<SpriteRenderer>().Size().x;
    // A negative factor makes pieces overlap and a positive one leaves gaps. The lower bound keeps
    // the division below from giving a huge count as the factor nears -1.
    const float pitch = std::max(drawnLength * (1 + overlapFactor), SHORTEST_SEGMENT);
    Random shuffle(SHUFFLE_SEED);

    std::vector<Link> links;
    for (std::size_t node = 1; node < nodes.size(); ++node) {
        const Vec2 from(nodes[node - 1]);
        const Vec2 to(nodes[node]);
        if (Distance(from, to) < SHORTEST_SEGMENT) continue;

        const float fitting = Distance(from, to) / pitch;
        // A stretch of 1 with a pitch of 0.4 fits 2.5 pieces: Extend makes 2 of 0.5 each, the
        // other mode 3 of a third each. At least one is made, even on a stretch shorter than the
        // pitch.
        const int count =
            std::max(static_cast<int>(OverflowMode == Overflow::Extend ? fitting : std::ceil(fitting)), 1);
        const Vec2 step = (to - from) / static_cast<float>(count);
        for (int i = 0; i < count; ++i) {
            // Counting by links carries the sequence of templates on across nodes instead of
            // starting it again at each.
            const Template<>& prefab = SegmentsMode == SegmentSelection::Random
                                           ? shuffle.Pick(SegmentsPrefabs)
                                           : SegmentsPrefabs[links.size() % SegmentsPrefabs.size()];
            const Vec2 start = from + step * static_cast<float>(i);
            links.push_back(PlaceSegment(prefab, start, start + step));
        }
    }
    return links;
}

Rope::Link Rope::PlaceSegment(const Template<>& prefab, Vec2 from, Vec2 to) {
    SceneObject& segment = prefab.Instantiate({.parent = &Object()});
    segment.SetLocalPosition((from + to) / 2.0F);
    segment.SetLocalAngle(AngleOf(to - from));
    ropeSegments.emplace_back(segment);

    auto& drawing = segment.Get<SpriteRenderer>();
    auto& collider = segment.Get<BoxCollider>();
    // Undoes the overlap to get the drawn length: a spacing of 0.5 with a factor of -0.2 needs
    // 0.625, so a drawing 0.5 long is stretched by 1.25. Each piece uses its own width, so
    // templates of different lengths fit too.
    const Vec2 stretch(Distance(from, to) / (1 + overlapFactor) / drawing.Size().x, 1);
    drawing.SetSize(drawing.Size() * stretch);
    collider.SetSize(collider.Size() * stretch);

    auto& body = segment.Get<RigidBody>();
    body.SetSimulated(WithPhysics);
    return {&body, Distance(from, to) / 2};
}

void Rope::Join(const std::vector<Link>& links) {
    const auto bend = static_cast<float>(bendLimit);
    for (std::size_t i = 1; i < links.size(); ++i) {
        // Hinged at its near end to the segment before it, so the order of the links must be their
        // order along the rope.
        HingeJoint& hinge = AddHinge(links[i], {-links[i].halfLength, 0}, links[i - 1].body);
        if (useBendLimit) hinge.SetLimits(-bend, bend);
    }
}

HingeJoint& Rope::AddHinge(const Link& link, Vec2 anchor, RigidBody* other) const {
    auto& hinge = link.body->Object().Add<HingeJoint>();
    hinge.SetAnchor(anchor);
    hinge.Connect(other);
    if (BreakableJoints) hinge.SetBreakForce(BreakForce);
    return hinge;
}

void Rope::ShowPin(const Link& link, std::string_view name, Vec2 anchor) {
    if (SceneObject* pin = link.body->Object().FindChild(name)) {
        pin->SetLocalPosition(anchor);
        pin->SetActive(true);
    }
}

void Rope::CheckForDestroyedAnchors() {
    // An anchor whose hinge is itself gone does not count as loose; the hinge must still exist and
    // have lost its body.
    const auto isLoose = [](const Ref<HingeJoint>& anchor) { return anchor && anchor->HasLostBody(); };
    if (std::ranges::none_of(objectAnchors, isLoose)) return;
    // Emptied so that later checks find nothing loose.
    objectAnchors.clear();
    FadeOutRope();
}

void Rope::FadeOutRope() {
    // A wired call and a lost anchor can both ask for this, and a second tween would start again
    // from full alpha.
    if (std::exchange(fadingOutRope, true)) return;
    Tween(1, 0, {.time = FADE_TIME}, &Rope::OnFadeOutRopeTween).OnComplete(&Rope::DestroyRope);
}

void Rope::OnFadeOutRopeTween(float alpha) {
    for (SpriteRenderer* renderer : Object().FindAllInChildren<SpriteRenderer>()) {
        SetAlphaToSpriteRenderer(*renderer, alpha);
    }
}

void Rope::DestroyRope() {
    for (const Ref<SceneObject>& segment : ropeSegments) {
        // Segments may have been destroyed one by one before. The rope's own object stays.
        if (segment) segment->Destroy();
    }
}

}  // namespace game
