// FFmpeg's libraries, loaded at the first call (a video is saved): see LazyLibrary.h. They bring
// dozens of codec libraries with them, which no start of the program should wait for.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/audio_fifo.h>
#include <libavutil/channel_layout.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include "platform/LazyLibrary.h"

// The library names of the versions whose headers the program is built with.
#define PARLARA_SONAME(name, major) PARLARA_SONAME_(name, major)
// The second macro is needed because # turns its argument into text without expanding it. The
// outer macro expands the version constant first: if it stands for 12, the pieces "lib" "avutil"
// ".so." "12" join into "libavutil.so.12". With one macro the constant's own name would end up in
// the file name, and dlopen would find no such library. The major must therefore expand to a plain
// number, not an expression.
#define PARLARA_SONAME_(name, major) "lib" #name ".so." #major

namespace {
// FFmpeg's functions fail with a negative error code.
parlara::platform::LazyLibrary avutil(PARLARA_SONAME(avutil, LIBAVUTIL_VERSION_MAJOR), -1);
// Tying the name to the header's major matters because callers read and write fields of structures
// such as AVCodecContext directly, and another major may lay them out differently. Each object has
// its own handle and is loaded on its own first use. The dynamic linker keeps one copy of a
// library per process for the same name, so a frame allocated through avutil can be handed to the
// encoder functions here.
parlara::platform::LazyLibrary avcodec(PARLARA_SONAME(avcodec, LIBAVCODEC_VERSION_MAJOR), -1);
// When the library is missing, a call does not touch its arguments. avformat_alloc_output_context2
// then answers -1 and leaves the caller's pointer as it was, so callers should set such pointers
// to null beforehand. The same goes for av_strerror and its text buffer. The functions that free
// things do nothing in that case, and each forwarder keeps the address it looked up first, so a
// failed lookup is not tried again.
parlara::platform::LazyLibrary avformat(PARLARA_SONAME(avformat, LIBAVFORMAT_VERSION_MAJOR), -1);
// The -1 matters most for functions that answer a count: swr_convert and swr_get_out_samples may
// rightly give 0 when no samples are ready, so 0 could not tell a missing library from an empty
// result. Callers must check the sign before using the count as a length or adding it to a
// position.
parlara::platform::LazyLibrary swresample(PARLARA_SONAME(swresample, LIBSWRESAMPLE_VERSION_MAJOR),
                                          -1);
// Functions that return pointers ignore the -1: sws_getContext and sws_getCoefficients give null
// when the library cannot be loaded, so that is the result to test before scaling. sws_scale,
// which otherwise answers the height of the output written, gives -1. A newly used function needs
// its own line below, with the library that defines it.
parlara::platform::LazyLibrary swscale(PARLARA_SONAME(swscale, LIBSWSCALE_VERSION_MAJOR), -1);
}  // namespace

