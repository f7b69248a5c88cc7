/*
 * Binds the list of clips to a rig, then steps one clip's clock each frame, samples its pose,
 * writes it to the nodes and fires the events passed. Both playing and advancing first compare the
 * clips with those last bound, because the rig's indices hold for that list alone.
 */
#include "engine/animation/Animation.h"

#include <fmt/format.h>

namespace engine {

void Animation::EnsureBound() {
  bool same = bound_ && boundClips_.size() == clips.size();
  // Compares ids in order, so reordering the list also rebinds, which stops what plays.
  for (size_t i = 0; same && i < clips.size(); ++i) same = boundClips_[i] == clips[i].Id();
  if (same) return;
  bound_ = true;
  boundClips_.clear();
  rigClips_.clear();
  rig_.Begin(GetNode(), true);
  for (const Ref<AnimationClip>& clip : clips) {
    boundClips_.push_back(clip.Id());
    // A null clip adds -1, keeping this list parallel to `clips`.
    rigClips_.push_back(rig_.AddClip(clip));
  }
  rig_.End();
  pose_ = rig_.Rest();
  clip_ = -1;
  playing_ = false;
}

void Animation::Play(std::string_view clipName) {
  EnsureBound();
  int index = -1;
  for (size_t i = 0; i < clips.size() && index < 0; ++i)
    if (const AnimationClip* clip = clips[i].TryGet(); clip && clip->Name() == clipName) index = static_cast<int>(i);
  if (index < 0)
    throw ArgumentError(fmt::format(R"(the animation of "{}" has no clip "{}")", GetNode().Name(), clipName));
  if (playing_ && index == clip_) return;
  clip_ = index;
  playing_ = true;
  const Ref<AnimationClip>& clip = clips[static_cast<size_t>(index)];
  playback_.Start(clip, clip->loop, reverse ? 1.0f : 0.0f);
}

void Animation::Advance(float seconds) {
  if (!playing_) return;
  EnsureBound();
  if (!playing_) return;  // the clips changed: what played is gone
  int rigClip = rigClips_[static_cast<size_t>(clip_)];
  playback_.Advance(static_cast<double>(seconds * speed) * (reverse ? -1 : 1));
  rig_.Sample(rigClip, playback_.SampleTime(), pose_);
  rig_.Write(pose_, rigClip);
  // Two reversals cancel: with `reverse` set and speed -1 the clock runs forwards, so the far end
  // is the one to test.
  if (playback_.Ended(reverse != (speed < 0))) playing_ = false;
  // On a copy: an event may Play another clip.
  ClipPlayback passed = playback_;
  passed.FireEvents(GetNode());
}

}  // namespace engine
