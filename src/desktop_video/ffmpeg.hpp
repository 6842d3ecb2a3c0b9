/*
 * Lets `std::unique_ptr` own FFmpeg's objects, picking the matching free function by type. The C
 * headers are wrapped in `extern "C"` so that their functions link.
 */
#pragma once

#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

namespace desktop {

/// Frees FFmpeg's objects.
struct FfmpegDeleter {
    void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
    void operator()(AVFormatContext* input) const { avformat_close_input(&input); }
    void operator()(AVFrame* frame) const { av_frame_free(&frame); }
    void operator()(AVPacket* packet) const { av_packet_free(&packet); }
    void operator()(SwrContext* resampler) const { swr_free(&resampler); }
    void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};

// The deleter has no state, so the pointer alone is held.
template <class T>
using Ffmpeg = std::unique_ptr<T, FfmpegDeleter>;

}  // namespace desktop
