#pragma once
// Reads the data files that start-up is about to load on a worker thread, while the main thread
// builds the window: the picture sheets are decoded and the win clips read whole. Each file is
// read once and handed over once.
#include <cstdint>
#include <future>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "toolkit.h"

namespace vesk {

class StartupPrefetch {
  public:
    StartupPrefetch() = default;
    StartupPrefetch(const StartupPrefetch&) = delete;
    StartupPrefetch& operator=(const StartupPrefetch&) = delete;
    ~StartupPrefetch();

    // Starts decoding `pictures`, then reading `files`, each in order (drops what an earlier
    // start left).
    void Start(const std::vector<std::string>& pictures, const std::vector<std::string>& files);
    // The picture decoded for exactly this path, once it is ready; nullopt when it was not
    // prefetched or was handed over already.
    std::optional<DecodedPicture> TakePicture(const std::string& path);
    // The bytes read for exactly this path, once they are ready; nullopt when the file was not
    // prefetched, was handed over already or could not be read (a direct read then tries anew).
    std::optional<std::vector<uint8_t>> TakeFile(const std::string& path);
    // Waits for the worker and drops everything not taken.
    void Clear();

  private:
    template <typename Result>
    using Pending = std::map<std::string, std::future<Result>>;

    Pending<DecodedPicture> pictures_;
    Pending<std::optional<std::vector<uint8_t>>> files_;
    std::thread worker_;
};

// Starts reading what start-up loads first from the data directory at `dataPath` (ending in
// '/'): the picture sheets (with their partners for device scale `scale`) and the win clips.
void PrefetchStartupFiles(StartupPrefetch& prefetch, const std::string& dataPath, int scale);

}  // namespace vesk
