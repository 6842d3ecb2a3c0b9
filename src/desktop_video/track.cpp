/*
 * Reads one track of an MP4 and keeps a single decoded frame in hand. Opening goes through file,
 * decoder and first frame in that order, and the first frame's timestamp becomes time zero. Taking
 * the waiting frame decodes its successor at once, so the cost of decoding falls on the call that
 * takes a frame.
 */
#include "track.hpp"

#include <utility>

namespace desktop {
namespace {

constexpr std::int64_t MOST_PIXELS = std::int64_t{4096} * 4096;
constexpr int DECODING_THREADS = 2;
/// No real track needs as many, and a made-up one must not hold the game.
constexpr int MOST_PACKETS_FOR_A_FRAME = 256;

}  // namespace

// Returning the track moves it, but `stream` stays valid: it points into the format context, whose
// address does not change.
std::optional<Track> Track::Open(const std::filesystem::path& file, AVMediaType kind) {
    Track track;
    if (!track.OpenFile(file) || !track.OpenDecoder(kind)) return std::nullopt;
    track.next = track.Decode();
    if (!track.next) return std::nullopt;
    track.firstTimestamp = track.next->best_effort_timestamp;
    return track;
}

Ffmpeg<AVFrame> Track::TakeDue(double seconds) {
    if (!next) return nullptr;
    const double ticks = static_cast<double>(next->best_effort_timestamp) - static_cast<double>(firstTimestamp);
    // With a time base of 1/90000, a first timestamp of 3000 and a next one of 6000, the frame is
    // due at 0.033 seconds. Once decoding gives null, `next` stays null and the track is over.
    return ticks * av_q2d(stream->time_base) <= seconds ? std::exchange(next, Decode()) : nullptr;
}

// The file came from a server. Left to guess its format, FFmpeg would follow a playlist to other files and hosts.
bool Track::OpenFile(const std::filesystem::path& file) {
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    AVFormatContext* opened = nullptr;
    // The "file:" prefix keeps a colon in the path from being read as a protocol. On failure
    // `opened` is null.
    avformat_open_input(&opened, ("file:" + file.string()).c_str(), av_find_input_format("mp4"), &options);
    av_dict_free(&options);
    input.reset(opened);
    return opened != nullptr;
}

bool Track::OpenDecoder(AVMediaType kind) {
    for (unsigned i = 0; i < input->nb_streams; ++i) {
        AVStream* candidate = input->streams[i];
        const bool isCover = (candidate->disposition & AV_DISPOSITION_ATTACHED_PIC) != 0;
        if (!stream && !isCover && candidate->codecpar->codec_type == kind) {
            stream = candidate;
        } else {
            // Tells the demuxer to drop the packets of the other streams.
            candidate->discard = AVDISCARD_ALL;
        }
    }
    const AVCodec* codec = stream ? avcodec_find_decoder(stream->codecpar->codec_id) : nullptr;
    if (codec) decoder.reset(avcodec_alloc_context3(codec));
    if (!decoder || avcodec_parameters_to_context(decoder.get(), stream->codecpar) < 0) return false;
    decoder->pkt_timebase = stream->time_base;
    decoder->max_pixels = MOST_PIXELS;
    // These limits follow the copied parameters and precede the opening, which is when the decoder
    // sets up its threads.
    decoder->thread_count = DECODING_THREADS;
    return avcodec_open2(decoder.get(), codec, nullptr) == 0;
}

Ffmpeg<AVFrame> Track::Decode() {
    Ffmpeg<AVFrame> frame(av_frame_alloc());
    const Ffmpeg<AVPacket> packet(av_packet_alloc());
    for (int packets = 0; frame && packet && packets < MOST_PACKETS_FOR_A_FRAME; ++packets) {
        // Frames are drawn before more packets are fed, as one packet may yield several frames or
        // none. After the input ends, the remaining frames come out here until the decoder reports
        // its end.
        const int result = avcodec_receive_frame(decoder.get(), frame.get());
        if (result == 0) return frame;
        if (result == AVERROR_EOF) break;

        if (av_read_frame(input.get(), packet.get()) < 0) {
            // Makes the decoder give up the frames that it still holds.
            avcodec_send_packet(decoder.get(), nullptr);
        } else if (packet->stream_index == stream->index) {
            avcodec_send_packet(decoder.get(), packet.get());
        }
        av_packet_unref(packet.get());
    }
    return nullptr;
}

}  // namespace desktop
