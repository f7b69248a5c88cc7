#pragma once
// A camera whose view must keep its sides on every screen: on one narrower than 2:1
// it widens its field of view so that it sees as far to each side as on 2:1 (the
// counter's view, whose right edge holds the till's screen with the total on it).

#include "engine/render/Camera.h"

namespace content {

class KeepsWideView : public engine::Component {
 public:
  float wideFieldOfView = 60;  // the vertical field of view on a 2:1 screen

 protected:
  void Frame() override;

  ENGINE_CLASS(KeepsWideView, engine::Component, (wideFieldOfView), (), ())
};

}  // namespace content
