#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace platform {

/// Takes a service's answer, on a later frame. Pass an `engine::Callback`, so that it dies with its owner. May be
/// empty.
template <class... Results>
using Answer = std::function<void(Results...)>;

/// The answers that the services have ready. The engine delivers them at the start of each frame.
class AnswerQueue {
public:
    template <class... Results, class... Values>
    void Post(Answer<Results...> answer, Values... values) {
        if (answer)
            ready.emplace_back([answer = std::move(answer), ... values = std::move(values)] { answer(values...); });
    }

    std::vector<std::function<void()>> TakeAll() { return std::exchange(ready, {}); }

private:
    std::vector<std::function<void()>> ready;
};

}  // namespace platform
