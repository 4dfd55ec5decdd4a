// The list, its cells and the frame against the loopback promotion server: which records
// the row shows and in what order, covers over clips until they are prepared, and the
// show callbacks.
#include <gtest/gtest.h>

#include "platform/gui/layout_group.h"
#include "platform/gui/rect_transform.h"
#include "services/cross_promo/cross_promo_frame_item.h"
#include "services/cross_promo/cross_promo_item.h"
#include "services/cross_promo/cross_promo_list.h"
#include "services/cross_promo/kx_downloader.h"
#include "tests/services/cross_promo/cross_promo_fixture.h"

namespace {

using nlohmann::json;

// Builds a cell (or a frame) as the designers lay one out: the image, the clip and the
// cover as children of a button.
template <class Item>
Item* BuildCell(engine::Transform* parent, const std::string& name) {
  // Works for CrossPromoItem and CrossPromoFrameItem, which share the three fields set below. A
  // null parent makes the object a root, as the frame test does.
  auto* go = engine::GameObject::Create(name, parent);
  go->AddComponent<engine::RectTransform>();
  go->AddComponent<engine::Image>();
  go->AddComponent<engine::Button>();
  go->AddComponent<engine::CanvasGroup>();
  // The fields are filled in after AddComponent, so the callers hold a ConstructionScope around
  // this function until the cell is complete.
  auto* item = go->AddComponent<Item>();
  auto* image = engine::GameObject::Create("Image", go->transform());
  item->ImageObj = image->AddComponent<engine::Image>();
  auto* video = engine::GameObject::Create("Video", go->transform());
  video->AddComponent<engine::Image>();
  item->VideoObj = video->AddComponent<engine::VideoPlayer>();
  item->CoverObj = engine::GameObject::Create("Cover", go->transform());
  return item;
}

// Adds to the server fixture a started service and two lists that collect the package names of the
// show callbacks, one for the row and one for the frame.
class CrossPromoViewTest : public CrossPromoTest {
 protected:
  void SetUp() override {
    CrossPromoTest::SetUp();
    // Comes after the base SetUp, which stores the server's domain that Initialize picks up.
    KXCrossPromo::Initialize(false);
    KXCrossPromo::OnAdListShow() = [this](const AdInfo& i) { listShows.push_back(i.package_name); };
    KXCrossPromo::OnAdFrameShow() = [this](const AdInfo& i) { frameShows.push_back(i.package_name); };
  }
  CrossPromoList* BuildList(int cells, bool active = true) {
    // Held until the function returns, so the row, its layout and all its cells are in place when
    // construction ends.
    engine::Engine::ConstructionScope scope;
    auto* root = engine::GameObject::Create("Row");
    root->SetActive(active);
    root->AddComponent<engine::RectTransform>();
    root->AddComponent<engine::HorizontalLayoutGroup>();
    auto* list = root->AddComponent<CrossPromoList>();
    for (int i = 0; i < cells; ++i) BuildCell<CrossPromoItem>(root->transform(), "Cell" + std::to_string(i));
    return list;
  }
  // Frames until the list has run its show sequence.
  void Settle(int frames = 60) { Step(frames); }

