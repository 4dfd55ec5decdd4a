/*
 * Builds a JSON snapshot of the HUD from its live objects and registers it as the "hud" state
 * field. Missing elements give null or false, so a partly wired HUD can still be reported.
 */
#include "ui/hud/hud_automation.h"

#include "platform/engine/automation.h"
#include "platform/engine/engine.h"
#include "platform/gui/canvas_group.h"
#include "platform/gui/graphic.h"
#include "platform/gui/selectable.h"
#include "ui/hud/gem_box.h"
#include "ui/hud/level_progress.h"
#include "ui/hud/level_status.h"
#include "ui/hud/ui_game_controller.h"

namespace {
using Json = nlohmann::ordered_json;

// Uses the active state of the whole hierarchy, so an element under a hidden parent counts as not
// shown.
bool Shown(const engine::Component* element) { return element && element->gameObject()->activeInHierarchy(); }
bool Shown(const engine::GameObject* element) { return element && element->activeInHierarchy(); }
}  // namespace

Json HudState(const UIGameController* hud) {
  if (!hud) return nullptr;
  Json caption = nullptr;
  // The win and lose texts count only while their group is on screen; otherwise the caption stays
  // null.
  if (Shown(hud->resultGroup)) {
    if (Shown(hud->winText)) caption = "win";
    else if (Shown(hud->loseText)) caption = "lose";
  }
  Json markers = Json::array();
  // Stays -1 without a progress bar, the same value the bar gives before its first update.
  int section = -1;
  if (hud->levelProgress) {
    section = hud->levelProgress->section();
    for (const LevelStatus* status : hud->levelProgress->levelStatusList()) markers.push_back(status && status->cleared());
  }
  // Null marks a missing label, as distinct from an empty text. The texts are reported even while
  // hidden, so read them together with "shown".
  return Json{{"title", hud->LevelTitle ? Json(hud->LevelTitle->text) : Json(nullptr)},
              {"gem", hud->GemBox && hud->GemBox->gemValue ? Json(hud->GemBox->gemValue->text) : Json(nullptr)},
              {"shown",
               {{"gemBox", Shown(hud->GemBox)},
                {"title", Shown(hud->LevelTitle)},
                {"setting", Shown(hud->BtnSetting)},
                {"collection", Shown(hud->BtnCollection)},
                {"hint", Shown(hud->BtnHint)},
                {"debug", Shown(hud->BtnDebug)},
                {"progress", Shown(hud->levelProgress)},
                {"banner", Shown(hud->PanelBannerAd)}}},
              {"caption", caption},
              {"captionAlpha", hud->resultGroup ? Json(hud->resultGroup->alpha) : Json(nullptr)},
              {"entering", hud->IsEntering()},
              {"progress", {{"section", section}, {"markers", markers}}}};
}

void RegisterHudAutomation() {
  // The HUD is looked up at each query, so no pointer to a destroyed one is kept.
  engine::Automation::RegisterStateField("hud", [] { return HudState(engine::FindObjectOfType<UIGameController>()); });
}
