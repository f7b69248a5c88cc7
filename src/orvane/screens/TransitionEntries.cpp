/*
 * Picks the transition for a screen change from ordered lists of entries. Direction selects the
 * list, the partner's id is tested against each entry in turn, and the first entry that applies
 * supplies the animation. List order is therefore priority, and an entry with an empty pattern
 * hides those after it once it yields an animation.
 */
#include "orvane/screens/TransitionEntries.h"

#include <re2/re2.h>

namespace Orvane::UI {

TransitionPtr EntryAnimation(AnimationAssetType type, UITransitionComponent* component,
                             const UITransitionAnimationSO* asset) {
  switch (type) {
    case AnimationAssetType::Component:
      return component ? Borrow(*component) : nullptr;
    case AnimationAssetType::Asset:
      if (!asset) throw engine::ArgumentError("The Object you want to instantiate is null.");
      return CopyOf(*asset);
  }
  throw engine::ArgumentOutOfRangeError("type");
}

bool TransitionEntry::IsValid(std::string_view partnerId) const {
  // This runs before the pattern is looked at, so an asset entry without its asset throws even for
  // a partner it would not match.
  if (!GetAnimation()) return false;
  if (partnerIdRegex.empty()) return true;
  if (partnerId.empty()) return false;
  if (!_partnerIdRegexCache) {
    auto compiled = std::make_shared<const re2::RE2>(partnerIdRegex, re2::RE2::Quiet);
    if (!compiled->ok())
      throw engine::ArgumentError("The partner pattern \"" + partnerIdRegex +
                                  "\" does not compile: " + compiled->error());
    // Kept only once it has compiled. The cache is not renewed, so the pattern must be final
    // before the first check.
    _partnerIdRegexCache = std::move(compiled);
  }
  // A match anywhere is enough: "Page" accepts "HomePage2", while "^Page$" accepts just "Page".
  return re2::RE2::PartialMatch(partnerId, *_partnerIdRegexCache);
}

TransitionPtr TransitionEntry::GetAnimation() const {
  return EntryAnimation(type, uiTransitionComponent.TryGet(), uiTransitionAnimationSo.TryGet());
}

TransitionPtr FirstValid(const std::vector<TransitionEntry>& entries, std::string_view partnerId) {
  for (const TransitionEntry& entry : entries)
    if (entry.IsValid(partnerId)) return entry.GetAnimation();
  return nullptr;
}

const std::vector<TransitionEntry>& PageTransitionContainer::GetAnimations(bool push, bool enter) const {
  if (push) return enter ? pushEnterAnimations : pushExitAnimations;
  return enter ? popEnterAnimations : popExitAnimations;
}

}  // namespace Orvane::UI
