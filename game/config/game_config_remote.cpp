// GameConfig's side of the remote-configuration store: its defaults go in as texts, and
// the values come back as texts that GameConfig converts itself, so a value that does not
// convert costs only that field.
#include "game/config/game_config.h"
#include "services/remote_config/kx_remote_config.h"

void GameConfig::SetDefaultConfigs(KXRemoteConfig& remote) const {
  for (auto& [key, value] : RemoteDefaults()) remote.SetDefault(key, value);
}

void GameConfig::UpdateConfigsFromRemote(KXRemoteConfig& remote) {
  ApplyRemoteValues([&remote](const std::string& key) { return remote.GetStringCustomConfig(key); });
}