// clang-format off
PARLARA_FORWARD(avutil, AVAudioFifo*, av_audio_fifo_alloc, (enum AVSampleFormat a0, int a1, int a2), (a0, a1, a2))
PARLARA_FORWARD(avutil, void, av_audio_fifo_free, (AVAudioFifo* a0), (a0))
PARLARA_FORWARD(avutil, int, av_audio_fifo_read, (AVAudioFifo* a0, void** a1, int a2), (a0, a1, a2))
PARLARA_FORWARD(avutil, int, av_audio_fifo_size, (AVAudioFifo* a0), (a0))
PARLARA_FORWARD(avutil, int, av_audio_fifo_write, (AVAudioFifo* a0, void** a1, int a2), (a0, a1, a2))
PARLARA_FORWARD(avutil, int, av_channel_layout_copy, (AVChannelLayout* a0, const AVChannelLayout* a1), (a0, a1))
PARLARA_FORWARD(avutil, void, av_channel_layout_default, (AVChannelLayout* a0, int a1), (a0, a1))
PARLARA_FORWARD(avutil, void, av_channel_layout_uninit, (AVChannelLayout* a0), (a0))
PARLARA_FORWARD(avutil, void, av_dict_free, (AVDictionary** a0), (a0))
PARLARA_FORWARD(avutil, int, av_dict_set, (AVDictionary** a0, const char* a1, const char* a2, int a3), (a0, a1, a2, a3))
PARLARA_FORWARD(avutil, AVFrame*, av_frame_alloc, (), ())
PARLARA_FORWARD(avutil, void, av_frame_free, (AVFrame** a0), (a0))
PARLARA_FORWARD(avutil, int, av_frame_get_buffer, (AVFrame* a0, int a1), (a0, a1))
PARLARA_FORWARD(avutil, int, av_frame_make_writable, (AVFrame* a0), (a0))
PARLARA_FORWARD(avutil, void, av_freep, (void* a0), (a0))
PARLARA_FORWARD(avutil, void, av_log_set_level, (int a0), (a0))
PARLARA_FORWARD(avutil, int, av_opt_set, (void* a0, const char* a1, const char* a2, int a3), (a0, a1, a2, a3))
PARLARA_FORWARD(avutil, int, av_samples_alloc_array_and_samples, (uint8_t*** a0, int* a1, int a2, int a3, enum AVSampleFormat a4, int a5), (a0, a1, a2, a3, a4, a5))
PARLARA_FORWARD(avutil, int, av_strerror, (int a0, char* a1, size_t a2), (a0, a1, a2))
PARLARA_FORWARD(avcodec, AVPacket*, av_packet_alloc, (), ())
PARLARA_FORWARD(avcodec, void, av_packet_free, (AVPacket** a0), (a0))
PARLARA_FORWARD(avcodec, void, av_packet_rescale_ts, (AVPacket* a0, AVRational a1, AVRational a2), (a0, a1, a2))
PARLARA_FORWARD(avcodec, AVCodecContext*, avcodec_alloc_context3, (const AVCodec* a0), (a0))
PARLARA_FORWARD(avcodec, const AVCodec*, avcodec_find_encoder, (enum AVCodecID a0), (a0))
PARLARA_FORWARD(avcodec, const AVCodec*, avcodec_find_encoder_by_name, (const char* a0), (a0))
PARLARA_FORWARD(avcodec, void, avcodec_free_context, (AVCodecContext** a0), (a0))
PARLARA_FORWARD(avcodec, int, avcodec_open2, (AVCodecContext* a0, const AVCodec* a1, AVDictionary** a2), (a0, a1, a2))
PARLARA_FORWARD(avcodec, int, avcodec_parameters_from_context, (AVCodecParameters* a0, const AVCodecContext* a1), (a0, a1))
PARLARA_FORWARD(avcodec, int, avcodec_receive_packet, (AVCodecContext* a0, AVPacket* a1), (a0, a1))
PARLARA_FORWARD(avcodec, int, avcodec_send_frame, (AVCodecContext* a0, const AVFrame* a1), (a0, a1))
PARLARA_FORWARD(avformat, int, av_interleaved_write_frame, (AVFormatContext* a0, AVPacket* a1), (a0, a1))
PARLARA_FORWARD(avformat, int, av_write_trailer, (AVFormatContext* a0), (a0))
PARLARA_FORWARD(avformat, int, avformat_alloc_output_context2, (AVFormatContext** a0, const AVOutputFormat* a1, const char* a2, const char* a3), (a0, a1, a2, a3))
PARLARA_FORWARD(avformat, void, avformat_free_context, (AVFormatContext* a0), (a0))
PARLARA_FORWARD(avformat, AVStream*, avformat_new_stream, (AVFormatContext* a0, const AVCodec* a1), (a0, a1))
PARLARA_FORWARD(avformat, int, avformat_write_header, (AVFormatContext* a0, AVDictionary** a1), (a0, a1))
PARLARA_FORWARD(avformat, int, avio_closep, (AVIOContext** a0), (a0))
PARLARA_FORWARD(avformat, int, avio_open, (AVIOContext** a0, const char* a1, int a2), (a0, a1, a2))
PARLARA_FORWARD(swresample, int, swr_alloc_set_opts2, (struct SwrContext** a0, AVChannelLayout* a1, enum AVSampleFormat a2, int a3, AVChannelLayout* a4, enum AVSampleFormat a5, int a6, int a7, void* a8), (a0, a1, a2, a3, a4, a5, a6, a7, a8))
PARLARA_FORWARD(swresample, int, swr_convert, (struct SwrContext* a0, uint8_t** a1, int a2, const uint8_t** a3, int a4), (a0, a1, a2, a3, a4))
PARLARA_FORWARD(swresample, void, swr_free, (struct SwrContext** a0), (a0))
PARLARA_FORWARD(swresample, int, swr_get_out_samples, (struct SwrContext* a0, int a1), (a0, a1))
PARLARA_FORWARD(swresample, int, swr_init, (struct SwrContext* a0), (a0))
PARLARA_FORWARD(swscale, void, sws_freeContext, (struct SwsContext* a0), (a0))
PARLARA_FORWARD(swscale, const int*, sws_getCoefficients, (int a0), (a0))
PARLARA_FORWARD(swscale, struct SwsContext*, sws_getContext, (int a0, int a1, enum AVPixelFormat a2, int a3, int a4, enum AVPixelFormat a5, int a6, SwsFilter* a7, SwsFilter* a8, const double* a9), (a0, a1, a2, a3, a4, a5, a6, a7, a8, a9))
PARLARA_FORWARD(swscale, int, sws_scale, (struct SwsContext* a0, const uint8_t* const* a1, const int* a2, int a3, int a4, uint8_t* const* a5, const int* a6), (a0, a1, a2, a3, a4, a5, a6))
PARLARA_FORWARD(swscale, int, sws_setColorspaceDetails, (struct SwsContext* a0, const int* a1, int a2, const int* a3, int a4, int a5, int a6, int a7), (a0, a1, a2, a3, a4, a5, a6, a7))
// clang-format on
