/*
 * Turns the JSON text of an ad unit set into an AdKey. Depth, syntax and the outer type are
 * checked before a member is read, and a failure is thrown, so the caller never gets a half-filled
 * set.
 */
#include "services/remote_config/ad_key.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "platform/engine/json_text.h"

AdKey AdKey::FromJson(const std::string& text) {
  if (!engine::JsonDepthWithin(text)) throw std::invalid_argument("ad unit set is nested too deeply");
  auto j = nlohmann::json::parse(text);
  if (!j.is_object()) throw std::invalid_argument("ad unit set is not a JSON object: " + text);
  AdKey k;
  auto read = [&j](const char* name, std::string& field) {
    // A missing or null member leaves the field empty, while a number such as 123 makes get throw
    // instead of becoming text.
    if (auto it = j.find(name); it != j.end() && !it->is_null()) field = it->get<std::string>();
  };
  read("banner_id", k.banner_id);
  read("interstitial_id", k.interstitial_id);
  read("interstitial_id2", k.interstitial_id2);
  read("interstitial_id3", k.interstitial_id3);
  read("rewarded_id", k.rewarded_id);
  read("rewarded_id2", k.rewarded_id2);
  read("rewarded_id3", k.rewarded_id3);
  read("app_open_id", k.app_open_id);
  read("app_open_id2", k.app_open_id2);
  read("app_open_id3", k.app_open_id3);
  read("native_id", k.native_id);
  read("native_id2", k.native_id2);
  read("native_id3", k.native_id3);
  return k;
}
