#pragma once
// The standard easing curves over progress 0 to 1, numbered as tween data stores them.

namespace engine {

enum class Ease : int {
  Custom = -1,
  Default = 0,
  Linear = 1,
  InSine = 2,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

// The eased progress; Default is out-quad and Custom is linear.
float EaseValue(Ease ease, float t);

}  // namespace engine
