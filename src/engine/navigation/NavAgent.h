#pragma once
// A walker of the navigation crowd: it finds its way to a destination, keeps
// clear of other agents while it is far from it, stops there and faces where
// it goes. The node follows the agent each frame; changed settings apply from the next.

#include "engine/core/Reflection.h"
#include "engine/scene/Component.h"

namespace engine {

class NavScene;

class NavAgent final : public Component {
 public:
  // Sets where to walk; false when no point of the mesh lies near the target.
  bool SetDestination(Vec3 target);
  Vec3 Destination() const { return destination_; }
  // Forgets the destination; the agent stops.
  void ResetPath();
  // Moves the agent to the mesh point nearest `position` at once; false when there is none near.
  bool Warp(Vec3 position);

  // Along the path; 0 without a destination, infinity while the path is being found.
  float RemainingDistance() const;
  bool HasPath() const;
  bool PathPending() const;
  bool IsOnNavMesh() const;
  // A stopped agent keeps its path and stands until it is resumed.
  bool IsStopped() const { return stopped_; }
  void SetStopped(bool stopped);
  Vec3 Velocity() const;

  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  // Degrees per second the agent turns to face where it goes.
  float AngularSpeed() const { return angularSpeed_; }
  void SetAngularSpeed(float speed) { angularSpeed_ = speed; }
  float Acceleration() const { return acceleration_; }
  void SetAcceleration(float acceleration) { acceleration_ = acceleration; }
  // The agent stops this near its destination.
  float StoppingDistance() const { return stoppingDistance_; }
  void SetStoppingDistance(float distance) { stoppingDistance_ = distance; }
  float Radius() const { return radius_; }
  void SetRadius(float radius) { radius_ = radius; }
  float Height() const { return height_; }
  void SetHeight(float height) { height_ = height; }
  bool UpdateRotation() const { return updateRotation_; }
  void SetUpdateRotation(bool update) { updateRotation_ = update; }

 protected:
  void Enabled() override;
  void Disabled() override;

 private:
  friend class NavScene;
  NavScene& Scene() const;

  int index_ = -1;  // in the crowd
  bool hasDestination_ = false;
  bool arrived_ = false;
  bool stopped_ = false;
  Vec3 destination_{0};
  float speed_ = 3.5f;
  float angularSpeed_ = 120;
  float acceleration_ = 8;
  float stoppingDistance_ = 0;
  float radius_ = 0.2f;
  float height_ = 1.8f;
  bool updateRotation_ = true;

  ENGINE_CLASS(NavAgent, Component, (), (),
               (speed_, angularSpeed_, acceleration_, stoppingDistance_, radius_, height_, updateRotation_))
};

}  // namespace engine
