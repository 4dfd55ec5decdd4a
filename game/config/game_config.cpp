/*
 * Builds the game's settings in layers: values from the constructor, then the GameConfig asset,
 * then remote values. LoadAsset reads the asset and repairs periods that are not positive,
 * RemoteDefaults turns the result into text for the remote service, and ApplyRemoteValues parses
 * the text that comes back. A remote number, boolean or list that does not parse leaves the field
 * at its previous value, with a warning.
 */
#include "game/config/game_config.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "game/config/custom_remote_config_key.h"
#include "platform/engine/debug.h"
#include "platform/engine/engine.h"
#include "platform/engine/json_member.h"
#include "platform/engine/json_text.h"
#include "platform/engine/number_text.h"
#include "platform/engine/resources.h"

using engine::Debug;
using Json = nlohmann::ordered_json;
using Key = CUSTOM_REMOTE_CONFIG_KEY;

namespace {

// Wraps the config so that constructing the subsystem loads the asset.
struct GameConfigAsset {
  GameConfig config = GameConfig::LoadAsset("GameConfig");
};

// The asset's members, through the one settings-member reader.
void ReadInt(const Json& j, const char* name, int32_t& field) { engine::ReadMember(j, name, field, "GameConfig"); }
void ReadBool(const Json& j, const char* name, bool& field) { engine::ReadMember(j, name, field, "GameConfig"); }
void ReadText(const Json& j, const char* name, std::string& field) { engine::ReadMember(j, name, field, "GameConfig"); }

// The list is accepted whole or not at all: [1, 2, "x"] and [1, 2.5] give no value, and neither
// does a number too large for 32 bits such as 3000000000. An empty array is valid and gives an
// empty list, which differs from no value.
std::optional<std::vector<int32_t>> ParseIntList(const std::string& text) {
  auto j = engine::ParseJson<Json>(text);
  if (j.is_discarded() || !j.is_array()) return std::nullopt;
  std::vector<int32_t> list;
  for (auto& item : j) {
    auto v = item.is_number_integer() ? engine::JsonIntegerAs<int32_t>(item) : std::nullopt;
    if (!v) return std::nullopt;
    list.push_back(*v);
  }
  return list;
}

std::string Trimmed(const std::string& s) {
  // For "  a b " the first kept index is 2 and the last is 4, so three characters, "a b", remain.
  // Text of nothing but blanks has no first index and gives an empty string.
  size_t b = s.find_first_not_of(" \t\r\n"), e = s.find_last_not_of(" \t\r\n");
  return b == std::string::npos ? "" : s.substr(b, e - b + 1);
}

std::optional<int32_t> ParseInt(const std::string& text) { return engine::ParseIntegerAs<int32_t>(text); }

// Accepts true and false in any letter case with blanks around them, so " TRUE " is true. Other
// spellings, such as "1" or "yes", give no value rather than false.
std::optional<bool> ParseBool(const std::string& text) {
  std::string t = Trimmed(text);
  // The parameter is an unsigned char because std::tolower is undefined for negative values other
  // than EOF, which a plain char can hold.
  std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return std::tolower(c); });
  if (t == "true") return true;
  if (t == "false") return false;
  return std::nullopt;
}

// ParseBool lowers the case, so this capitalised text reads back to the same value.
std::string BoolText(bool b) { return b ? "True" : "False"; }

}  // namespace

// Returns a reference to the shared object, so changes made through it are seen by later callers.
GameConfig& GameConfig::Instance() { return engine::Engine::Get().Subsystem<GameConfigAsset>().config; }

