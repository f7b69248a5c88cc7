#pragma once
// Private to the physics folder: turns the contact manifolds of each step into
// began, stayed and ended pairs of colliders, in an order that does not depend
// on Bullet's internal tables.

#include <array>
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Collision.h"

class btDispatcher;
class btPersistentManifold;

namespace engine {

class PhysicsScene;

enum class ContactPhase : int { Began, Stayed, Ended };

// Two colliders in contact during a step; `a` sorts before `b`.
struct ContactPair {
  static constexpr int kMaxPoints = 4;
  ObjectId a, b;
  bool trigger = false;
  int count = 0;
  std::array<ContactPoint, kMaxPoints> points{};  // normals point from b towards a
  Vec3 impulse{0};                                // on a, summed over the points
};

struct ContactEvent {
  ContactPhase phase;
  ContactPair pair;
};

class ContactTracker {
 public:
  // Reads the manifolds that Bullet left after a step.
  void Collect(btDispatcher& dispatcher, const PhysicsScene& scene);
  // What began, stayed and ended in the last step, ordered by the pair's colliders.
  const std::vector<ContactEvent>& Events() const { return events_; }
  // Drops the pairs of a collider that left the simulation; no ended call follows for them.
  void Forget(ObjectId collider);

 private:
  void Gather(const btPersistentManifold& manifold);
  void MergeSorted();
  void Compare();

  std::vector<ContactPair> gathered_;  // one entry per manifold and collider pair, unsorted
  std::vector<ContactPair> current_;
  std::vector<ContactPair> previous_;
  std::vector<ContactEvent> events_;
};

}  // namespace engine
