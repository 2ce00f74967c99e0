/*
 * Decodes a list of pictures on one worker thread and passes each result through a promise and
 * future pair, with the futures kept in a map under the requested path until they are taken or
 * cleared.
 */
#include "qt/picture_prefetch.h"

#include <malloc.h>

#include <memory>
#include <utility>

#include "platform/paths.h"
#include "qt/picture_file.h"

namespace vesk {

PicturePrefetch::~PicturePrefetch() {
    Clear();
}

void PicturePrefetch::Start(const std::vector<std::string>& paths) {
    Clear();
    auto jobs =
        std::make_shared<std::vector<std::pair<std::string, std::promise<DecodedPicture>>>>();
    for (const std::string& path : paths) {
        std::promise<DecodedPicture> promise;
        pending_.emplace(path, promise.get_future());
        jobs->emplace_back(path, std::move(promise));
    }
    // The thread shares ownership of the job list and never touches pending_, so Take can erase
    // entries without a lock while decoding goes on.
    worker_ = std::thread([jobs] {
        for (auto& [path, promise] : *jobs) {
            const std::string found = ResolvePathCaseInsensitive(path);
            promise.set_value(found.empty() ? DecodedPicture{} : DecodePictureFile(found));
        }
    });
}

std::optional<DecodedPicture> PicturePrefetch::Take(const std::string& path) {
    const auto it = pending_.find(path);
    if (it == pending_.end()) return std::nullopt;
    // Blocks until the worker has reached this path; get() uses up the future, hence the erase.
    DecodedPicture picture = it->second.get();
    pending_.erase(it);
    return picture;
}

void PicturePrefetch::Clear() {
    if (!worker_.joinable()) return;
    worker_.join();
    pending_.clear();
    // The worker's decoding buffers were freed into its own malloc arena: give them back.
    malloc_trim(0);
}

}  // namespace vesk
