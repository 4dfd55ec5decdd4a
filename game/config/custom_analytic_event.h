// The game's own analytics names and the ad-view milestones reported as user properties.
#pragma once

#include <array>
#include <cstdint>

// Collects event names as string constants beside two ascending lists of view counts.
struct CUSTOM_ANALYTIC_EVENT {
  static constexpr const char* GENERAL_ACCEPT_GDPR = "general_accept_gdpr";
  static constexpr const char* GAMEPLAY_TIP = "gameplay_tip";
  static constexpr const char* GAMEPLAY_NEXT = "gameplay_next";
  static constexpr const char* SHOW_OFFER = "unit_offer_show";
  static constexpr const char* BUY_OFFER = "unit_offer_buy";
  static constexpr const char* REJECT_OFFER = "unit_offer_reject";
  static constexpr const char* CAMPAIN_COMPLETE_LEVEL = "campaign_complete_level_";  // + level number

  // The two lists hold equal values but are independent. The array size is fixed at 8: dropping a
  // value without lowering it would pad the end with zeros.
  static constexpr std::array<int32_t, 8> PropertyViewAdInterList = {0, 1, 5, 10, 15, 30, 50, 100};
  static constexpr std::array<int32_t, 8> PropertyViewAdRewardList = {0, 1, 5, 10, 15, 30, 50, 100};
};
