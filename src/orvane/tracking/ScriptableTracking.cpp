/*
 * Fires the paired analytics and attribution assets, and makes the tracking asset types known to
 * the engine and its create-asset menu.
 */
#include "orvane/tracking/ScriptableTracking.h"

#include "orvane/scriptable/AssetMenu.h"
#include "orvane/tracking/AdjustTracking.h"

namespace Orvane::Tracking {

void ScriptableTrackingNoParam::Track() {
  // The two references are tested separately, so an asset with just one of them set still tracks
  // that one, and an asset with neither does nothing.
  if (auto* firebase = scriptableTrackingFirebaseNoParamEvent.TryGet()) firebase->Track();
  if (auto* adjust = scriptableTrackingAdjustNoParamEvent.TryGet()) adjust->Track();
}

void RegisterTypes() {
  // The settings asset is registered as a type only and gets no menu entry here.
  engine::types::Register<AdjustConfig>();
  AssetMenu::Add<ScriptableTrackingAdjustNoParam>("Orvane/Tracking/Adjust No Param", "adjust_tracking_name");
  AssetMenu::Add<ScriptableTrackingFirebaseNoParam>("Orvane/Tracking/Firebase No Param", "firebase_tracking_name");
  // Each parameter count from one to six has its own class, since the count is a template
  // argument; a further count needs a class and a line here.
  AssetMenu::Add<ScriptableTrackingFirebaseOneParam>("Orvane/Tracking/Firebase One Param", "firebase_tracking_name");
  AssetMenu::Add<ScriptableTrackingFirebaseTwoParam>("Orvane/Tracking/Firebase Two Param", "firebase_tracking_name");
  AssetMenu::Add<ScriptableTrackingFirebaseThreeParam>("Orvane/Tracking/Firebase Three Param",
                                                       "firebase_tracking_name");
  AssetMenu::Add<ScritpableTrackingFirebaseFourParam>("Orvane/Tracking/Firebase Four Param", "firebase_tracking_name");
  AssetMenu::Add<ScriptableTrackingFirebaseFiveParam>("Orvane/Tracking/Firebase Five Param", "firebase_tracking_name");
  AssetMenu::Add<ScriptableTrackingFirebaseSixParam>("Orvane/Tracking/Firebase Six Param", "firebase_tracking_name");
  AssetMenu::Add<ScriptableTrackingNoParam>("Orvane/Tracking/No Param", "scriptable_tracking_noparam");
}

}  // namespace Orvane::Tracking
