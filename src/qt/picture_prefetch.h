#pragma once
// Decodes the picture sheets that start-up is about to ask for on a worker thread, while the
// main thread builds the window. Each picture is decoded once and handed over once.
#include <future>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "toolkit.h"

namespace vesk {

class PicturePrefetch {
  public:
    PicturePrefetch() = default;
    PicturePrefetch(const PicturePrefetch&) = delete;
    PicturePrefetch& operator=(const PicturePrefetch&) = delete;
    ~PicturePrefetch();

    // Starts decoding the files at these paths, in order (drops what an earlier start left).
    void Start(const std::vector<std::string>& paths);
    // The picture decoded for exactly this path, once it is ready; nullopt when it was not
    // prefetched or was handed over already.
    std::optional<DecodedPicture> Take(const std::string& path);
    // Waits for the worker and drops every picture not taken.
    void Clear();

  private:
    std::map<std::string, std::future<DecodedPicture>> pending_;
    std::thread worker_;
};

}  // namespace vesk
