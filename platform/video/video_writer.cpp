/*
 * Turns raw RGBA frames into an MP4 file through FFmpeg, which is loaded at run time. Open sets up
 * the muxer, encoder, frame buffer and colour converter; each Write converts one picture to YUV,
 * sends it to the encoder and lets Drain move finished packets into the file; Close flushes what
 * the encoder still holds and writes the trailer. The calls must come in that order, and they
 * share one State, which exists only after a successful Open. A failing step leaves its reason in
 * the error text in most cases.
 */
#include "platform/video/video_writer.h"

#include "platform/video/ffmpeg_library.h"

namespace engine {

struct VideoWriter::State {
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  AVStream* stream = nullptr;
  AVFrame* frame = nullptr;
  AVPacket* packet = nullptr;
  SwsContext* scaler = nullptr;
  int width = 0, height = 0;
  int64_t nextPts = 0;
  bool headerWritten = false;
  bool closed = false;

  // A State is created only after LoadFfmpeg succeeded, so the library can be called here. This
  // also cleans up after an Open that failed halfway, when some pointers are still null.
  ~State() {
    Ffmpeg().sws_freeContext(scaler);
    Ffmpeg().av_frame_free(&frame);
    Ffmpeg().av_packet_free(&packet);
    Ffmpeg().avcodec_free_context(&codec);
    if (format) {
      if (format->pb) Ffmpeg().avio_closep(&format->pb);
      Ffmpeg().avformat_free_context(format);
    }
  }
};

VideoWriter::VideoWriter() = default;
VideoWriter::~VideoWriter() {
  if (_s && !_s->closed) Close();
}

std::string VideoWriter::codecName() const { return _s && _s->codec ? _s->codec->codec->name : ""; }

bool VideoWriter::Open(const std::string& path, int width, int height, int fps) {
  _s.reset();
  _error.clear();
  // Chroma in YUV 4:2:0 is stored at half size in both directions, so odd sizes are refused:
  // 640x480 passes, 641x480 does not.
  if (width <= 0 || height <= 0 || width % 2 || height % 2 || fps <= 0) {
    _error = "width and height must be even and positive, and the rate positive";
    return false;
  }
  std::string why;
  if (!LoadFfmpeg(&why)) {
    _error = "no video encoding: " + why;
    return false;
  }
  auto s = std::make_unique<State>();
  s->width = width;
  s->height = height;
  int rc = Ffmpeg().avformat_alloc_output_context2(&s->format, nullptr, "mp4", path.c_str());
  if (rc < 0 || !s->format) {
    _error = "no MP4 muxer: " + FfmpegError(rc);
    return false;
  }
  const AVCodec* encoder = Ffmpeg().avcodec_find_encoder_by_name("libx264");
  if (!encoder) encoder = Ffmpeg().avcodec_find_encoder(AV_CODEC_ID_MPEG4);
  if (!encoder) {
    _error = "no H.264 or MPEG-4 encoder";
    return false;
  }
  s->stream = Ffmpeg().avformat_new_stream(s->format, nullptr);
  s->codec = Ffmpeg().avcodec_alloc_context3(encoder);
  if (!s->stream || !s->codec) {
    _error = "out of memory";
    return false;
  }
  s->codec->width = width;
  s->codec->height = height;
  // Timestamps count frames: at 30 fps one tick is 1/30 s, so frame 45 is shown at 1.5 s.
  s->codec->time_base = AVRational{1, fps};
  s->codec->framerate = AVRational{fps, 1};
  s->codec->pix_fmt = AV_PIX_FMT_YUV420P;
  // At least one key frame per second of video, which keeps seeking short.
  s->codec->gop_size = fps;
  s->codec->max_b_frames = 0;
  // An eighth of a bit per pixel: 640x480 at 30 fps gives 1,152,000 bits per second. The cast
  // comes first so that the product is computed in 64 bits.
  s->codec->bit_rate = static_cast<int64_t>(width) * height * fps / 8;
  // MP4 keeps the codec's setup data in the file header, not in the packets. The flag has to be
  // set before the encoder is opened.
  if (s->format->oformat->flags & AVFMT_GLOBALHEADER) s->codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  if (std::string(encoder->name) == "libx264") {
    Ffmpeg().av_opt_set(s->codec->priv_data, "preset", "veryfast", 0);
    Ffmpeg().av_opt_set(s->codec->priv_data, "tune", "animation", 0);
    // One thread and no look-ahead: the same bytes every build.
    s->codec->thread_count = 1;
  } else {
    s->codec->qmax = 8;
  }
  if ((rc = Ffmpeg().avcodec_open2(s->codec, encoder, nullptr)) < 0) {
    _error = std::string("cannot open the encoder ") + encoder->name + ": " + FfmpegError(rc);
    return false;
  }
  // Copied after opening, because the encoder fills in its setup data only then, and before the
  // header that stores it is written.
  Ffmpeg().avcodec_parameters_from_context(s->stream->codecpar, s->codec);
  s->stream->time_base = s->codec->time_base;
  s->stream->avg_frame_rate = s->codec->framerate;
  if ((rc = Ffmpeg().avio_open(&s->format->pb, path.c_str(), AVIO_FLAG_WRITE)) < 0) {
    _error = "cannot write " + path + ": " + FfmpegError(rc);
    return false;
  }
  AVDictionary* opts = nullptr;
  // The index at the front, so a player can start before the whole file is read.
  Ffmpeg().av_dict_set(&opts, "movflags", "+faststart", 0);
  rc = Ffmpeg().avformat_write_header(s->format, &opts);
  // The muxer leaves options it did not use in the dictionary, so it is freed whether or not the
  // header was written.
  Ffmpeg().av_dict_free(&opts);
  if (rc < 0) {
    _error = "cannot write the MP4 header: " + FfmpegError(rc);
    return false;
  }
  s->headerWritten = true;
  s->frame = Ffmpeg().av_frame_alloc();
  s->packet = Ffmpeg().av_packet_alloc();
  if (!s->frame || !s->packet) {
    _error = "out of memory";
    return false;
  }
  // Format and size must be set before av_frame_get_buffer, which works out the planes from them.
  s->frame->format = s->codec->pix_fmt;
  s->frame->width = width;
  s->frame->height = height;
  if (Ffmpeg().av_frame_get_buffer(s->frame, 0) < 0) {
    _error = "out of memory";
    return false;
  }
  s->scaler = Ffmpeg().sws_getContext(width, height, AV_PIX_FMT_RGBA, width, height, AV_PIX_FMT_YUV420P, SWS_BILINEAR, nullptr,
                             nullptr, nullptr);
  if (!s->scaler) {
    _error = "no RGBA to YUV conversion";
    return false;
  }
  // Only a complete setup is kept. After a failed Open _s stays null, so Write and Close return
  // false.
  _s = std::move(s);
  return true;
}

// Takes packets until the encoder has no more. Without flush, EAGAIN means it wants another frame
// first, which is a normal end; with flush, only end of stream is.
bool VideoWriter::Drain(bool flush) {
  State& s = *_s;
  for (;;) {
    int rc = Ffmpeg().avcodec_receive_packet(s.codec, s.packet);
    if (rc == AVERROR(EAGAIN) && !flush) return true;
    if (rc == AVERROR_EOF) return true;
    if (rc < 0) {
      _error = "encoding failed: " + FfmpegError(rc);
      return false;
    }
    // The muxer may have replaced the stream's time base while writing the header. If it chose
    // 1/15360, timestamp 45 in 1/30 s becomes 23040.
    Ffmpeg().av_packet_rescale_ts(s.packet, s.codec->time_base, s.stream->time_base);
    s.packet->stream_index = s.stream->index;
    rc = Ffmpeg().av_interleaved_write_frame(s.format, s.packet);
    if (rc < 0) {
      _error = "cannot write a frame: " + FfmpegError(rc);
      return false;
    }
  }
}

bool VideoWriter::Write(const uint8_t* rgba) {
  if (!_s || _s->closed || !rgba) return false;
  State& s = *_s;
  // The encoder may still hold a reference to the previous picture's buffer; this gives the frame
  // its own copy before the pixels are overwritten.
  if (Ffmpeg().av_frame_make_writable(s.frame) < 0) return false;
  const uint8_t* src[4] = {rgba, nullptr, nullptr, nullptr};
  // Rows are tightly packed, 2560 bytes each at a width of 640, so rgba must hold width * height *
  // 4 bytes.
  int srcStride[4] = {s.width * 4, 0, 0, 0};
  Ffmpeg().sws_scale(s.scaler, src, srcStride, 0, s.height, s.frame->data, s.frame->linesize);
  s.frame->pts = s.nextPts++;
  int rc = Ffmpeg().avcodec_send_frame(s.codec, s.frame);
  if (rc < 0) {
    _error = "encoding failed: " + FfmpegError(rc);
    return false;
  }
  return Drain(false);
}

bool VideoWriter::Close() {
  if (!_s || _s->closed) return false;
  State& s = *_s;
  // Set before any step can fail, so a second Close, a later Write and the destructor leave the
  // file alone.
  s.closed = true;
  // A null frame tells the encoder that no more input comes, and it then releases the packets it
  // held back.
  bool ok = Ffmpeg().avcodec_send_frame(s.codec, nullptr) >= 0 && Drain(true);
  if (s.headerWritten && Ffmpeg().av_write_trailer(s.format) < 0) ok = false;
  // avio_closep also nulls the pointer, so ~State does not close the file again.
  if (s.format->pb) Ffmpeg().avio_closep(&s.format->pb);
  return ok;
}

}  // namespace engine