  std::vector<std::string> listShows, frameShows;
};

TEST_F(CrossPromoViewTest, ThreeCellsAndFiveDownloadsShowTheFirstThreeInServerOrder) {
  // Six records of which p2 fails, which leaves five files. p6 reuses a.png with another query,
  // and that gives it an address and cache name of its own.
  Serve(json::array({Record("p1", "a.png"), Record("p2", "b.png?fail=500"), Record("p3", "c.png"), Record("p4", "d.png"),
                     Record("p5", "e.png"), Record("p6", "a.png?v=6")}));
  auto* list = BuildList(3);
  Settle();
  // The gap left by p2 is closed by the next record in server order, p4, and does not leave a cell
  // empty.
  EXPECT_EQ(list->ShownPackages(), (std::vector<std::string>{"p1", "p3", "p4"})) << "p2 never arrived";
  for (auto& cell : list->Cells()) {
    EXPECT_TRUE(cell->ImageObj->gameObject()->activeSelf());
    EXPECT_NE(cell->ImageObj->sprite, nullptr) << "the cached image is shown";
    EXPECT_FALSE(cell->CoverObj->activeSelf());
  }
  EXPECT_TRUE(listShows.empty()) << "images raise no show callback";
}

TEST_F(CrossPromoViewTest, FewerRecordsThanCellsHideTheRest) {
  Serve(json::array({Record("p1", "a.png")}));
  auto* list = BuildList(3);
  Settle();
  // Cells without a record are switched off as whole objects, not left in the row with blank
  // images.
  EXPECT_EQ(list->ShownPackages(), (std::vector<std::string>{"p1"}));
  EXPECT_FALSE(list->Cells()[1]->gameObject()->activeSelf());
  EXPECT_FALSE(list->Cells()[2]->gameObject()->activeSelf());
}

TEST_F(CrossPromoViewTest, VideoCellKeepsItsCoverUntilPreparedThenShowsOnce) {
  Serve(json::array({Record("com.v", "clip.mp4", 1)}));
  auto* list = BuildList(1);
  // Downloads done; then the show sequence waits 0.1 s before filling the cells.
  CrossPromoItem* cell = list->Cells()[0].Get();
  int coveredFramesAfterInit = -1;
  bool sawCoverWithClipUnprepared = false;
  // Goes on frame by frame until the first show callback, with 60 frames as the limit, to catch
  // the short time in which the clip is not yet prepared.
  for (int i = 0; i < 60 && listShows.empty(); ++i) {
    Step();
    // The cover is of interest once the cell is active and has its record; before that the cell
    // shows nothing.
    if (cell->gameObject()->activeSelf() && cell->Data()) {
      if (coveredFramesAfterInit < 0) coveredFramesAfterInit = 0;
      if (!cell->VideoObj->isPrepared()) {
        sawCoverWithClipUnprepared = true;
        EXPECT_TRUE(cell->CoverObj->activeSelf());
      }
      ++coveredFramesAfterInit;
    }
  }
  // Proves that the loop really met an unprepared clip; without it the cover check inside could be
  // skipped unnoticed.
  EXPECT_TRUE(sawCoverWithClipUnprepared);
  ASSERT_EQ(listShows, (std::vector<std::string>{"com.v"}));
  EXPECT_FALSE(cell->CoverObj->activeSelf());
  EXPECT_TRUE(cell->VideoObj->isPlaying());
  EXPECT_FALSE(cell->ImageObj->gameObject()->activeSelf());
  RunSeconds(1.5);  // the 0.5 s clip loops three times
  // Three passes fit into 1.5 s; asking for two leaves room for the frame timing.
  EXPECT_GE(cell->VideoObj->loopsCompleted(), 2);
  EXPECT_EQ(listShows.size(), 1u) << "one show per Init, however often the clip loops";
  // The half-second clip has 15 frames, so more than 20 means that pictures keep coming after the
  // first loop.
  EXPECT_GT(cell->VideoObj->framesShown(), 20);
}

TEST_F(CrossPromoViewTest, ListDeactivatedBeforeItsDownloadsEndShowsNothingUntilReactivated) {
  // The delay on p1 keeps its download open while the list is switched off two frames later.
  Serve(json::array({Record("p1", "a.png?delay_ms=100"), Record("p2", "b.png")}));
  auto* list = BuildList(2);
  Step(2);  // the list has its answer and the downloads are under way
  list->gameObject()->SetActive(false);
  Settle();
  EXPECT_TRUE(list->ShownPackages().empty());
  list->gameObject()->SetActive(true);
  Settle();
  EXPECT_EQ(list->ShownPackages(), (std::vector<std::string>{"p1", "p2"}));
  // The single request shows that the second activation used the answer already held and did not
  // ask the server again.
  EXPECT_EQ(RequestsOf("/v2/crossApps"), 1) << "re-activation synchronises from memory";
}

TEST_F(CrossPromoViewTest, ServerDownLeavesTheRowEmptyAndNothingWaits) {
  // Stopped before the list exists, so its very first request fails.
  server.server.Stop();
  auto* list = BuildList(3);
  Step(5);
  EXPECT_TRUE(list->ShownPackages().empty());
  EXPECT_FALSE(list->IsGetDataSuccess());
}

// Timeline of the test: f1 is an image and stays for the 0.5 s period, f2 is a clip and stays
// until it ends, then f3 follows.
TEST_F(CrossPromoViewTest, FrameRotatesImagesAndHandsOverFromAClip) {
  Serve(json::array({Record("f1", "a.png"), Record("f2", "clip.mp4", 1), Record("f3", "b.png")}));
  // The frame itself asks for nothing here. It gets its records by hand, and their files must
  // already be in the cache.
  Sync();  // the records and files of the placement are in the cache
  std::vector<CrossPromoData> records;
  for (auto& record : json::array({"f1", "f2", "f3"})) records.push_back(Saved()[record.get<std::string>()]);
  CrossPromoFrameItem* frame;
  {
    engine::Engine::ConstructionScope scope;
    frame = BuildCell<CrossPromoFrameItem>(nullptr, "Frame");
    frame->_timeAutoNextImageAds = 0.5f;
  }
  Step();
  // The whole list goes in first, then Init picks the record to start with; the rotation runs on
  // from there.
  frame->UpdateListData(records);
  frame->Init(records[0]);
  Step();
  EXPECT_EQ(frame->Data()->package_name, "f1");
  EXPECT_NE(frame->ImageObj->sprite, nullptr);
  RunSeconds(0.6);
  EXPECT_EQ(frame->Data()->package_name, "f2") << "after the period the clip comes";
  RunSeconds(0.2);
  // f1 was shown before but is missing here: as in the row, an image raises no show callback.
  EXPECT_EQ(frameShows, (std::vector<std::string>{"f2"}));
  // Brings the total to 1.4 s. The clip began after about 0.5 s and lasts 0.5 s plus its
  // preparation, so f3 is up, and its own 0.5 s period has not yet run out.
  RunSeconds(0.6);  // the half-second clip ends and the next record takes over
  EXPECT_EQ(frame->Data()->package_name, "f3");
  EXPECT_TRUE(frame->ImageObj->gameObject()->activeSelf());

  std::vector<AdInfo> clicks;
  KXCrossPromo::OnAdFrameClick() = [&](const AdInfo& i) { clicks.push_back(i); };
  // The click must report the record on display now, f3, and not f1 from the Init call.
  frame->GetComponent<engine::Button>()->onClick.Invoke();
  ASSERT_EQ(clicks.size(), 1u);
  EXPECT_EQ(clicks[0].package_name, "f3");
}

}  // namespace
