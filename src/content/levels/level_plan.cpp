/*
 * Reads a level file into a plan and refuses one that breaks the track's rules. ReadLevelPlan
 * takes the finish first, because the pieces are checked against it, then reads the pieces in file
 * order. Each goes through the reader for its kind and is compared with those before it. Rules
 * about the whole level, such as the need for a hoop and a zone, wait until the last piece is in.
 */
#include "content/levels/level_plan.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "engine/core/data_node.h"

namespace {

using namespace TrackMeasures;

/// The start screen's squad stands before this.
constexpr float FirstZ = 12;
/// The squad runs this far while a full zone empties, even at ten frames a second.
constexpr int RoomAfterZone = 16;
/// A zone's ball stopper and gate, and the way that a ball needs to be parked ahead of the squad.
constexpr int RoomBeforeZone = 8;
/// Pieces nearer to each other than this share a row.
constexpr float RowDepth = 3;

// The limits apply only to a member that is there; the fallback is returned unchecked.
float Optional(const DataNode& piece, std::string_view member, float min, float max, float otherwise = 0) {
    return piece.Has(member) ? piece[member].Float(min, max) : otherwise;
}

int ReadBarrier(const DataNode& piece) {
    return piece.Has("barrier") ? piece["barrier"].Int(1, 99) : 0;
}

// Gives 0 for a piece that stands still. A given slide is at least 0.5, so a value above 0 is
// enough to tell that it slides.
float ReadSlide(const DataNode& piece, float x) {
    const float seconds = Optional(piece, "slide", 0.5f, 10);
    if (seconds > 0) piece["slide"].Require(x != 0, "needs a piece off the middle, since it slides to the other side");
    return seconds;
}

// Checks the piece's edges, not just its middle. The 0.001 lets a piece that touches the track's
// edge pass despite rounding.
float ReadX(const DataNode& piece, float width) {
    const float x = piece["x"].Float();
    piece["x"].Require(std::abs(x) + width / 2 <= HalfWidth + 0.001f, "must keep the whole piece on the track");
    return x;
}

HoopPlan ReadHoop(const DataNode& piece, float z, float finish) {
    piece.AllowOnly({"kind", "z", "x", "value", "barrier", "path", "startsAt"});
    HoopPlan hoop;
    hoop.position = {ReadX(piece, HoopWidth), 0, z};
    hoop.value = piece["value"].Float(0.5f, 9999);
    hoop.barrier = ReadBarrier(piece);
    if (piece.Has("startsAt")) piece["startsAt"].Require(piece.Has("path"), "needs a path");
    if (!piece.Has("path")) return hoop;

    // Here z is at least 12, so the upper limit z - 2 is at least 10 and the range is never empty.
    // A hoop at 12 allows 3 to 10, one at 50 allows 3 to 40. The default is held to z - 2 as well.
    hoop.startsAt = Optional(piece, "startsAt", 3, std::min(z - 2, 40.f), std::min(z - 2, hoop.startsAt));
    // The path keeps steps, while this sums them into positions for the checks. From z = 20, the
    // steps (1, 5) and (-2, 5) reach z = 25 and 30, with x moved by 1 and then back to 1 on the
    // other side of the start.
    Vec3 reached = hoop.position;
    for (const DataNode& item : piece["path"].Items(1)) {
        const Vec2 step = item.GetVec2();
        item.Require(step.y > 0, "must lead forward");
        reached += hoop.path.emplace_back(step.x, 0, step.y);
        item.Require(std::abs(reached.x) + HoopWidth / 2 <= HalfWidth + 0.001f, "must keep the hoop on the track");
        item.Require(reached.z < finish, "must end before the finish");
    }
    return hoop;
}

GatePlan ReadGate(const DataNode& piece, float z) {
    GatePlan gate;
    // The names' positions 0, 1, 2 become -1, 0, 1, so left and right gates stand half a gate from
    // the middle and just touch each other.
    gate.position = {static_cast<float>(piece["side"].OneOf({"left", "middle", "right"}) - 1) * GateWidth / 2, 0, z};
    const int type = piece["type"].OneOf({"speed", "distance", "double", "triple", "shooters"});
    // The first four names follow the order of ShootingGateTypes, so their positions can be cast.
    // "shooters" lies past Triple and has no such type; it returns here with a count of 2 or 3 and
    // takes no barrier or slide.
    if (type > static_cast<int>(ShootingGateTypes::Triple)) {
        piece.AllowOnly({"kind", "z", "side", "type", "value"});
        gate.value = static_cast<float>(piece["value"].Int(2, 3));
        return gate;
    }

    gate.type = static_cast<ShootingGateTypes>(type);
    if (gate.type == ShootingGateTypes::Speed || gate.type == ShootingGateTypes::Distance) {
        piece.AllowOnly({"kind", "z", "side", "type", "value", "barrier", "slide"});
        gate.value = piece["value"].Float(-999, 999);
    } else {
        piece.AllowOnly({"kind", "z", "side", "type", "barrier", "slide"});
    }
    gate.barrier = ReadBarrier(piece);
    gate.slide = ReadSlide(piece, gate.position.x);
    return gate;
}

// A golden ball takes no value, barrier or count and keeps the plan's defaults for them.
BallPlan ReadBall(const DataNode& piece, float z) {
    BallPlan ball;
    ball.golden = piece.Has("golden") && piece["golden"].Bool();
    if (ball.golden) {
        piece.AllowOnly({"kind", "z", "x", "golden", "slide"});
    } else {
        piece.AllowOnly({"kind", "z", "x", "golden", "slide", "value", "barrier", "count"});
        ball.value = piece["value"].Float(-999, 999);
        ball.barrier = ReadBarrier(piece);
        if (piece.Has("count")) ball.count = piece["count"].Int(1, 4);
    }
    // Must follow the reading of the count, since the width that has to fit on the track is count
    // times BallSpacing.
    ball.position = {ReadX(piece, static_cast<float>(ball.count) * BallSpacing), 0, z};
    ball.slide = ReadSlide(piece, ball.position.x);
    return ball;
}

PiecePlan ReadPiece(const DataNode& piece, float finish) {
    const float z = piece["z"].Float(FirstZ);
    piece["z"].Require(z <= finish - RowDepth, "must lie before the finish");
    // The case numbers are positions in this list, so a new kind has to be added to both. The
    // default case is the zone, which has no fields beyond its kind and z.
    switch (piece["kind"].OneOf({"hoop", "gate", "ball", "zone"})) {
        case 0: return ReadHoop(piece, z, finish);
        case 1: return ReadGate(piece, z);
        case 2: return ReadBall(piece, z);
        default: piece.AllowOnly({"kind", "z"}); return ZonePlan{{0, 0, z}};
    }
}

/// The stretch across the track that a piece stands in or slides through.
struct Footprint {
    float x, width, z;

