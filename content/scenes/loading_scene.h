// The loading scene "Loading": the backdrop, the progress bar with its text, the consent
// popup and the LoadingController that brings up the shell scene.
#pragma once

namespace content {

struct LoadingNames {
  static constexpr const char* Canvas = "LoadingCanvas";
  static constexpr const char* Text = "LoadingCanvas/LoadingBar/LoadingText";
  static constexpr const char* GdprAccept = "LoadingCanvas/PopupGDPR/Panel/BtnAccpet";
  static constexpr const char* GdprPolicy = "LoadingCanvas/PopupGDPR/Panel/BtnPrivacyPolicy";
};

void RegisterLoadingScene();

}  // namespace content
