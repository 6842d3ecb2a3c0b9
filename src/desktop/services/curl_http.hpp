#pragma once

#include <memory>

#include "platform/http.hpp"

namespace desktop {

/// HTTP on libcurl, which is not started until the first real request. A `longestRequest` above zero shortens the
/// time-outs that are longer.
std::unique_ptr<platform::Http> MakeCurlHttp(platform::AnswerQueue& answers,
                                             std::chrono::milliseconds longestRequest = {});

}  // namespace desktop
