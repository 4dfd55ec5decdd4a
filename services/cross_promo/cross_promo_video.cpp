#include "services/cross_promo/cross_promo_video.h"

engine::Coroutine PlayPromotedClip(engine::Ref<engine::VideoPlayer> video, engine::Ref<engine::GameObject> cover,
                                   std::string path, bool loop, std::function<void()> onShown) {
  if (!video) co_return;
  video->isLooping = loop;
  video->url = path;
  video->Prepare();
  while (video && !video->isPrepared()) {
    // A clip that cannot be opened keeps the cover; the cell stays as it is.
    if (!video->errorText().empty()) co_return;
    co_await engine::EndOfFrame();
  }
  if (!video) co_return;
  video->SetFrame(0);
  video->Play();
  if (auto* c = cover.Get()) c->SetActive(false);
  if (onShown) onShown();
}
