/*
 * Encodes still pictures and 16-bit sound into an MP4 file through FFmpeg. The calls go in the
 * order open, then setPicture, writeFrame and writeSound as often as needed, then finish;
 * headerWritten guards all but the first. Frames go straight to the video encoder, while sound
 * passes through the resampler into a fifo that cuts it into the frame size the AAC encoder wants.
 * Both encoders hand their packets to drain, which passes them to the muxer. Times come from two
 * running counters, one of frames and one of samples, so picture and sound stay in step only if
 * the caller writes equal durations of both.
 */
#include "video/Mp4Writer.h"

#include <QCoreApplication>
#include <QFile>
#include <vector>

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

namespace parlara {

namespace {

// Seconds between key frames, where a player starts decoding when it jumps. Each costs a whole
// picture (a photo: some 250 KB), while the frames between them cost nearly nothing; a change of
// picture makes a key frame of its own.
constexpr int kKeyFrameSeconds = 30;
// Used when the encoder lists its rates and the sound's own is not among them; the resampler then
// converts to it.
constexpr int kSoundRateFallback = 44100;
constexpr int kEncoderThreads = 4;

QString ffmpegError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromLocal8Bit(text);
}

// The encoder's rate nearest above the sound's (AAC takes a fixed list of rates).
int soundRateFor(const AVCodec* codec, int rate) {
    // No list means that the encoder names no restriction. A list ends with a zero entry, which
    // stops the loop.
    if (!codec->supported_samplerates) return rate;
    for (const int* r = codec->supported_samplerates; *r; ++r) {
        if (*r == rate) return rate;
    }
    return kSoundRateFallback;
}

}  // namespace

// Owns every FFmpeg object of one video. Each pointer starts as null and is filled step by step
// while opening, so the destructor can clean up after a failure at any stage.
struct Mp4Writer::State {
    Format format;
    QString error;
    AVFormatContext* out = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* audio = nullptr;
    AVStream* videoStream = nullptr;
    AVStream* audioStream = nullptr;
    SwsContext* scaler = nullptr;
    SwrContext* resampler = nullptr;
    AVAudioFifo* fifo = nullptr;
    AVFrame* picture = nullptr;
    AVFrame* sound = nullptr;
    AVPacket* packet = nullptr;
    uint8_t** converted = nullptr;  // resampled sound before it enters the fifo
    int convertedCapacity = 0;
    // The next timestamps, in units of each encoder's time base: at 25 frames per second frame 50
    // is shown at 2 s, and at 44100 Hz sample 88200 is heard at 2 s.
    int64_t nextFrame = 0;
    int64_t nextSample = 0;
    // Tells the destructor that out->pb still has to be closed.
    bool fileOpen = false;
    // True between a successful open and the trailer, the only time in which pictures and sound
    // are accepted.
    bool headerWritten = false;

    ~State() {
        // The samples lie in one block that starts at converted[0]; the array of channel pointers
        // is a second allocation and goes after it.
        if (converted) av_freep(&converted[0]);
        av_freep(&converted);
        av_audio_fifo_free(fifo);
        swr_free(&resampler);
        sws_freeContext(scaler);
        av_frame_free(&picture);
        av_frame_free(&sound);
        av_packet_free(&packet);
        avcodec_free_context(&video);
        avcodec_free_context(&audio);
        // Freeing the format context does not close its file, so that comes first.
        if (out && fileOpen) avio_closep(&out->pb);
        avformat_free_context(out);
    }

    // Keeps the message for error() and returns false, so that a caller can fail in one statement.
    // A code of 0 means that FFmpeg gave no reason, and the text stands alone.
    bool fail(const QString& what, int code) {
        error = code ? what + ": " + ffmpegError(code) : what;
        return false;
    }

    bool openVideo();
    bool openAudio();
    bool drain(AVCodecContext* codec, AVStream* stream);
    bool encodeSound(int samples);
};