    // A sliding piece sweeps from x to -x, so it is centered on 0 and widened by twice its
    // distance from the middle. At x = 1.5 and 1 wide it covers -2 to 2, a width of 4.
    Footprint(Vec3 position, float pieceWidth, bool slides)
        : x(slides ? 0 : position.x), width(pieceWidth + (slides ? 2 * std::abs(position.x) : 0)), z(position.z) {}
    explicit Footprint(const HoopPlan& hoop) : Footprint(hoop.position, HoopWidth, false) {}
    explicit Footprint(const GatePlan& gate) : Footprint(gate.position, GateWidth, gate.slide > 0) {}
    explicit Footprint(const BallPlan& ball)
        : Footprint(ball.position, static_cast<float>(ball.count) * BallSpacing, ball.slide > 0) {}
    explicit Footprint(const ZonePlan& zone) : Footprint(zone.position, 2 * HalfWidth, false) {}

    // Pieces that only touch don't overlap: the 0.001 absorbs rounding, so left and right gates
    // fit in one row. If one of them slides, its stretch covers both places and the other is
    // refused. At a distance of exactly RowDepth, pieces no longer share a row.
    [[nodiscard]] bool Overlaps(const Footprint& other) const {
        return std::abs(z - other.z) < RowDepth && std::abs(x - other.x) < (width + other.width) / 2 - 0.001f;
    }
};

Footprint FootprintOf(const PiecePlan& piece) {
    return std::visit([](const auto& plan) { return Footprint(plan); }, piece);
}

/// What the piece at `index` must keep to, given those before it.
void CheckAgainstEarlier(const DataNode& zField, const std::vector<PiecePlan>& pieces, std::size_t index) {
    const Footprint place = FootprintOf(pieces[index]);
    // Looks at all earlier pieces, not just the last, because several may lie within the depth of
    // a row or the room around a zone.
    for (std::size_t i = 0; i < index; ++i) {
        const Footprint earlier = FootprintOf(pieces[i]);
        const float gap = place.z - earlier.z;
        // Keeps the pieces sorted by z, with equal values allowed, so the gaps below are never
        // negative.
        zField.Require(gap >= 0, "must not fall from piece to piece");
        zField.Require(!place.Overlaps(earlier), "must not put the piece into another");
        // Between two zones both this rule and the next apply, and the longer room of 16 decides.
        if (std::holds_alternative<ZonePlan>(pieces[i])) {
            zField.Require(gap >= RoomAfterZone,
                           "must leave " + std::to_string(RoomAfterZone) + " after a zone for its slots to empty");
        }
        if (std::holds_alternative<ZonePlan>(pieces[index])) {
            zField.Require(gap >= RoomBeforeZone, "must leave " + std::to_string(RoomBeforeZone) + " before a zone");
        }
        if (std::holds_alternative<GatePlan>(pieces[i]) && std::holds_alternative<GatePlan>(pieces[index])) {
            // Gates side by side must line up exactly: gaps of 0 or 3 pass, a gap of 1 fails even
            // where the gates don't overlap.
            zField.Require(gap == 0 || gap >= RowDepth, "must be the same for the gates of one row");
        }
    }
}

}  // namespace

