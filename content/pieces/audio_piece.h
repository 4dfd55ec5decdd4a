// Builds the game's one persistent audio player: the object "AudioController" with its
// audio output. The shell scene holds it; building a second one while one exists gives
// the existing one.
#pragma once

class AudioController;

namespace content {

AudioController* BuildAudioController();

}  // namespace content
