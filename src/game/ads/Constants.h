#pragma once
// The ad placements, the counter keys and the reachability test that the ad code shares.

#include "engine/device/Device.h"

namespace game {

struct Constants {
  // Rewarded placements.
  static constexpr const char* RW_FreeCash = "RW_FreeCash";
  static constexpr const char* RW_FreeEnergy = "RW_FreeEnergy";
  static constexpr const char* RW_Voucher = "RW_Voucher";
  static constexpr const char* RW_FreeTax = "RW_FreeTax";
  static constexpr const char* RW_ChangeStoreName = "RW_ChangeStoreName";
  static constexpr const char* RW_ClaimX2OnlineGift = "RW_ClaimX2OnlineGift";
  static constexpr const char* RW_RewardedItemBox = "RW_RewardedItemBox";
  // Interstitial placements.
  static constexpr const char* FA_CompleteCheckout = "FA_CompleteCheckout";
  static constexpr const char* FA_LeaveCheckout = "FA_LeaveCheckout";
  static constexpr const char* FA_LeavePC = "FA_LeavePC";
  static constexpr const char* FA_CloseDecor = "FA_CloseDecor";
  static constexpr const char* FA_CloseSetting = "FA_CloseSetting";
  static constexpr const char* FA_OpenCloseStore = "FA_OpenCloseStore";
  // Rewarded videos that granted a reward, over the installation.
  static constexpr const char* CPA_COUNT_REWARDADS = "reward_ads_";
  // All ad revenue of the installation, in US dollars.
  static constexpr const char* Total_Revenue = "Total_Revenue";
  static constexpr const char* NO_INTERNET = "No internet connection!";

  // Whether the device reports any way to the network.
  static bool CheckInternet() {
    return engine::device::Get().InternetReachability() != engine::NetworkReachability::NotReachable;
  }
};

}  // namespace game
