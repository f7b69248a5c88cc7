#pragma once
// A body that the physics world moves: dynamic under gravity, forces and
// contacts, or kinematic and moved by code. Its colliders are those on its node
// and below (down to the next rigidbody).

#include <memory>
#include <optional>

#include "engine/physics/RaycastHit.h"
#include "engine/scene/Component.h"

namespace engine {

struct BodyState;

// How AddForce and AddTorque read their vector.
enum class ForceMode {
  Force,           // newtons over the next step
  Acceleration,    // metres per second squared over the next step, whatever the mass
  Impulse,         // newton seconds, at once
  VelocityChange,  // metres per second, at once, whatever the mass
};

// Axes a body may not move along or turn about (bits, combined with |).
enum RigidbodyConstraints : int {
  kFreezeNone = 0,
  kFreezePositionX = 1 << 1,
  kFreezePositionY = 1 << 2,
  kFreezePositionZ = 1 << 3,
  kFreezeRotationX = 1 << 4,
  kFreezeRotationY = 1 << 5,
  kFreezeRotationZ = 1 << 6,
  kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
  kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
  kFreezeAll = kFreezePosition | kFreezeRotation,
};

class Rigidbody final : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  float Mass() const { return mass_; }
  void SetMass(float mass) { SetTuning(mass_, mass); }
  // Linear damping per second: each step scales the velocity by 1 / (1 + drag * step).
  float Drag() const { return drag_; }
  void SetDrag(float drag) { SetTuning(drag_, drag); }
  float AngularDrag() const { return angularDrag_; }
  void SetAngularDrag(float drag) { SetTuning(angularDrag_, drag); }
  bool UseGravity() const { return useGravity_; }
  void SetUseGravity(bool use) { SetTuning(useGravity_, use); }
  // A kinematic body ignores forces and contacts; code moves it, and it pushes dynamic bodies.
  bool IsKinematic() const { return isKinematic_; }
  void SetKinematic(bool kinematic);
  int Constraints() const { return constraints_; }
  void SetConstraints(int constraints) { SetTuning(constraints_, constraints); }

  Vec3 Velocity() const;
  void SetVelocity(Vec3 velocity);
  // Radians per second about each world axis.
  Vec3 AngularVelocity() const;
  void SetAngularVelocity(Vec3 velocity);
  // Where the body is; setting it teleports the body and its node at once.
  Vec3 Position() const;
  void SetPosition(Vec3 position);
  Quat Rotation() const;
  void SetRotation(const Quat& rotation);
  // Moves the body there during the next physics step (sweeping what it pushes, when kinematic).
  void MovePosition(Vec3 position);
  void MoveRotation(const Quat& rotation);

  void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
  void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);

  void Sleep();
  void WakeUp();
  bool IsSleeping() const;

  // The nearest thing the body's colliders would hit if it moved along `direction`.
  std::optional<RaycastHit> SweepTest(Vec3 direction, float maxDistance = kInfinity,
                                      QueryTriggers triggers = QueryTriggers::UseGlobal);

 protected:
  void Enabled() override;
  void Disabled() override;

 private:
  friend class PhysicsScene;
  friend class PhysicsWorld;
  template <class T>
  void SetTuning(T& field, T value) {
    field = value;
    ApplyMassAndFlags();
  }
  void ApplyMassAndFlags();
  std::unique_ptr<BodyState> state_;
  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  bool isKinematic_ = false;
  int constraints_ = kFreezeNone;

  ENGINE_CLASS(Rigidbody, Component, (), (), (mass_, drag_, angularDrag_, useGravity_, isKinematic_, constraints_))
};

}  // namespace engine