LevelPlan ReadLevelPlan(const DataNode& file) {
    file.AllowOnly({"about", "scenery", "finish", "pieces"});
    LevelPlan level;
    level.finish = file["finish"].Float(40, 400);
    if (file.Has("scenery")) level.scenery = static_cast<Scenery>(file["scenery"].OneOf({"city", "islands", "arena"}));

    const std::vector<DataNode> items = file["pieces"].Items();
    std::optional<float> lastZone;
    // Holds the z field of the latest ball that no zone has followed yet, so that the error points
    // at that ball.
    std::optional<DataNode> ballWithoutZone;
    bool hasHoop = false;
    for (const DataNode& item : items) {
        // The reference into the vector is good only until the next piece is added, which is why
        // the zone's z is copied out below.
        const PiecePlan& piece = level.pieces.emplace_back(ReadPiece(item, level.finish));
        CheckAgainstEarlier(item["z"], level.pieces, level.pieces.size() - 1);
        hasHoop = hasHoop || std::holds_alternative<HoopPlan>(piece);
        if (std::holds_alternative<BallPlan>(piece)) ballWithoutZone = item["z"];
        if (const auto* zone = std::get_if<ZonePlan>(&piece)) {
            lastZone = zone->position.z;
            // A zone settles the balls before it; a later ball sets this again.
            ballWithoutZone.reset();
        }
    }

    file["pieces"].Require(hasHoop, "must hold a hoop");
    // Has to come before the finish check, which reads lastZone. An empty list of pieces already
    // fails at the hoop.
    if (!lastZone) file["pieces"].Fail("must hold a zone");
    if (ballWithoutZone) ballWithoutZone->Fail("must not put a ball after the last zone");
    file["finish"].Require(level.finish - *lastZone >= RoomAfterZone,
                           "must leave " + std::to_string(RoomAfterZone) + " after a zone for its slots to empty");
    return level;
}
