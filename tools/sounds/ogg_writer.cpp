/*
 * Encodes channels of samples as Ogg Vorbis and writes them to a file. Samples pass in chunks
 * through the Vorbis analysis, which yields packets; the Ogg stream gathers these into pages, and
 * the pages go to the output. The headers have to come first and an end mark last, so the encoder
 * writes the former when constructed and the latter at the end of Encode.
 */
#include "ogg_writer.hpp"

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include <vorbis/vorbisenc.h>

namespace sounds {
namespace {

/// The encoder's state for one file.
class Encoder {
public:
    Encoder(std::ostream& output, std::size_t channelCount, float quality) : output(output) {
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, static_cast<long>(channelCount), SAMPLE_RATE, quality) != 0) {
            // The destructor does not run for an object whose constructor throws, so `info` is
            // cleared here.
            vorbis_info_clear(&info);
            throw std::runtime_error("the encoder does not support this format");
        }
        vorbis_analysis_init(&dsp, &info);
        vorbis_block_init(&dsp, &block);
        ogg_stream_init(&stream, SERIAL_NUMBER);
        WriteHeaders();
    }
    // The library's structs point at one another, `block` to `dsp` and `dsp` to `info`; a copy
    // would share and free the same memory.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
    ~Encoder() {
        // Reverse order of set-up, because each part relies on the one set up before it.
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&dsp);
        vorbis_info_clear(&info);
    }

    void Encode(const Channels& channels) {
        // The first channel sets the length, so the others must be at least as long.
        const std::size_t length = channels.front().samples.size();
        for (std::size_t start = 0; start < length; start += CHUNK) {
            const auto count = static_cast<int>(std::min(CHUNK, length - start));
            float** buffers = vorbis_analysis_buffer(&dsp, count);
            for (const Signal& channel : channels) std::copy_n(&channel.samples[start], count, *buffers++);
            Submit(count);
        }
        // Lets the encoder finish the samples it still holds and mark the last packet.
        Submit(END_OF_STREAM);
    }

private:
    // Fixed, so that an unchanged recipe leaves its file unchanged.
    static constexpr int SERIAL_NUMBER = 1;
    static constexpr std::size_t CHUNK = 4096;
    static constexpr int END_OF_STREAM = 0;

    void WriteHeaders() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&dsp, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&stream, &header);
        vorbis_comment_clear(&comment);
        // Flushing ends the page early, since Ogg Vorbis requires audio to begin on a fresh page.
        WritePages(ogg_stream_flush);
    }

    void Submit(int sampleCount) {
        vorbis_analysis_wrote(&dsp, sampleCount);
        // A chunk may complete several blocks or none; leftover samples wait for the next call.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&dsp, &packet) == 1;)
                ogg_stream_packetin(&stream, &packet);
            WritePages(ogg_stream_pageout);
        }
    }

    void WritePages(int (*nextPage)(ogg_stream_state*, ogg_page*)) {
        // A page points into the stream's own memory, so it is written before the next one is
        // requested.
        for (ogg_page page; nextPage(&stream, &page) != 0;) {
            output.write(reinterpret_cast<const char*>(page.header), page.header_len);
            output.write(reinterpret_cast<const char*>(page.body), page.body_len);
        }
    }

    std::ostream& output;
    vorbis_info info{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    ogg_stream_state stream{};
};

}  // namespace

void WriteOgg(const std::filesystem::path& file, const Channels& channels, float quality) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream output(file, std::ios::binary);
    Encoder(output, channels.size(), quality).Encode(channels);
    // Stream errors raise no exception by default. A failed open or write leaves its mark on the
    // stream and shows up here.
    if (!output.flush()) throw std::runtime_error("cannot write " + file.string());
}

}  // namespace sounds