// Sets up encoder, stream, reusable frame and colour converter. The encoder's settings have to be
// made before avcodec_open2, which reads them.
bool Mp4Writer::State::openVideo() {
    const AVCodec* codec = avcodec_find_encoder_by_name("libx264");
    if (!codec)
        return fail(QCoreApplication::translate(
                        "Mp4Writer", "This computer's FFmpeg has no H.264 encoder (libx264)"),
                    0);
    videoStream = avformat_new_stream(out, nullptr);
    video = avcodec_alloc_context3(codec);
    if (!videoStream || !video)
        return fail(
            QCoreApplication::translate("Mp4Writer", "The video encoder could not be set up"), 0);
    // With the 4:2:0 format below, libx264 accepts only an even width and height; an odd one fails
    // at avcodec_open2.
    video->width = format.frameSize.width();
    video->height = format.frameSize.height();
    video->pix_fmt = AV_PIX_FMT_YUV420P;
    // One tick is one frame, which lets writeFrame use a plain frame counter as the timestamp.
    video->time_base = {1, format.framesPerSecond};
    video->framerate = {format.framesPerSecond, 1};
    // At 25 frames per second this is 750 frames.
    video->gop_size = format.framesPerSecond * kKeyFrameSeconds;
    // Tagged as HD video is: players then turn it back into the same colours.
    video->color_primaries = AVCOL_PRI_BT709;
    video->color_trc = AVCOL_TRC_BT709;
    video->colorspace = AVCOL_SPC_BT709;
    video->color_range = AVCOL_RANGE_MPEG;
    // MP4 keeps the codec's headers once in the file header and not in the packets. The flag makes
    // the encoder supply them when it is opened.
    if (out->oformat->flags & AVFMT_GLOBALHEADER) video->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    av_opt_set(video->priv_data, "preset", "veryfast", 0);
    av_opt_set(video->priv_data, "tune", "stillimage", 0);
    av_opt_set(video->priv_data, "profile", "high", 0);
    // x264 sizes its frame threads and their queues by the cores (340 MB on 15 of them): a few
    // threads that share each frame by slices hold no frames of their own, and a short
    // look-ahead is plenty for pictures that stand still. The same video on every machine.
    video->thread_count = kEncoderThreads;
    av_opt_set(video->priv_data, "x264-params", "sliced-threads=1:rc-lookahead=5", 0);
    if (int r = avcodec_open2(video, codec, nullptr); r < 0) {
        return fail(
            QCoreApplication::translate("Mp4Writer", "The video encoder could not be opened"), r);
    }
    // Comes after opening, because only then does the context hold the codec headers that the
    // stream needs.
    if (int r = avcodec_parameters_from_context(videoStream->codecpar, video); r < 0) {
        return fail(
            QCoreApplication::translate("Mp4Writer", "The video stream could not be set up"), r);
    }
    // Only a wish: the muxer may choose another time base when it writes the header, hence the
    // rescaling in drain.
    videoStream->time_base = video->time_base;
    videoStream->avg_frame_rate = video->framerate;

    picture = av_frame_alloc();
    if (!picture)
        return fail(QCoreApplication::translate("Mp4Writer", "Out of memory"), AVERROR(ENOMEM));
    picture->format = video->pix_fmt;
    picture->width = video->width;
    picture->height = video->height;
    picture->color_primaries = video->color_primaries;
    picture->color_trc = video->color_trc;
    picture->colorspace = video->colorspace;
    picture->color_range = video->color_range;
    // Allocates by the format, width and height set above.
    if (int r = av_frame_get_buffer(picture, 0); r < 0)
        return fail(QCoreApplication::translate("Mp4Writer", "Out of memory"), r);
    // Source and target have the same size, so this converts pixel formats only. RGB0 is the byte
    // order of the image setPicture passes in.
    scaler =
        sws_getContext(video->width, video->height, AV_PIX_FMT_RGB0, video->width, video->height,
                       AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scaler)
        return fail(
            QCoreApplication::translate("Mp4Writer", "The picture converter could not be set up"),
            0);
    // Full-range RGB into the limited range and matrix the stream is tagged with.
    const int* bt709 = sws_getCoefficients(SWS_CS_ITU709);
    // The 1 and the 0 after the tables are full range in and limited range out. Then come
    // brightness 0 and contrast and saturation 1 << 16, which is 1.0 in 16.16 fixed point, so the
    // picture is not altered otherwise.
    sws_setColorspaceDetails(scaler, bt709, 1, bt709, 0, 0, 1 << 16, 1 << 16);
    return true;
}

