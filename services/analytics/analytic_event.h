// The analytics event names the service layer sends (names ending in "_" take a number),
// and the result of a level as the "result" parameter carries it.
#pragma once

#include <string>

// Gathers the event names as compile-time C strings, so that senders share one spelling, and pairs
// them with the level result and its text conversion. Names ending in an underscore are prefixes
// that the sender completes with a number. The text of each constant is what identifies the event,
// so changing it starts a separate event in the reports, while renaming the constant alone does
// not.
struct ANALYTIC_EVENT {
  static constexpr const char* GENERAL_USER_ACTIVE = "general_user_active";
  static constexpr const char* LOADING_START = "loading_start";
  static constexpr const char* LOADING_END = "loading_end";
  static constexpr const char* TUTORIAL_BEGIN = "tutorial_begin";
  static constexpr const char* TUTORIAL_COMPLETE = "tutorial_complete";
  // Convert to std::string before appending: std::string(TUTORIAL_STEP_) + "3" gives
  // "tutorial_step_3", while TUTORIAL_STEP_ + 3 moves the pointer and yields "orial_step_".
  static constexpr const char* TUTORIAL_STEP_ = "tutorial_step_";
  static constexpr const char* LEVEL_START = "level_start";
  static constexpr const char* LEVEL_END = "level_end";
  static constexpr const char* SETTING_SOUND = "setting_sound";
  static constexpr const char* SETTING_MUSIC = "setting_music";
  static constexpr const char* SETTING_VIBRATE = "setting_vibrate";
  // The three rating events are sent without the "popup" of their constants, so look for "rate_"
  // in reports.
  static constexpr const char* POPUP_RATE_SHOW = "rate_show";
  static constexpr const char* POPUP_RATE_NOT_NOW = "rate_notnow";
  static constexpr const char* POPUP_RATE_SUBMIT = "rate_submit";
  static constexpr const char* AD_VIDEO_LOAD_SUCCESS = "ad_video_load_success";
  static constexpr const char* AD_VIDEO_LOAD_FAILED = "ad_video_load_failed";
  static constexpr const char* AD_VIDEO_SHOW = "ad_video_show";
  static constexpr const char* AD_VIDEO_REWARD = "ad_video_reward";
  static constexpr const char* AD_INTER_LOAD_SUCCESS = "ad_inter_load_success";
  static constexpr const char* AD_INTER_LOAD_FAILED = "ad_inter_load_failed";
  static constexpr const char* AD_INTER_SHOW = "ad_inter_show";
  // The sent name has no "app" in it, unlike the constant.
  static constexpr const char* AD_APP_OPEN_SHOW = "ad_open_show";
  static constexpr const char* AD_BANNER_SHOW = "ad_banner_show";
  static constexpr const char* AD_NATIVE_LOAD_SUCCESS = "ad_native_load_success";
  static constexpr const char* AD_NATIVE_LOAD_FAILED = "ad_native_load_failed";
  static constexpr const char* AD_NATIVE_SHOW = "ad_native_show";
  static constexpr const char* SPEND_VIRTUAL_CURRENCY = "spend_virtual_currency";
  static constexpr const char* EARN_VIRTUAL_CURRENCY = "earn_virtual_currency";
  // Here "levelup" is one word in the sent name, though the constant splits it.
  static constexpr const char* CAMPAIGN_LEVEL_UP_ = "campaign_levelup_";
  static constexpr const char* CAMPAIGN_FIRST_OPEN = "campaign_first_open";
  static constexpr const char* CAMPAIGN_DAY_ = "campaign_day_";
  static constexpr const char* CAMPAIGN_SESSION_ = "campaign_session_";
  static constexpr const char* CAMPAIGN_MATCH_START_ = "campaign_match_start_";
  static constexpr const char* CAMPAIGN_AD_TOTAL_VIEW_ = "campaign_ad_total_view_";
  static constexpr const char* CAMPAIGN_AD_INTER_VIEW_ = "campaign_ad_inter_view_";
  static constexpr const char* CAMPAIGN_AD_VIDEO_VIEW_ = "campaign_ad_video_view_";
  static constexpr const char* CROSS_FRAME_SHOW = "cross_frame_show";
  static constexpr const char* CROSS_LIST_SHOW = "cross_list_show";
  static constexpr const char* CROSS_FRAME_CLICK = "cross_frame_click";
  static constexpr const char* CROSS_LIST_CLICK = "cross_list_click";
  static constexpr const char* UNLOCK_ACHIEVEMENT = "unlock_achievement";
};

// A new enumerator also needs a case in LevelEndResultTypeName; without it, a fourth value of 3
// would be reported as "3" and not by name.
enum class LevelEndResultType { LOSE = 0, WIN = 1, DRAW = 2 };

// "LOSE", "WIN" or "DRAW"; a value outside the enumeration as its number.
std::string LevelEndResultTypeName(LevelEndResultType result);
