/*
 * Reduces Bullet's manifolds to one entry per pair of colliders and reports how the set of pairs
 * changed since the step before. Collect runs the stages in a fixed order: Gather, sort,
 * MergeSorted, Compare, then a swap that makes this step's pairs the next step's previous ones.
 * Merging looks only at the neighbouring entry and comparing walks two lists side by side, so both
 * need the sorted order.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsScene.h"

namespace engine {
namespace {

// Points a little apart still count as touching, so a resting contact does not flicker.
constexpr float kContactSlop = 0.01f;

bool Before(ObjectId x, ObjectId y) { return x.index != y.index ? x.index < y.index : x.generation < y.generation; }

bool PairBefore(const ContactPair& x, const ContactPair& y) {
  if (x.a != y.a) return Before(x.a, y.a);
  return Before(x.b, y.b);
}

bool SamePair(const ContactPair& x, const ContactPair& y) { return x.a == y.a && x.b == y.b; }

void AddPoint(ContactPair& pair, const ContactPoint& point, float impulse) {
  // The impulse counts even when the point list is full, so the sum stays whole while further
  // points are dropped.
  pair.impulse += point.normal * impulse;
  if (pair.count < ContactPair::kMaxPoints) pair.points[static_cast<size_t>(pair.count++)] = point;
}

}  // namespace

void ContactTracker::Collect(btDispatcher& dispatcher, const PhysicsScene& scene) {
  gathered_.clear();
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    if (manifold.getNumContacts() > 0 && scene.PairWanted(*manifold.getBody0(), *manifold.getBody1())) Gather(manifold);
  }
  std::sort(gathered_.begin(), gathered_.end(), PairBefore);
  MergeSorted();
  Compare();
  // The old list left in current_ is cleared by the next MergeSorted.
  std::swap(previous_, current_);
}

void ContactTracker::Gather(const btPersistentManifold& manifold) {
  const CollisionOwner& owner0 = CollisionOwner::Of(*manifold.getBody0());
  const CollisionOwner& owner1 = CollisionOwner::Of(*manifold.getBody1());
  for (int i = 0; i < manifold.getNumContacts(); ++i) {
    const btManifoldPoint& cp = manifold.getContactPoint(i);
    Collider* first = owner0.ColliderAt(cp.m_index0);
    Collider* second = owner1.ColliderAt(cp.m_index1);
    if (!first || !second) continue;
    bool trigger = first->IsTrigger() || second->IsTrigger();
    // A trigger needs real touch, other pairs a gap of at most the slop: at a distance of 0.005
    // two solid colliders are in contact, but a trigger is not.
    if (cp.getDistance() > (trigger ? 0.0f : kContactSlop)) continue;
    // Bullet's normal points from body 1 to body 0; a pair keeps it from b towards a.
    bool swapped = Before(second->Id(), first->Id());
    Vec3 normal = ToVec3(cp.m_normalWorldOnB) * (swapped ? -1.0f : 1.0f);
    ContactPoint point{ToVec3((cp.getPositionWorldOnA() + cp.getPositionWorldOnB()) * 0.5f), normal, cp.getDistance()};
    // Only the last entry is tried. When the points of one manifold alternate between collider
    // pairs, a pair gets several entries, which MergeSorted joins.
    ContactPair* pair = gathered_.empty() ? nullptr : &gathered_.back();
    ObjectId a = swapped ? second->Id() : first->Id();
    ObjectId b = swapped ? first->Id() : second->Id();
    if (!pair || pair->a != a || pair->b != b) {
      pair = &gathered_.emplace_back();
      pair->a = a;
      pair->b = b;
      pair->trigger = trigger;
    }
    AddPoint(*pair, point, cp.getAppliedImpulse());
  }
}

void ContactTracker::MergeSorted() {
  current_.clear();
  for (const ContactPair& pair : gathered_) {
    if (current_.empty() || !SamePair(current_.back(), pair)) {
      current_.push_back(pair);
      continue;
    }
    ContactPair& merged = current_.back();
    // The points go in with no impulse, because pair.impulse already holds their sum and is added
    // once below.
    for (int i = 0; i < pair.count; ++i) AddPoint(merged, pair.points[static_cast<size_t>(i)], 0);
    merged.impulse += pair.impulse;
  }
}

void ContactTracker::Compare() {
  events_.clear();
  size_t i = 0, j = 0;
  while (i < previous_.size() || j < current_.size()) {
    // The smaller pair goes first. With previous pairs P1, P3 and current pairs P2, P3 the events
    // are P1 ended, P2 began, P3 stayed.
    if (j == current_.size() || (i < previous_.size() && PairBefore(previous_[i], current_[j]))) {
      ContactPair ended = previous_[i++];
      ended.count = 0;
      ended.impulse = Vec3(0);
      events_.push_back({ContactPhase::Ended, ended});
    } else if (i == previous_.size() || PairBefore(current_[j], previous_[i])) {
      events_.push_back({ContactPhase::Began, current_[j++]});
    } else {
      events_.push_back({ContactPhase::Stayed, current_[j++]});
      ++i;
    }
  }
}

void ContactTracker::Forget(ObjectId collider) {
  auto involves = [collider](const ContactPair& pair) { return pair.a == collider || pair.b == collider; };
  // Between steps the last step's pairs are in previous_, and erasing keeps their order for
  // Compare. If the collider touches the same one again later, that contact begins anew.
  std::erase_if(previous_, involves);
}

}  // namespace engine