// Sets up encoder, stream, resampler, fifo and reusable frame. The fifo and the frame need
// frame_size, which is known only once the encoder is open.
bool Mp4Writer::State::openAudio() {
    const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_AAC);
    if (!codec)
        return fail(
            QCoreApplication::translate("Mp4Writer", "This computer's FFmpeg has no AAC encoder"),
            0);
    audioStream = avformat_new_stream(out, nullptr);
    audio = avcodec_alloc_context3(codec);
    if (!audioStream || !audio)
        return fail(
            QCoreApplication::translate("Mp4Writer", "The sound encoder could not be set up"), 0);
    // Mono stays mono and anything wider becomes stereo: six channels are mixed down to two by the
    // resampler.
    const int channels = format.channels >= 2 ? 2 : 1;
    av_channel_layout_default(&audio->ch_layout, channels);
    audio->sample_rate = soundRateFor(codec, format.sampleRate);
    audio->sample_fmt = AV_SAMPLE_FMT_FLTP;
    audio->bit_rate = channels == 2 ? 128000 : 64000;
    // One tick is one sample, matching nextSample.
    audio->time_base = {1, audio->sample_rate};
    if (out->oformat->flags & AVFMT_GLOBALHEADER) audio->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (int r = avcodec_open2(audio, codec, nullptr); r < 0) {
        return fail(
            QCoreApplication::translate("Mp4Writer", "The sound encoder could not be opened"), r);
    }
    if (int r = avcodec_parameters_from_context(audioStream->codecpar, audio); r < 0) {
        return fail(
            QCoreApplication::translate("Mp4Writer", "The sound stream could not be set up"), r);
    }
    audioStream->time_base = audio->time_base;

    // Describes the sound as the caller delivers it, with its original channel count and rate; the
    // resampler bridges the difference to the encoder's.
    AVChannelLayout inLayout;
    av_channel_layout_default(&inLayout, format.channels);
    int r =
        swr_alloc_set_opts2(&resampler, &audio->ch_layout, AV_SAMPLE_FMT_FLTP, audio->sample_rate,
                            &inLayout, AV_SAMPLE_FMT_S16, format.sampleRate, 0, nullptr);
    // The resampler has its own copy by now. Released before the check, so that the failure path
    // does not leak it.
    av_channel_layout_uninit(&inLayout);
    if (r < 0 || (r = swr_init(resampler)) < 0) {
        return fail(
            QCoreApplication::translate("Mp4Writer", "The sound converter could not be set up"), r);
    }
    // Room for one frame is just a start: the fifo grows when more is written.
    fifo = av_audio_fifo_alloc(audio->sample_fmt, channels, audio->frame_size);
    sound = av_frame_alloc();
    if (!fifo || !sound)
        return fail(QCoreApplication::translate("Mp4Writer", "Out of memory"), AVERROR(ENOMEM));
    sound->format = audio->sample_fmt;
    sound->sample_rate = audio->sample_rate;
    sound->nb_samples = audio->frame_size;
    if ((r = av_channel_layout_copy(&sound->ch_layout, &audio->ch_layout)) < 0 ||
        (r = av_frame_get_buffer(sound, 0)) < 0) {
        return fail(QCoreApplication::translate("Mp4Writer", "Out of memory"), r);
    }
    return true;
}

// Moves every packet that is ready from an encoder to the file. Called after each frame sent, and
// once more in finish after the end signal.
bool Mp4Writer::State::drain(AVCodecContext* codec, AVStream* stream) {
    for (;;) {
        int r = avcodec_receive_packet(codec, packet);
        // EAGAIN means the encoder wants more input first, EOF that it has been flushed
        // completely. Neither is a failure.
        if (r == AVERROR(EAGAIN) || r == AVERROR_EOF) return true;
        if (r < 0) return fail(QCoreApplication::translate("Mp4Writer", "Encoding failed"), r);
        // From encoder ticks to stream ticks: frame 1 at 25 frames per second becomes 512 if the
        // muxer has settled on 1/12800 s.
        av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
        packet->stream_index = stream->index;
        // Holds packets back as needed to order sound and picture by time. It takes over the
        // packet's data and leaves the packet blank for the next round.
        if ((r = av_interleaved_write_frame(out, packet)) < 0) {
            return fail(QCoreApplication::translate("Mp4Writer", "The video could not be written"),
                        r);
        }
    }
}

// Encodes that many samples from the fifo (a full frame, or less at the end).
bool Mp4Writer::State::encodeSound(int samples) {
    // The encoder may still refer to the samples of the previous frame; this gives the frame a
    // buffer of its own in that case.
    if (int r = av_frame_make_writable(sound); r < 0)
        return fail(QCoreApplication::translate("Mp4Writer", "Out of memory"), r);
    sound->nb_samples = av_audio_fifo_read(fifo, reinterpret_cast<void**>(sound->data), samples);
    // The first sample's position: with frames of 1024 samples 0, 1024, 2048 and so on.
    sound->pts = nextSample;
    nextSample += sound->nb_samples;
    if (int r = avcodec_send_frame(audio, sound); r < 0)
        return fail(QCoreApplication::translate("Mp4Writer", "Encoding failed"), r);
    return drain(audio, audioStream);
}

