#pragma once

#include <memory>

#include "platform/workers.hpp"

namespace desktop {

/// One thread of its own, which takes the jobs in turn. Jobs that have not begun when it is destroyed are dropped.
std::unique_ptr<platform::Workers> MakeWorkerThread(platform::AnswerQueue& answers);

}  // namespace desktop
