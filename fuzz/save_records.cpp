// The three stored player records read as DataManager reads them: the text parsed with the
// depth bound, then UserData / SettingData / SaveGameData::FromJson. Whatever is stored, the
// record read back must write a document that reads again without a problem, unchanged.
#include <vector>

#include "fuzz/fuzz_support.h"
#include "game/save/save_game_data.h"
#include "game/save/setting_data.h"
#include "game/save/user_data.h"
#include "platform/engine/json_text.h"

FUZZ_QUIET_INIT

namespace {

using Json = nlohmann::ordered_json;

template <class Record>
void ReadRecord(const Json& doc) {
  std::vector<std::string> problems;
  Record record = Record::FromJson(doc, problems);
  Json written = record.ToJson();
  std::string text = engine::DumpJson(written);
  // What was written is read back: the same record, nothing to complain about.
  Json again = engine::ParseJson<Json>(text);
  FUZZ_CHECK(!again.is_discarded() && again.is_object());
  std::vector<std::string> problemsAgain;
  Record reread = Record::FromJson(again, problemsAgain);
  FUZZ_CHECK(problemsAgain.empty());
  FUZZ_CHECK(reread.ToJson() == written);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Json doc = engine::ParseJson<Json>(fuzz::Text(data, size));
  // DataManager gives a new record for a text that is not an object; nothing is read then.
  if (doc.is_discarded() || !doc.is_object()) return 0;
  ReadRecord<UserData>(doc);
  ReadRecord<SettingData>(doc);
  ReadRecord<SaveGameData>(doc);
  return 0;
}