// The log level set here is global to FFmpeg, so it holds for the whole process and not just for
// this writer.
Mp4Writer::Mp4Writer() : s_(std::make_unique<State>()) {
    // Failures come back as codes and are told in the program's own words; FFmpeg's running
    // notes on the terminal would only drown them.
    av_log_set_level(AV_LOG_QUIET);
}

// Defined here, where State is a complete type. A writer destroyed before finish closes its file
// without a trailer, which leaves no playable video.
Mp4Writer::~Mp4Writer() = default;

const QString& Mp4Writer::error() const {
    return s_->error;
}

// Both encoders are opened before the file is created, so a missing encoder neither leaves an
// empty file behind nor overwrites an existing one. The header comes last because it describes
// both streams.
bool Mp4Writer::open(const QString& path, const Format& format) {
    State& s = *s_;
    s.format = format;
    if (format.frameSize.isEmpty() || format.framesPerSecond <= 0 || format.sampleRate <= 0 ||
        format.channels <= 0) {
        return s.fail(QCoreApplication::translate(
                          "Mp4Writer", "The recording's format cannot be made into a video"),
                      0);
    }
    // "file:" keeps a name with a colon from being read as another protocol.
    const QByteArray url = "file:" + QFile::encodeName(path);
    int r = avformat_alloc_output_context2(&s.out, nullptr, "mp4", url.constData());
    if (r < 0 || !s.out)
        return s.fail(
            QCoreApplication::translate("Mp4Writer", "The MP4 writer could not be set up"), r);
    s.packet = av_packet_alloc();
    if (!s.packet)
        return s.fail(QCoreApplication::translate("Mp4Writer", "Out of memory"), AVERROR(ENOMEM));
    if (!s.openVideo() || !s.openAudio()) return false;
    if ((r = avio_open(&s.out->pb, url.constData(), AVIO_FLAG_WRITE)) < 0) {
        return s.fail(
            QCoreApplication::translate("Mp4Writer", "The video file could not be created"), r);
    }
    // Set before the header is written, so that the file is also closed if that fails.
    s.fileOpen = true;
    AVDictionary* options = nullptr;
    // Puts the index at the front of the finished file, so that playback can start before all of
    // it has loaded.
    av_dict_set(&options, "movflags", "+faststart", 0);
    r = avformat_write_header(s.out, &options);
    // avformat_write_header leaves the options it did not use in the dictionary, so it is freed
    // whatever the result.
    av_dict_free(&options);
    if (r < 0)
        return s.fail(QCoreApplication::translate("Mp4Writer", "The video could not be written"),
                      r);
    s.headerWritten = true;
    return true;
}

// Only replaces the picture that writeFrame encodes; nothing reaches the file yet. The size must
// be exactly the one given to open, as nothing is scaled here.
bool Mp4Writer::setPicture(const QImage& picture) {
    State& s = *s_;
    if (!s.headerWritten)
        return s.fail(QCoreApplication::translate("Mp4Writer", "The video file is not open"), 0);
    const QImage rgb = picture.convertToFormat(QImage::Format_RGBX8888);
    if (rgb.size() != s.format.frameSize)
        return s.fail(QCoreApplication::translate("Mp4Writer", "A frame has the wrong size"), 0);
    // The encoder may still hold the last picture: write into a buffer of our own.
    if (int r = av_frame_make_writable(s.picture); r < 0)
        return s.fail(QCoreApplication::translate("Mp4Writer", "Out of memory"), r);
    const uint8_t* planes[] = {rgb.constBits()};
    // The distance between rows in bytes, including any padding QImage adds at their ends.
    const int strides[] = {static_cast<int>(rgb.bytesPerLine())};
    sws_scale(s.scaler, planes, strides, 0, rgb.height(), s.picture->data, s.picture->linesize);
    return true;
}

