#pragma once
// Components around the pools: one fills pools from an authored list when it is
// created; two return their own object to its pool after a time, one of them once
// its particles have played.

#include <vector>

#include "engine/render/ParticleSystem.h"
#include "engine/scene/Node.h"
#include "orvane/core/DelayHandle.h"

namespace Orvane {

class PoolInstaller final : public engine::Component {
 public:
  struct PoolContainer {
    engine::Ref<engine::Node> prefab;
    bool persistent = false;
    int size = 0;
    void Populate() const;
    BOOST_DESCRIBE_STRUCT(PoolContainer, (), (prefab, persistent, size))
  };
  std::vector<PoolContainer> pools;

 protected:
  void Created() override;

  ENGINE_CLASS(PoolInstaller, engine::Component, (pools), (), ())
};

class ReturnPoolByTime final : public engine::Component {
 public:
  // Seconds of game time from enabling to the return.
  float time = 0;

 protected:
  void Enabled() override;
  void Destroyed() override;

 private:
  DelayHandlePtr delayHandle_;

  ENGINE_CLASS(ReturnPoolByTime, engine::Component, (time), (), ())
};

// Plays the object's particles when enabled and returns the object once they
// have lived their life (the engine's particle systems have no other duration).
class ParticleReturnPool final : public engine::Component {
 protected:
  void Enabled() override;
  void Destroyed() override;

 private:
  engine::Ref<engine::ParticleSystem> particle_;
  DelayHandlePtr handle_;

  ENGINE_CLASS_NOFIELDS(ParticleReturnPool, engine::Component)
};

}  // namespace Orvane
