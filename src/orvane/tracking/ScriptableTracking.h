#pragma once
// Tracking assets: editor-made assets that each name one analytics or
// attribution event, fired by interface elements. Their delivery is empty.

#include <string>
#include <string_view>

#include "engine/scene/Asset.h"
#include "orvane/tracking/AppTracking.h"

namespace Orvane::Tracking {

class ScriptableTracking : public engine::Asset, public ITracking {
 protected:
  ScriptableTracking() = default;
  // A note for authors.
  std::string developerDescription;
  ENGINE_CLASS(ScriptableTracking, engine::Asset, (), (developerDescription), ())
};

class ScriptableTrackingAdjustNoParam final : public ScriptableTracking {
 public:
  void Track() override {}
  std::string eventToken;
  ENGINE_CLASS(ScriptableTrackingAdjustNoParam, ScriptableTracking, (eventToken), (), ())
};

class ScriptableTrackingFirebaseNoParam final : public ScriptableTracking {
 public:
  void Track() override {}
  std::string eventName;
  ENGINE_CLASS(ScriptableTrackingFirebaseNoParam, ScriptableTracking, (eventName), (), ())
};

// A Firebase event with N parameters, whose values pair with the names by position.
template <int N>
class FirebaseParamTracking : public ScriptableTracking {
 public:
  // Only the overload with values completes.
  void Track() override { throw engine::NotSupportedError("The method or operation is not implemented."); }
  template <class... Values>
    requires(sizeof...(Values) == N && (std::is_convertible_v<Values, std::string_view> && ...))
  void Track(const Values&...) {}

  std::string eventName;

 protected:
  FirebaseParamTracking() = default;
  ENGINE_CLASS(FirebaseParamTracking, ScriptableTracking, (eventName), (), ())
};

class ScriptableTrackingFirebaseOneParam final : public FirebaseParamTracking<1> {
 public:
  std::string paramName;
  ENGINE_CLASS(ScriptableTrackingFirebaseOneParam, FirebaseParamTracking<1>, (paramName), (), ())
};
class ScriptableTrackingFirebaseTwoParam final : public FirebaseParamTracking<2> {
 public:
  std::string paramName1, paramName2;
  ENGINE_CLASS(ScriptableTrackingFirebaseTwoParam, FirebaseParamTracking<2>, (paramName1, paramName2), (), ())
};
class ScriptableTrackingFirebaseThreeParam final : public FirebaseParamTracking<3> {
 public:
  std::string paramName1, paramName2, paramName3;
  ENGINE_CLASS(ScriptableTrackingFirebaseThreeParam, FirebaseParamTracking<3>, (paramName1, paramName2, paramName3), (),
               ())
};
class ScritpableTrackingFirebaseFourParam final : public FirebaseParamTracking<4> {
 public:
  std::string paramName1, paramName2, paramName3, paramName4;
  ENGINE_CLASS(ScritpableTrackingFirebaseFourParam, FirebaseParamTracking<4>,
               (paramName1, paramName2, paramName3, paramName4), (), ())
};
class ScriptableTrackingFirebaseFiveParam final : public FirebaseParamTracking<5> {
 public:
  std::string paramName1, paramName2, paramName3, paramName4, paramName5;
  ENGINE_CLASS(ScriptableTrackingFirebaseFiveParam, FirebaseParamTracking<5>,
               (paramName1, paramName2, paramName3, paramName4, paramName5), (), ())
};
class ScriptableTrackingFirebaseSixParam final : public FirebaseParamTracking<6> {
 public:
  std::string paramName1, paramName2, paramName3, paramName4, paramName5, paramName6;
  ENGINE_CLASS(ScriptableTrackingFirebaseSixParam, FirebaseParamTracking<6>,
               (paramName1, paramName2, paramName3, paramName4, paramName5, paramName6), (), ())
};

// Pairs an analytics and an attribution event without parameters.
class ScriptableTrackingNoParam final : public engine::Asset {
 public:
  // Tracks each of the two that is set.
  void Track();

  std::string developerDescription;
  engine::Ref<ScriptableTrackingFirebaseNoParam> scriptableTrackingFirebaseNoParamEvent;
  engine::Ref<ScriptableTrackingAdjustNoParam> scriptableTrackingAdjustNoParamEvent;

  ENGINE_CLASS(ScriptableTrackingNoParam, engine::Asset,
               (developerDescription, scriptableTrackingFirebaseNoParamEvent, scriptableTrackingAdjustNoParamEvent), (),
               ())
};

// Registers the tracking assets with the engine's types and the create-asset menu, and the settings asset.
void RegisterTypes();

}  // namespace Orvane::Tracking
