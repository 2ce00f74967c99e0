/*
 * Moves slow file work to a worker thread: Start queues one promise per path and keeps the
 * matching futures in maps, and the Take calls trade a path for its result. The maps are filled
 * before the thread starts and the worker touches just the promises, so the maps need no lock as
 * long as one thread makes all the calls.
 */
#include "qt/startup_prefetch.h"

#include <malloc.h>

#include <memory>
#include <utility>

#include "qt/data_files.h"
#include "render/picture.h"
#include "shell/sound_files.h"

namespace vesk {

namespace {

template <typename Result>
using Jobs = std::vector<std::pair<std::string, std::promise<Result>>>;

// One promise per path, its future kept in `pending` for the taker.
template <typename Result>
std::shared_ptr<Jobs<Result>> Queue(const std::vector<std::string>& paths,
                                    std::map<std::string, std::future<Result>>& pending) {
    auto jobs = std::make_shared<Jobs<Result>>();
    for (const std::string& path : paths) {
        std::promise<Result> promise;
        pending.emplace(path, promise.get_future());
        jobs->emplace_back(path, std::move(promise));
    }
    return jobs;
}

template <typename Result>
std::optional<Result> Take(std::map<std::string, std::future<Result>>& pending,
                           const std::string& path) {
    const auto it = pending.find(path);
    if (it == pending.end()) return std::nullopt;
    // Blocks until the worker has fulfilled this promise, so an early taker also waits for the
    // jobs queued ahead of it.
    Result result = it->second.get();
    pending.erase(it);
    return result;
}

}  // namespace

StartupPrefetch::~StartupPrefetch() {
    Clear();
}

void StartupPrefetch::Start(const std::vector<std::string>& pictures,
                            const std::vector<std::string>& files) {
    Clear();
    auto pictureJobs = Queue(pictures, pictures_);
    auto fileJobs = Queue(files, files_);
    worker_ = std::thread([pictureJobs, fileJobs] {
        for (auto& [path, promise] : *pictureJobs) promise.set_value(DecodeDataPicture(path));
        for (auto& [path, promise] : *fileJobs) promise.set_value(ReadDataFile(path));
    });
}

std::optional<DecodedPicture> StartupPrefetch::TakePicture(const std::string& path) {
    return Take(pictures_, path);
}

std::optional<std::vector<uint8_t>> StartupPrefetch::TakeFile(const std::string& path) {
    std::optional<std::optional<std::vector<uint8_t>>> read = Take(files_, path);
    // The outer optional tells whether the path was pending, the inner one whether the read
    // succeeded; either being empty gives nullopt.
    return read ? std::move(*read) : std::nullopt;
}

void StartupPrefetch::Clear() {
    if (!worker_.joinable()) return;
    // A std::thread that is still joinable ends the program when it is destroyed or assigned to,
    // so both the destructor and Start come through here first.
    worker_.join();
    pictures_.clear();
    files_.clear();
    // The worker's buffers were freed into its own malloc arena: give them back.
    malloc_trim(0);
}

void PrefetchStartupFiles(StartupPrefetch& prefetch, const std::string& dataPath, int scale) {
    prefetch.Start(StartupSheetFiles(dataPath, scale),
                   {dataPath + WinSoundFile, dataPath + WinLoopSoundFile});
}

}  // namespace vesk
