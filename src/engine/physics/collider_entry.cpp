/*
 * Finds the pairs of colliders that begin to touch in a step. NoteStep has to run on the entries
 * first, since it settles the shapes, the travel and the changed flags that FindNewContacts reads.
 * Both entries of a pair remember each other in their touching lists, so a lasting contact is
 * reported once.
 */
#include "engine/physics/collider_entry.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"

ColliderEntry::ColliderEntry(Collider& owner) : collider(owner) {}

ColliderEntry::~ColliderEntry() {
    // The lists hold bare pointers, so an entry that goes must strike itself from its neighbours'
    // lists.
    for (ColliderEntry* other : touching) std::erase(other->touching, this);
}

void ColliderEntry::Refresh() {
    const std::uint32_t version = collider.Object().PlacementVersion();
    const Vec3 extents = collider.Extents();
    if (version == _placementVersion && collider.center == _localCenter && extents == _localExtents) return;
    _placementVersion = version;
    _localCenter = collider.center;
    _localExtents = extents;

    const WorldShape placed = collider.Shape();
    // Adds up over all refreshes between two steps, and only NoteStep clears it.
    _reshaped |= placed != shape;
    shape = placed;
    bounds = shape.GetBounds();
}

void ColliderEntry::NoteStep() {
    Refresh();
    const bool hasBody = body != nullptr;
    const bool wasChanged = changed;
    changed = _reshaped || hasBody != _hadBody || isTrigger != collider.isTrigger || layer != collider.Object().Layer();
    // An entry that has just come to rest goes on once more, so that its travel drops to zero and
    // its swept box shrinks back.
    if (!changed && !wasChanged && steppedCenter) return;
    _reshaped = false;
    _hadBody = hasBody;
    isTrigger = collider.isTrigger;
    layer = collider.Object().Layer();

    const bool swept = isTrigger && hasBody && steppedCenter;
    travel = swept ? shape.center - *steppedCenter : Vec3(0);
    // A half size of 1 whose centre went from 2 to 5 has bounds of 4 to 6 and a travel of 3, so
    // the swept box runs from 1 to 6.
    sweptBounds = Union(bounds, {bounds.min - travel, bounds.max - travel});
    steppedCenter = shape.center;
}

namespace {

/// An entry's swept bounds, kept in a row with those of the others so that the search runs through them quickly.
struct Candidate {
    Bounds bounds;
    ColliderEntry* entry;
};

bool CanReport(const ColliderEntry& a, const ColliderEntry& b, const LayerMatrix& layers) {
    return (a.isTrigger || b.isTrigger) && (a.body || b.body) && layers.Meet(a.layer, b.layer) &&
           &a.collider.Object() != &b.collider.Object();
}

void FindEntered(ColliderEntry& entry, const std::vector<Candidate>& candidates, const LayerMatrix& layers,
                 std::vector<Contact>& contacts) {
    for (const auto& [bounds, other] : candidates) {
        if (!Overlap(entry.sweptBounds, bounds) || !CanReport(entry, *other, layers)) continue;
        if (std::ranges::count(entry.touching, other) > 0) continue;
        // Taking the other's travel away lets it count as standing still: 3 against 1 in the same
        // direction leaves 2 to sweep.
        if (const auto along = FirstTouch(entry.shape, entry.travel - other->travel, other->shape)) {
            entry.touching.push_back(other);
            other->touching.push_back(&entry);
            contacts.push_back({*along, glm::distance(entry.bounds.Center(), other->bounds.Center()), entry, other});
        }
    }
}

void ForgetLeft(ColliderEntry& entry, const LayerMatrix& layers) {
    std::erase_if(entry.touching, [&](ColliderEntry* other) {
        // Tests the shapes where they stand now, without travel. A trigger that flew right through
        // is thus entered and forgotten within one step.
        if (CanReport(entry, *other, layers) && FirstTouch(entry.shape, {}, other->shape)) return false;
        std::erase(other->touching, &entry);
        return true;
    });
}

}  // namespace

std::vector<Contact> FindNewContacts(const std::vector<std::unique_ptr<ColliderEntry>>& entries,
                                     const LayerMatrix& layers) {
    std::vector<ColliderEntry*> changed;
    std::vector<Candidate> triggers, solids;
    triggers.reserve(entries.size());
    solids.reserve(entries.size());
    for (const auto& entry : entries) {
        (entry->isTrigger ? triggers : solids).push_back({entry->sweptBounds, entry.get()});
        if (entry->changed) changed.push_back(entry.get());
    }

    std::vector<Contact> contacts;
    // A pair in which neither side has changed can neither begin nor end a contact, so it is not
    // searched. Two solids do not report each other, so a solid is held against the triggers
    // alone.
    for (ColliderEntry* entry : changed) {
        FindEntered(*entry, triggers, layers, contacts);
        if (entry->isTrigger) FindEntered(*entry, solids, layers, contacts);
    }
    // Waits until all searches are done. If two changed entries had passed through each other,
    // forgetting the pair after the first one's search would let the second report it again.
    for (ColliderEntry* entry : changed) ForgetLeft(*entry, layers);
    std::ranges::stable_sort(contacts, {},
                             [](const Contact& contact) { return std::pair(contact.along, contact.distance); });
    return contacts;
}
