// The promotion server's answers as the client reads them: numbers beyond a field's range
// and documents nested too deeply are refused with a reason (never converted blindly).
#include <gtest/gtest.h>

#include <string>

#include "services/cross_promo/cross_promo_data.h"

namespace {

struct VersionCase {
  const char* text;
  bool ok;
  int version;
};

TEST(CrossPromoDataTest, VersionAnswerReadsWholeNumbersInRangeOnly) {
  const VersionCase cases[] = {
      {R"({"version": 3})", true, 3},
      {R"({"version": 2.9})", true, 2},  // a fraction is cut, as it always was
      {R"({"version": 1e300})", false, 0},
      {R"({"version": -1e300})", false, 0},
      {R"({"version": 18446744073709551615})", false, 0},
      {R"({"version": "3"})", false, 0},
      {R"({})", true, 0},
  };
  for (const auto& c : cases) {
    CrossPromoVersionData out;
    std::string error;
    EXPECT_EQ(ParseVersionData(c.text, out, error), c.ok) << c.text;
    EXPECT_EQ(out.version, c.version) << c.text;
    EXPECT_EQ(error.empty(), c.ok) << c.text << ": " << error;
  }
}

TEST(CrossPromoDataTest, PlacementAnswerWithAnOutOfRangeRecordIsRefusedWhole) {
  CrossPromoServerResponse out;
  std::string error;
  EXPECT_FALSE(ParseServerResponse(
      R"({"success": true, "data": [{"package_name": "com.kx.a", "type": 0, "v": 1}, {"package_name": "com.kx.b", "v": 1e12}]})",
      out, error));
  EXPECT_NE(error.find("v"), std::string::npos) << error;
  EXPECT_TRUE(out.data.empty());
}

TEST(CrossPromoDataTest, DocumentNestedTooDeeplyIsRefused) {
  std::string deep = R"({"DictionaryAllCrossPromo": )" + std::string(200, '[') + std::string(200, ']') + "}";
  CrossPromoSaveData out;
  std::string error;
  EXPECT_FALSE(ParseSaveData(deep, out, error));
  EXPECT_NE(error.find("nested"), std::string::npos) << error;
}

}  // namespace
