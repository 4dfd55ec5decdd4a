// CrossPromoContainer: the base of the cross-promotion views. A view calls Init(placement)
// and GetData() when it becomes active: the first time the promotion list is asked of the
// server, later the list already received is synchronised again from memory. The
// synchronisation brings the placement's cached records and files in line with the list
// (new versions, missing files, vanished packages) and downloads what is missing; the
// downloader then calls DownloadOneDoneCallBack and DownloadAllDoneCallBack.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "services/cross_promo/cross_promo_data.h"

class CrossPromoContainer : public engine::Behaviour {
 public:
  void Init(const std::string& placementId);
  void GetData();

  virtual void DownloadOneDoneCallBack() {}
  virtual void DownloadAllDoneCallBack() {}

  // The placement's list as the server sent it (empty until it answered).
  const std::vector<CrossPromoData>& ServerList() const { return _listCrossPromo; }
  const std::string& PlacementId() const { return _PlacementId; }
  bool IsGetDataSuccess() const { return _isGetDataSuccess; }

 protected:
  std::vector<CrossPromoData> _listCrossPromo;
  bool _isGetDataSuccess = false;
  bool _isInitCrossPromo = false;
  std::string _PlacementId;

 private:
  void OnServerData(const CrossPromoServerResponse& response);
  void Synchronise();
};