// Encodes the current picture for one frame's duration. A picture that stands for 3 s at 25 frames
// per second takes one setPicture and 75 calls of this, so setPicture has to come first.
bool Mp4Writer::writeFrame() {
    State& s = *s_;
    if (!s.headerWritten)
        return s.fail(QCoreApplication::translate("Mp4Writer", "The video file is not open"), 0);
    // Only the timestamp changes between repeats of a picture.
    s.picture->pts = s.nextFrame++;
    if (int r = avcodec_send_frame(s.video, s.picture); r < 0) {
        return s.fail(QCoreApplication::translate("Mp4Writer", "Encoding failed"), r);
    }
    return s.drain(s.video, s.videoStream);
}

// Takes interleaved samples; frames counts them per channel. Null samples with a count of 0 flush
// the resampler, as finish does. Sound that does not fill an encoder frame waits in the fifo for
// the next call.
bool Mp4Writer::writeSound(const int16_t* samples, int frames) {
    State& s = *s_;
    if (!s.headerWritten)
        return s.fail(QCoreApplication::translate("Mp4Writer", "The video file is not open"), 0);
    // An upper limit that includes what the resampler still holds. From 10000 Hz to 44100 Hz, 1000
    // frames need room for at least 4410.
    const int room = swr_get_out_samples(s.resampler, frames);
    if (room <= 0) return true;
    // The buffer is kept between calls and replaced only by a larger one.
    if (room > s.convertedCapacity) {
        if (s.converted) av_freep(&s.converted[0]);
        av_freep(&s.converted);
        const int r = av_samples_alloc_array_and_samples(
            &s.converted, nullptr, s.audio->ch_layout.nb_channels, room, s.audio->sample_fmt, 0);
        if (r < 0) return s.fail(QCoreApplication::translate("Mp4Writer", "Out of memory"), r);
        s.convertedCapacity = room;
    }
    const auto* in = reinterpret_cast<const uint8_t*>(samples);
    const int got = swr_convert(s.resampler, s.converted, room, samples ? &in : nullptr, frames);
    if (got < 0)
        return s.fail(QCoreApplication::translate("Mp4Writer", "The sound could not be converted"),
                      got);
    if (got > 0 && av_audio_fifo_write(s.fifo, reinterpret_cast<void**>(s.converted), got) < got) {
        return s.fail(QCoreApplication::translate("Mp4Writer", "Out of memory"), AVERROR(ENOMEM));
    }
    // With a frame size of 1024, 2500 waiting samples give two frames and leave 452.
    while (av_audio_fifo_size(s.fifo) >= s.audio->frame_size) {
        if (!s.encodeSound(s.audio->frame_size)) return false;
    }
    return true;
}

// Completes the file. The order matters: the resampler empties into the fifo, the fifo into the
// encoder, the encoders into the muxer, and only then can the trailer be written.
bool Mp4Writer::finish() {
    State& s = *s_;
    if (!s.headerWritten)
        return s.fail(QCoreApplication::translate("Mp4Writer", "The video file is not open"), 0);
    // What the resampler still holds, then the short last frame.
    if (!writeSound(nullptr, 0)) return false;
    // The one place that may send a short frame, such as those 452 samples; the encoder accepts
    // one only as its last.
    if (av_audio_fifo_size(s.fifo) > 0 && !s.encodeSound(av_audio_fifo_size(s.fifo))) {
        return false;
    }
    for (auto [codec, stream] : {std::pair{s.audio, s.audioStream}, {s.video, s.videoStream}}) {
        // A null frame signals the end: the encoder releases the frames it held for look-ahead,
        // and drain then runs until EOF.
        if (int r = avcodec_send_frame(codec, nullptr); r < 0)
            return s.fail(QCoreApplication::translate("Mp4Writer", "Encoding failed"), r);
        if (!s.drain(codec, stream)) return false;
    }
    // Writes out the packets still queued for interleaving and the index, then moves the index to
    // the front.
    if (int r = av_write_trailer(s.out); r < 0)
        return s.fail(QCoreApplication::translate("Mp4Writer", "The video could not be written"),
                      r);
    // From here on further pictures, sound or a second finish are refused.
    s.headerWritten = false;
    // Writing is buffered, so a full disk may show only here. Read before closing, which frees pb.
    const int written = s.out->pb->error;
    s.fileOpen = false;
    // Closed before either error is reported, so the file is released on those paths too.
    const int closed = avio_closep(&s.out->pb);
    if (written < 0)
        return s.fail(QCoreApplication::translate("Mp4Writer", "The video could not be written"),
                      written);
    if (closed < 0)
        return s.fail(QCoreApplication::translate("Mp4Writer", "The video could not be written"),
                      closed);
    return true;
}

}  // namespace parlara
