#include "platform/real/audio/alsa_library.h"

#include <dlfcn.h>

#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace platform {

namespace {

template <typename F>
bool take(void* library, const char* name, F& call) {
  call = reinterpret_cast<F>(::dlsym(library, name));
  return call != nullptr;
}

std::optional<AlsaLibrary> resolve(void* library) {
  AlsaLibrary a{};
  const bool complete =
      take(library, "snd_lib_error_set_handler", a.error_set_handler) && take(library, "snd_pcm_open", a.pcm_open) &&
      take(library, "snd_pcm_set_params", a.pcm_set_params) && take(library, "snd_pcm_get_params", a.pcm_get_params) &&
      take(library, "snd_pcm_writei", a.pcm_writei) && take(library, "snd_pcm_wait", a.pcm_wait) &&
      take(library, "snd_pcm_recover", a.pcm_recover) && take(library, "snd_pcm_drop", a.pcm_drop) &&
      take(library, "snd_pcm_close", a.pcm_close) &&
      take(library, "snd_config_update_free_global", a.config_update_free_global);
  if (!complete) return std::nullopt;
  return a;
}

}  // namespace

const AlsaLibrary* load_alsa(const char* file_name) {
  // Once loaded the library stays: libasound loads plugins of its own, which
  // must not lose it under them. A library that is missing is looked for
  // again only at the next opening of the device, which is rare.
  static std::mutex mutex;
  static std::map<std::string, AlsaLibrary> loaded;
  std::lock_guard lock(mutex);
  if (const auto found = loaded.find(file_name); found != loaded.end()) return &found->second;
  void* library = ::dlopen(file_name, RTLD_NOW | RTLD_LOCAL);
  if (library == nullptr) return nullptr;
  const std::optional<AlsaLibrary> calls = resolve(library);
  if (!calls) {
    ::dlclose(library);
    return nullptr;
  }
  return &loaded.emplace(file_name, *calls).first->second;
}

}  // namespace platform
