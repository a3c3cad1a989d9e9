/*
 * Turns orders for float samples into futures of 16-bit PCM. A single worker thread takes them
 * from a queue, oldest first; without a worker, each one runs in whichever thread fetches its
 * result. The mutex guards the queue and is not held while samples are made.
 */
#include "engine/audio/workshop_internal.hpp"

#include <algorithm>

namespace audio {
namespace {

Pcm ToPcm(const std::vector<float>& samples) {
    Pcm pcm(samples.size());
    std::ranges::transform(samples, pcm.begin(), [](float sample) {
        return static_cast<std::int16_t>(std::clamp(sample, -1.0f, 1.0f) * INT16_MAX);
    });
    return pcm;
}

}  // namespace

Workshop::Workshop(Mode mode) {
    if (mode == Mode::Background) worker = std::jthread([this](const std::stop_token& stop) { Work(stop); });
}

std::future<Pcm> Workshop::Order(std::function<std::vector<float>()> make) {
    auto job = [make = std::move(make)] { return ToPcm(make()); };
    if (!worker.joinable()) return std::async(std::launch::deferred, std::move(job));

    const std::scoped_lock lock(mutex);
    // Notifying before the order is queued is fine: the worker needs this mutex to look, and gets
    // it only once the order is in.
    ordered.notify_one();
    return orders.emplace_back(std::move(job)).get_future();
}

void Workshop::Work(const std::stop_token& stop) {
    std::unique_lock lock(mutex);
    while (ordered.wait(lock, stop, [this] { return !orders.empty(); }) && !stop.stop_requested()) {
        std::packaged_task<Pcm()> job = std::move(orders.front());
        orders.pop_front();
        // Released during the job so that Order need not wait for it. If the job throws, the
        // exception goes to its future.
        lock.unlock();
        job();
        lock.lock();
    }
}

}  // namespace audio
