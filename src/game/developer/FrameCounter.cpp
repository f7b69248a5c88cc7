/*
 * Counts frames and adds up their unscaled time until half a second has gathered, then writes the
 * average and starts again: 30 frames in 0.5 seconds show 60 FPS and 16.7 ms.
 */
#include "game/developer/FrameCounter.h"

#include <fmt/format.h>

#include "engine/scene/World.h"

namespace game {

void FrameCounter::Frame() {
  ++frames_;
  seconds_ += GetWorld().GetTime().unscaledDeltaTime;
  if (seconds_ < kRefreshSeconds) return;
  float perSecond = static_cast<float>(frames_) / seconds_;
  if (engine::Text* text = label.TryGet())
    text->SetText(fmt::format("{:.0f} FPS  {:.1f} ms", perSecond, 1000 / perSecond));
  frames_ = 0;
  seconds_ = 0;
}

}  // namespace game
