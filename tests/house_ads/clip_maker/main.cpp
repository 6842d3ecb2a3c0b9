// Writes the MP4 that the video tests play: a ball that crosses a pitch from left to right, to a steady tone. It is a
// program of its own so that the tests need not link FFmpeg.
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "ffmpeg.hpp"

namespace {

using desktop::Ffmpeg;

constexpr int WIDTH = 360;
constexpr int HEIGHT = 640;
// Gives 2 * 25 = 50 pictures. The sound is cut into whole frames, so it can run a little over:
// with 1024 samples a frame, 44100 samples take 44 frames.
constexpr int SECONDS = 2;
constexpr int PICTURE_RATE = 25;
constexpr int SAMPLE_RATE = 22050;
constexpr double PITCH_HERTZ = 440;

// FFmpeg reports errors as negative numbers; zero and above mean success, so only the former
// throw.
void Check(int result) {
    if (result < 0) throw std::runtime_error("FFmpeg failed with " + std::to_string(result));
}

/// One track of the file.
class Encoder {
public:
    template <class SetUp>
    Encoder(AVFormatContext& output, const AVCodec* codec, SetUp setUp)
        : output(output), encoder(avcodec_alloc_context3(codec)), stream(avformat_new_stream(&output, nullptr)) {
        // The settings must be in place before avcodec_open2, which reads them and works out the
        // frame size and the header data that the stream's parameters then copy.
        setUp(*encoder);
        // MP4 keeps the codec's headers once for the whole track, not in the packets, and the
        // encoder must know this before it is opened.
        encoder->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
        Check(avcodec_open2(encoder.get(), codec, nullptr));
        Check(avcodec_parameters_from_context(stream->codecpar, encoder.get()));
    }

    /// Encodes the frames that `fill` makes, for the length of the clip.
    template <class Fill>
    void Write(Fill fill) {
        const bool isSound = encoder->codec_type == AVMEDIA_TYPE_AUDIO;
        // Ticks count in the encoder's time base: a picture lasts one tick, while a frame of sound
        // lasts as many ticks as it has samples.
        for (int tick = 0; tick < SECONDS * encoder->time_base.den; tick += isSound ? encoder->frame_size : 1) {
            const Ffmpeg<AVFrame> frame(av_frame_alloc());
            frame->format = isSound ? int{encoder->sample_fmt} : int{encoder->pix_fmt};
            frame->width = encoder->width;
            frame->height = encoder->height;
            frame->nb_samples = encoder->frame_size;
            frame->ch_layout = encoder->ch_layout;
            frame->pts = tick;
            // The buffer is laid out from the fields above: a width and height make it a picture,
            // a sample count and channel layout make it sound.
            Check(av_frame_get_buffer(frame.get(), 0));
            fill(*frame);
            Send(frame.get());
        }
        // An encoder may hold frames back; the null frame makes it give up the rest, without which
        // the end of the clip would be missing.
        Send(nullptr);
    }

private:
    void Send(const AVFrame* frame) {
        Check(avcodec_send_frame(encoder.get(), frame));
        // One frame may yield no packet or several, so this drains the encoder until it wants more
        // input or has ended.
        for (const Ffmpeg<AVPacket> packet(av_packet_alloc());
             avcodec_receive_packet(encoder.get(), packet.get()) == 0;) {
            packet->stream_index = stream->index;
            // The muxer may choose its own time base when the header is written. If the stream
            // counts in 1/90000, picture 1 of 25 a second moves from tick 1 to 3600.
            av_packet_rescale_ts(packet.get(), encoder->time_base, stream->time_base);
            Check(av_interleaved_write_frame(&output, packet.get()));
        }
    }

    AVFormatContext& output;
    Ffmpeg<AVCodecContext> encoder;
    // Belongs to the output context, which must therefore outlive this object.
    AVStream* stream;
};

void Paint(AVFrame& frame) {
    constexpr std::array<std::uint8_t, 3> BALL{235, 128, 128};
    constexpr std::array<std::uint8_t, 3> LIGHT_GRASS{140, 100, 70};
    constexpr std::array<std::uint8_t, 3> DARK_GRASS{120, 100, 70};
    constexpr int RADIUS = 40;
    constexpr int STRIPE = 80;
    // The centre starts at 40, is at 180 at tick 25 and ends at 314.4 at tick 49, so the ball
    // stays inside the picture.
    const double ballX = RADIUS + (WIDTH - 2.0 * RADIUS) * static_cast<double>(frame.pts) / (SECONDS * PICTURE_RATE);
    for (int y = 0; y < HEIGHT; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            const bool onBall = std::hypot(x - ballX, y - HEIGHT / 2) < RADIUS;
            const auto& color = onBall ? BALL : y / STRIPE % 2 == 0 ? LIGHT_GRASS : DARK_GRASS;
            frame.data[0][y * frame.linesize[0] + x] = color[0];
            // The two colour planes have half the width and height, so four pixels share one entry
            // and the last one painted decides it.
            for (const int plane : {1, 2}) frame.data[plane][y / 2 * frame.linesize[plane] + x / 2] = color.at(plane);
        }
    }
}

void Hum(AVFrame& frame) {
    for (int i = 0; i < frame.nb_samples; ++i) {
        // Counting from the frame's own start carries the wave on across frames, with no jump
        // where two of them meet.
        const double turns = static_cast<double>(frame.pts + i) * PITCH_HERTZ / SAMPLE_RATE;
        reinterpret_cast<float*>(frame.data[0])[i] = static_cast<float>(std::sin(2 * std::numbers::pi * turns) / 2);
    }
}

void WriteClip(const char* file) {
    AVFormatContext* made = nullptr;
    Check(avformat_alloc_output_context2(&made, nullptr, "mp4", file));
    const std::unique_ptr<AVFormatContext, decltype(&avformat_free_context)> output(made, &avformat_free_context);

    // Not every FFmpeg can write H.264, which is what ads come in.
    const AVCodec* h264 = avcodec_find_encoder_by_name("libx264");
    Encoder pictures(*output, h264 ? h264 : avcodec_find_encoder(AV_CODEC_ID_MPEG4), [](AVCodecContext& it) {
        it.width = WIDTH;
        it.height = HEIGHT;
        it.pix_fmt = AV_PIX_FMT_YUV420P;
        it.time_base = {1, PICTURE_RATE};
    });
    Encoder sound(*output, avcodec_find_encoder(AV_CODEC_ID_AAC), [](AVCodecContext& it) {
        it.sample_fmt = AV_SAMPLE_FMT_FLTP;
        it.sample_rate = SAMPLE_RATE;
        av_channel_layout_default(&it.ch_layout, 1);
        it.time_base = {1, SAMPLE_RATE};
    });

    Check(avio_open(&output->pb, file, AVIO_FLAG_WRITE));
    Check(avformat_write_header(output.get(), nullptr));
    // All pictures go in before any sound; the interleaving write holds packets back so that it
    // can order both tracks by time.
    pictures.Write(Paint);
    sound.Write(Hum);
    // Writes out the packets still held back and the file's index, so it has to come before the
    // file is closed.
    Check(av_write_trailer(output.get()));
    Check(avio_closep(&output->pb));
}

}  // namespace

int main(int count, char** arguments) {
    av_log_set_level(AV_LOG_ERROR);
    if (count == 2) WriteClip(arguments[1]);
    return count == 2 ? 0 : 2;
}