// A missing asset, or one whose root is not an object, is not fatal: the caller gets a config with
// its constructor values and a warning is logged.
GameConfig GameConfig::LoadAsset(const std::string& path) {
  GameConfig c;
  auto j = engine::Resources::LoadOrderedJson(path);
  if (!j) {
    Debug::LogWarning("GameConfig: asset \"" + path + "\" not found or unreadable; using the creation values");
    return c;
  }
  if (!j->is_object()) {
    Debug::LogWarning("GameConfig: asset \"" + path + "\" is not a JSON object; using the creation values");
    return c;
  }
  ReadInt(*j, "gemGiftFirstOpen", c.gemGiftFirstOpen);
  ReadInt(*j, "gemWinLevel", c.gemWinLevel);
  ReadInt(*j, "gemOfflineMultiplyByWatchAd", c.gemOfflineMultiplyByWatchAd);
  ReadInt(*j, "minOfflineTime", c.minOfflineTime);
  ReadInt(*j, "levelForTutorial", c.levelForTutorial);
  ReadBool(*j, "showInterWhenClickButton", c.showInterWhenClickButton);
  ReadInt(*j, "levelsPerSection", c.levelsPerSection);
  ReadBool(*j, "enableOffer", c.enableOffer);
  ReadBool(*j, "enableOfferByAds", c.enableOfferByAds);
  ReadInt(*j, "levelsForShowOffer", c.levelsForShowOffer);
  ReadInt(*j, "minOfferUnitLevel", c.minOfferUnitLevel);
  ReadInt(*j, "defeatedTimesForShowOffer", c.defeatedTimesForShowOffer);
  if (auto it = j->find("offerAdConfig"); it != j->end()) {
    // The member is turned back into text so that the asset and the remote value go through the
    // same parser and the same all-or-nothing rule.
    if (auto list = ParseIntList(it->dump()))
      c.offerAdConfig = *list;
    else
      Debug::LogWarning("GameConfig: \"offerAdConfig\" is not a list of integers; keeping it empty");
  }
  ReadInt(*j, "delayBetweenRewardWave", c.delayBetweenRewardWave);
  ReadInt(*j, "levelPassedForFreeUnit", c.levelPassedForFreeUnit);
  ReadInt(*j, "defeatedTimesForFreeUnit", c.defeatedTimesForFreeUnit);
  ReadBool(*j, "enableBoss", c.enableBoss);
  ReadBool(*j, "enableDelete", c.enableDelete);
  ReadInt(*j, "levelEnableDelete", c.levelEnableDelete);
  ReadText(*j, "adFlow", c.adFlow);
  ReadText(*j, "customGemConfig", c.customGemConfig);
  ReadText(*j, "customLevelConfig", c.customLevelConfig);
  ReadText(*j, "customBossConfig", c.customBossConfig);
  ReadText(*j, "internetProbeUrl", c.internetProbeUrl);
  // Periods are divisors; a non-positive one would stop the game at the first check.
  GameConfig creation;
  // Each entry pairs a pointer to the loaded field with its constructor value and its name for the
  // warning. A levelsPerSection of 0 or -3 is put back to the constructor value; 1 is the smallest
  // that passes.
  for (auto [field, base, name] : {std::tuple{&c.levelsPerSection, creation.levelsPerSection, "levelsPerSection"},
                                   {&c.defeatedTimesForShowOffer, creation.defeatedTimesForShowOffer, "defeatedTimesForShowOffer"},
                                   {&c.levelPassedForFreeUnit, creation.levelPassedForFreeUnit, "levelPassedForFreeUnit"},
                                   {&c.defeatedTimesForFreeUnit, creation.defeatedTimesForFreeUnit, "defeatedTimesForFreeUnit"}}) {
    if (*field <= 0) {
      Debug::LogWarning(std::string("GameConfig: \"") + name + "\" must be positive; using " + std::to_string(base));
      *field = base;
    }
  }
  return c;
}

