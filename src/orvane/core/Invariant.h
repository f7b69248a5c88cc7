#pragma once
// Keys the framework shares with the games built on it.

namespace Orvane::Invariant {

inline constexpr const char* USER_AGREE_PRIVACY_KEY = "user_agree_privacy";
// The data-file key of the time of the first start.
inline constexpr const char* FIRST_OPEN_TIMESTAMP_KEY = "first_open_timestamp";
inline constexpr const char* SETTING_VIBRATE_STATE = "setting_vibrate_state";

}  // namespace Orvane::Invariant
