#pragma once

#include <memory>

#include "platform/http.hpp"

namespace desktop {

/// HTTP on libcurl, which is not started until the first real request.
std::unique_ptr<platform::Http> MakeCurlHttp(platform::AnswerQueue& answers);

}  // namespace desktop
