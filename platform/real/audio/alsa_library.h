// libasound, loaded when the first tone is to sound rather than with the
// program: a machine without sound needs no audio library, and start-up does
// not read ALSA's configuration.
#pragma once

#include <alsa/asoundlib.h>

namespace platform {

// The calls the speaker makes, taken from the loaded library.
struct AlsaLibrary {
  decltype(&::snd_lib_error_set_handler) error_set_handler;
  decltype(&::snd_pcm_open) pcm_open;
  decltype(&::snd_pcm_set_params) pcm_set_params;
  decltype(&::snd_pcm_get_params) pcm_get_params;
  decltype(&::snd_pcm_writei) pcm_writei;
  decltype(&::snd_pcm_wait) pcm_wait;
  decltype(&::snd_pcm_recover) pcm_recover;
  decltype(&::snd_pcm_drop) pcm_drop;
  decltype(&::snd_pcm_close) pcm_close;
  decltype(&::snd_config_update_free_global) config_update_free_global;
};

// The library of that file name (the system's: "libasound.so.2"), loaded on
// the first call and kept for the life of the process; nullptr when it is
// missing or lacks a call. Thread-safe; prints nothing.
const AlsaLibrary* load_alsa(const char* file_name);

}  // namespace platform
