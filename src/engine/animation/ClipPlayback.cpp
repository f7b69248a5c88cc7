#include "engine/animation/ClipPlayback.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/World.h"

namespace engine {
namespace {

// A frame that spans more passes of a very short clip fires the events of its last passes only.
constexpr double kMaxPassesPerAdvance = 64;

void CallEvent(Node& receiver, const AnimationClip& clip, const std::string& function) {
  bool called = false;
  // By index: an event may add components to the node, which a range's iterators would not survive.
  for (size_t i = 0; i < receiver.Components().size(); ++i) {  // NOLINT(modernize-loop-convert)
    Component& c = *receiver.Components()[i];
    if (auto* method = c.GetType().FindMethod<>(function)) {
      World::Guard(c, "animation event", [&] { (*method)(c); });
      called = true;
    }
  }
  if (!called)
    log::Errorf(R"(clip "{}" calls {}, which no component of "{}" has)", clip.Name(), function, receiver.Name());
}

// The events passed on the way through one pass from `from` to `to`, in the order
// passed: the start of the way counts, its end only when `closed` (a clip's last moment).
void FireSpan(const AnimationClip& clip, double from, double to, bool closed, Node& receiver) {
  const auto& events = clip.events;
  bool backwards = to < from;
  for (size_t n = 0; n < events.size(); ++n) {
    const AnimationEvent& e = events[backwards ? events.size() - 1 - n : n];
    double t = e.time;
    bool passed =
        backwards ? t <= from && (t > to || (closed && t == to)) : t >= from && (t < to || (closed && t == to));
    if (passed) CallEvent(receiver, clip, e.function);
  }
}

}  // namespace

void ClipPlayback::Start(const Ref<AnimationClip>& clip, bool loop, float normalizedTime) {
  clip_ = clip;
  length_ = clip ? clip->Length() : 0.0f;
  loop_ = loop && length_ > 0;
  time_ = previous_ = static_cast<double>(normalizedTime) * length_;
}

float ClipPlayback::SampleTime() const {
  if (loop_) return static_cast<float>(time_ - std::floor(time_ / length_) * length_);
  return static_cast<float>(std::clamp(time_, 0.0, static_cast<double>(length_)));
}

float ClipPlayback::Normalized(double seconds) const {
  return length_ > 0 ? static_cast<float>(seconds / length_) : 1.0f;
}

bool ClipPlayback::Ended(bool backwards) const {
  if (loop_) return false;
  return backwards ? time_ <= 0 : time_ >= length_;
}

void ClipPlayback::FireEvents(Node& receiver) const {
  const AnimationClip* clip = clip_.TryGet();
  if (!clip || clip->events.empty() || time_ == previous_) return;
  if (loop_) return FireLoops(*clip, receiver);
  double length = length_;
  double from = std::clamp(previous_, 0.0, length), to = std::clamp(time_, 0.0, length);
  if (from != to) FireSpan(*clip, from, to, to == (to > from ? length : 0.0), receiver);
}

void ClipPlayback::FireLoops(const AnimationClip& clip, Node& receiver) const {
  double length = length_;
  double step = time_ > previous_ ? 1 : -1;
  double first = std::floor(previous_ / length), last = std::floor(time_ / length);
  if (std::abs(last - first) > kMaxPassesPerAdvance) first = last - step * kMaxPassesPerAdvance;
  for (double pass = first;; pass += step) {
    double base = pass * length;
    double from = std::clamp(previous_ - base, 0.0, length), to = std::clamp(time_ - base, 0.0, length);
    if (from != to) FireSpan(clip, from, to, false, receiver);
    if (pass == last) break;
  }
}

}  // namespace engine
