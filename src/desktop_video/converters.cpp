/*
 * Brings FFmpeg's decoded frames into the form the platform expects. A picture is scaled into an
 * intermediate frame that fits the target size, then copied row by row to the middle of a black
 * RGBA buffer. Sound is resampled and appended to the caller's samples. Both converters keep their
 * FFmpeg context between frames and adapt it when the input changes.
 */
#include "converters.hpp"

#include <algorithm>

#include <glm/common.hpp>

#include "platform/video.hpp"

namespace desktop {
namespace {

using platform::VideoStream;

constexpr std::size_t PIXEL_BYTES = 4;
/// The scaler's fixed-point 1.
constexpr int UNCHANGED = 1 << 16;
/// Resampling from below this would blow one frame up into minutes of sound.
constexpr int LOWEST_SAMPLE_RATE = 4000;

// The largest size with the picture's proportions that fits: 1920x1080 in a room of 1280x1280
// scales by 2/3 to 1280x720. Pixels of unknown shape count as square. The last clamp keeps a very
// flat picture at least one pixel high.
glm::ivec2 Fitted(const AVFrame& frame, glm::ivec2 room) {
    const double pixelShape = frame.sample_aspect_ratio.num > 0 ? av_q2d(frame.sample_aspect_ratio) : 1;
    const glm::dvec2 shape(frame.width * std::clamp(pixelShape, 0.25, 4.0), frame.height);
    const double scale = std::min(room.x / shape.x, room.y / shape.y);
    return glm::clamp(glm::ivec2(glm::round(shape * scale)), glm::ivec2(1), room);
}

}  // namespace

// The result points into `pixels`, so it holds only until the next call.
std::span<const std::uint8_t> PictureConverter::Convert(const AVFrame& frame) {
    if (!Prepare(frame)) return {};
    sws_scale(scaler.get(), frame.data, frame.linesize, 0, frame.height, scaled->data, scaled->linesize);

    const glm::ivec2 corner = (size - glm::ivec2(scaled->width, scaled->height)) / 2;
    // FFmpeg may pad its rows, so the source advances by its line size and the target by the full
    // width. A 1280x720 picture in 1280x1280 starts at row 280.
    for (std::ptrdiff_t row = 0; row < scaled->height; ++row) {
        std::copy_n(scaled->data[0] + row * scaled->linesize[0], scaled->width * PIXEL_BYTES,
                    &pixels[((corner.y + row) * size.x + corner.x) * PIXEL_BYTES]);
    }
    return pixels;
}

// Runs for every picture, because a stream may change its size and format at any time.
bool PictureConverter::Prepare(const AVFrame& frame) {
    const glm::ivec2 fitted = Fitted(frame, size);
    if (!scaled || fitted != glm::ivec2(scaled->width, scaled->height)) {
        Ffmpeg<AVFrame> room(av_frame_alloc());
        if (!room) return false;
        room->format = AV_PIX_FMT_RGBA;
        room->width = fitted.x;
        room->height = fitted.y;
        if (av_frame_get_buffer(room.get(), 0) < 0) return false;
        scaled = std::move(room);

        // Repainting black is needed only when the fitted size changes; otherwise the next picture
        // covers exactly the same area.
        pixels.assign(PIXEL_BYTES * size.x * size.y, 0);
        for (std::size_t alpha = PIXEL_BYTES - 1; alpha < pixels.size(); alpha += PIXEL_BYTES)
            pixels[alpha] = UINT8_MAX;
    }

    // The call either reuses the old context or frees it, so ownership is released to it first;
    // keeping it here would free it twice.
    scaler.reset(sws_getCachedContext(scaler.release(), frame.width, frame.height, AVPixelFormat(frame.format),
                                      fitted.x, fitted.y, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!scaler) return false;
    const int* colors = sws_getCoefficients(frame.colorspace);
    // Set for each picture, as the cached lookup above is not told about the colour matrix or
    // range.
    sws_setColorspaceDetails(scaler.get(), colors, frame.color_range == AVCOL_RANGE_JPEG, colors, 1, 0, UNCHANGED,
                             UNCHANGED);
    return true;
}

void SoundConverter::Append(AVFrame& frame, std::vector<float>& samples) {
    const Ffmpeg<AVFrame> converted(av_frame_alloc());
    if (!converted || !resampler || frame.sample_rate < LOWEST_SAMPLE_RATE) return;
    converted->format = AV_SAMPLE_FMT_FLT;
    converted->sample_rate = VideoStream::SAMPLE_RATE;
    av_channel_layout_default(&converted->ch_layout, VideoStream::CHANNELS);
    // A layout that gives only a channel count gets the usual one for that count, such as stereo
    // for two.
    if (frame.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
        av_channel_layout_default(&frame.ch_layout, frame.ch_layout.nb_channels);
    }

    if (swr_convert_frame(resampler.get(), converted.get(), &frame) < 0) {
        // The format has changed; the next frame sets the resampler up afresh.
        swr_close(resampler.get());
        return;
    }
    const auto* first = reinterpret_cast<const float*>(converted->data[0]);
    samples.insert(samples.end(), first, first + std::ptrdiff_t{converted->nb_samples} * VideoStream::CHANNELS);
}

}  // namespace desktop
