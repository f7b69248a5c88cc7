#pragma once
// The transition entries a screen lists for each situation: an animation, and a
// pattern that the partner screen's id must match for the entry to apply.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "orvane/screens/Transitions.h"

namespace re2 {
class RE2;
}

namespace Orvane::UI {

enum class AnimationAssetType : int32_t { Component = 0, Asset = 1 };

// The animation of an entry: the component, or a fresh copy of the asset. An
// asset entry without an asset fails with ArgumentError, another type with
// ArgumentOutOfRangeError.
TransitionPtr EntryAnimation(AnimationAssetType type, UITransitionComponent* component,
                             const UITransitionAnimationSO* asset);

struct TransitionEntry {
  std::string partnerIdRegex;
  AnimationAssetType type = AnimationAssetType::Component;
  engine::Ref<UITransitionComponent> uiTransitionComponent;
  engine::Ref<UITransitionAnimationSO> uiTransitionAnimationSo;
  // Compiled on first use and kept; copies of the entry share it.
  mutable std::shared_ptr<const re2::RE2> _partnerIdRegexCache;

  // Whether it yields an animation and its pattern is empty, or matches somewhere
  // in a partner id that is not empty. A pattern that does not compile fails
  // with ArgumentError naming it.
  bool IsValid(std::string_view partnerId) const;
  TransitionPtr GetAnimation() const;
};
BOOST_DESCRIBE_STRUCT(TransitionEntry, (), (partnerIdRegex, type, uiTransitionComponent, uiTransitionAnimationSo))

// The animation of the first valid entry for the partner, or none.
TransitionPtr FirstValid(const std::vector<TransitionEntry>& entries, std::string_view partnerId);

struct PageTransitionContainer {
  using TransitionAnimation = TransitionEntry;
  std::vector<TransitionEntry> pushEnterAnimations;
  std::vector<TransitionEntry> pushExitAnimations;
  std::vector<TransitionEntry> popEnterAnimations;
  std::vector<TransitionEntry> popExitAnimations;

  const std::vector<TransitionEntry>& GetAnimations(bool push, bool enter) const;
  TransitionPtr GetAnimation(bool push, bool enter, std::string_view partnerId) const {
    return FirstValid(GetAnimations(push, enter), partnerId);
  }
};
BOOST_DESCRIBE_STRUCT(PageTransitionContainer, (),
                      (pushEnterAnimations, pushExitAnimations, popEnterAnimations, popExitAnimations))

// The entries of popups and sheets, which have no push or pop of their own.
struct EnterExitTransitionContainer {
  using TransitionAnimation = TransitionEntry;
  std::vector<TransitionEntry> enterAnimations;
  std::vector<TransitionEntry> exitAnimations;

  TransitionPtr GetAnimation(bool enter, std::string_view partnerId) const {
    return FirstValid(enter ? enterAnimations : exitAnimations, partnerId);
  }
};
BOOST_DESCRIBE_STRUCT(EnterExitTransitionContainer, (), (enterAnimations, exitAnimations))
using PopupTransitionContainer = EnterExitTransitionContainer;
using SheetTransitionContainer = EnterExitTransitionContainer;

// A backdrop's own two animations, which know no partner.
struct PopupBackdropTransitionContainer {
  struct TransitionAnimation {
    AnimationAssetType type = AnimationAssetType::Component;
    engine::Ref<UITransitionComponent> transitionAnimationComponent;
    engine::Ref<UITransitionAnimationSO> transitionAnimationSo;
    TransitionPtr GetAnimation() const {
      return EntryAnimation(type, transitionAnimationComponent.TryGet(), transitionAnimationSo.TryGet());
    }
  };
  TransitionAnimation enterAnimation;
  TransitionAnimation exitAnimation;

  TransitionPtr GetAnimation(bool enter) const { return (enter ? enterAnimation : exitAnimation).GetAnimation(); }
};
BOOST_DESCRIBE_STRUCT(PopupBackdropTransitionContainer::TransitionAnimation, (),
                      (type, transitionAnimationComponent, transitionAnimationSo))
BOOST_DESCRIBE_STRUCT(PopupBackdropTransitionContainer, (), (enterAnimation, exitAnimation))

}  // namespace Orvane::UI