// Uses the current field values, so call it before ApplyRemoteValues if the defaults are to
// reflect the asset.
std::vector<std::pair<std::string, std::string>> GameConfig::RemoteDefaults() const {
  return {
      {Key::GemGiftFirstOpen, std::to_string(gemGiftFirstOpen)},
      {Key::GemWinLevel, std::to_string(gemWinLevel)},
      {Key::GemOfflineMultiplyByAds, std::to_string(gemOfflineMultiplyByWatchAd)},
      {Key::MinOfflineTime, std::to_string(minOfflineTime)},
      {Key::PassedLevelForFreeUnit, std::to_string(levelPassedForFreeUnit)},
      {Key::DefeatedTimesForFreeUnit, std::to_string(defeatedTimesForFreeUnit)},
      {Key::EnableOffer, BoolText(enableOffer)},
      {Key::EnableOfferAd, BoolText(enableOfferByAds)},
      {Key::LevelForShowOffer, std::to_string(levelsForShowOffer)},
      {Key::DefeatedTimesForShowOffer, std::to_string(defeatedTimesForShowOffer)},
      {Key::EnableBoss, BoolText(enableBoss)},
      {Key::CustomGemConfig, ""},
      {Key::CustomLevelConfig, ""},
      {Key::CustomBossConfig, ""},
      {Key::OfferAdConfig, ""},
      {Key::AdFlow, adFlow},
  };
}

// The lookup gives the text for a key or nothing. Keys are handled independently, so one bad value
// does not stop the rest from being applied.
void GameConfig::ApplyRemoteValues(const RemoteLookup& lookup) {
  // A key without a value is skipped silently, while text that is present but unusable is logged.
  // With positive set, "0" is refused as well and the field keeps its value.
  auto integer = [&](const char* key, int32_t& field, bool positive = false) {
    auto text = lookup(key);
    if (!text) return;
    auto v = ParseInt(*text);
    if (!v || (positive && *v <= 0)) {
      Debug::LogWarning(std::string("GameConfig: remote \"") + key + "\" = \"" + *text + "\" is not " +
                        (positive ? "a positive integer" : "an integer") + "; keeping " + std::to_string(field));
      return;
    }
    field = *v;
  };
  auto boolean = [&](const char* key, bool& field) {
    auto text = lookup(key);
    if (!text) return;
    auto v = ParseBool(*text);
    if (!v) {
      Debug::LogWarning(std::string("GameConfig: remote \"") + key + "\" = \"" + *text + "\" is not a boolean; keeping " +
                        BoolText(field));
      return;
    }
    field = *v;
  };
  // Empty text counts as no table and leaves the field alone. Other text is stored unparsed, so a
  // malformed table is not noticed here.
  auto table = [&](const char* key, std::string& field) {
    auto text = lookup(key);
    if (text && !text->empty()) field = *text;
  };

  integer(Key::GemGiftFirstOpen, gemGiftFirstOpen);
  integer(Key::GemWinLevel, gemWinLevel);
  integer(Key::GemOfflineMultiplyByAds, gemOfflineMultiplyByWatchAd);
  integer(Key::MinOfflineTime, minOfflineTime);
  // Three of these calls demand a positive number because the fields serve as divisors, the same
  // rule LoadAsset applies. The fourth such field, levelsPerSection, has no remote key.
  integer(Key::PassedLevelForFreeUnit, levelPassedForFreeUnit, true);
  integer(Key::DefeatedTimesForFreeUnit, defeatedTimesForFreeUnit, true);
  boolean(Key::EnableOffer, enableOffer);
  boolean(Key::EnableOfferAd, enableOfferByAds);
  integer(Key::LevelForShowOffer, levelsForShowOffer);
  integer(Key::DefeatedTimesForShowOffer, defeatedTimesForShowOffer, true);
  boolean(Key::EnableBoss, enableBoss);
  table(Key::CustomGemConfig, customGemConfig);
  table(Key::CustomLevelConfig, customLevelConfig);
  table(Key::CustomBossConfig, customBossConfig);
  // A valid list replaces the old one completely: "[2, 5]" leaves two entries and "[]" leaves
  // none. Empty text is skipped without a warning.
  if (auto text = lookup(Key::OfferAdConfig); text && !text->empty()) {
    if (auto list = ParseIntList(*text))
      offerAdConfig = *list;
    else
      Debug::LogWarning(std::string("GameConfig: remote \"") + Key::OfferAdConfig + "\" = \"" + *text +
                        "\" is not a JSON array of integers; keeping the previous list");
  }
  // Unlike the tables above, an empty text is accepted here and replaces the current value.
  if (auto text = lookup(Key::AdFlow)) adFlow = *text;
}
