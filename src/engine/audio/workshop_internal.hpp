#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

namespace audio {

using Pcm = std::vector<std::int16_t>;

/// Makes samples, one order after another. Orders that are still waiting when it is destroyed are dropped.
class Workshop {
public:
    enum class Mode {
        Background,  ///< On a thread of its own, which never holds up a frame.
        OnDemand,    ///< When the result is fetched, so that it is always ready and timing plays no part.
    };

    explicit Workshop(Mode mode);

    /// `make` must own all that it uses.
    std::future<Pcm> Order(std::function<std::vector<float>()> make);

private:
    void Work(const std::stop_token& stop);

    std::mutex mutex;
    std::condition_variable_any ordered;
    std::deque<std::packaged_task<Pcm()>> orders;
    std::jthread worker;  ///< Last, so that it ends first.
};

}  // namespace audio
