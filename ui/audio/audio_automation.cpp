/*
 * Adds an audio field to the automation state. Settings and backend name are reported in every
 * case; the rest comes from the audio controller and falls back to empty values when there is
 * none, so the keys stay the same.
 */
#include "ui/audio/audio_automation.h"

#include "game/save/data_manager.h"
#include "platform/audio/audio_system.h"
#include "platform/engine/automation.h"
#include "ui/audio/audio_controller.h"

void RegisterAudioAutomation() {
  engine::Automation::RegisterStateField("audio", [] {
    using Json = engine::Automation::Json;
    Json result;
    const SettingData& settings = DataManager::Instance().SettingData;
    result["musicOn"] = settings.Music();
    result["soundOn"] = settings.Sound();
    result["backend"] = engine::AudioSystem::Get().backend().name();
    AudioController* audio = AudioController::Instance;
    result["exists"] = audio != nullptr;
    Json music;
    music["playing"] = audio ? audio->IsMusicPlaying() : false;
    // An empty clip name is reported as null.
    music["clip"] = audio && !audio->MusicClip().empty() ? Json(audio->MusicClip()) : Json(nullptr);
    // The source's time is read only while music plays; otherwise it is 0.
    music["time"] = audio && audio->IsMusicPlaying() ? audio->AudioSource()->time() : 0.0f;
    result["music"] = std::move(music);
    Json oneShots = Json::array();
    Json counts = Json::object();
    Json loops = Json::array();
    // Without a controller the containers are still written, as empty arrays and an empty object.
    if (audio) {
      for (const auto& r : audio->RecentOneShots())
        oneShots.push_back(engine::JsonMembers(3).Add("clip", r.clip).Add("volume", r.volume).Add("time", r.time).Take());
      for (const auto& [clip, n] : audio->OneShotCounts()) counts[clip] = n;
      for (const auto& name : audio->SoundEffectLoop) loops.push_back(name);
    }
    result["oneShots"] = std::move(oneShots);
    result["counts"] = std::move(counts);
    result["loops"] = std::move(loops);
    return result;
  });
}
