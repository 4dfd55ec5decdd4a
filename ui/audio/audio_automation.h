// The "audio" field of the automation state: the music (playing, its clip), the switches,
// the last one-shots with their volumes, a count per sound and the repeating effects, so
// scripts check sound without a speaker.
#pragma once

void RegisterAudioAutomation();
