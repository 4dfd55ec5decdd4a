// KXCrossPromo: the entry point of cross promotion. The main controller calls
// Initialize(false) once the remote values are in and sets the four callbacks; the views
// raise them through Raise*, which also records each one for the automation.
// With IsOpenPackageDefault false a click opens nothing: the callbacks are the only reaction.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "services/cross_promo/cross_promo_data.h"

class KXCrossPromo {
 public:
  using Callback = std::function<void(const AdInfo&)>;

  // The four callbacks (may be left unset); they belong to the running engine.
  static Callback& OnAdFrameShow();
  static Callback& OnAdFrameClick();
  static Callback& OnAdListShow();
  static Callback& OnAdListClick();
  static bool IsOpenPackageDefault();

  // Stores the flag and initialises the manager (which starts only once).
  static void Initialize(bool isOpenPackageDefault);

  // ---- for the views: invoke a callback when it is set
  static void RaiseFrameShow(const AdInfo& info);
  static void RaiseFrameClick(const AdInfo& info);
  static void RaiseListShow(const AdInfo& info);
  static void RaiseListClick(const AdInfo& info);

  struct RaisedCallback {
    std::string name;  // "OnAdListShow", ...
    AdInfo info;
  };
  // Every callback invoked so far in this run, in order.
  static const std::vector<RaisedCallback>& Raised();
};
