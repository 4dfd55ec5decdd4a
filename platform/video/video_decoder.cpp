/*
 * Pulls packets of one video stream out of a local file, feeds them to the FFmpeg decoder and
 * hands back one picture at a time, converted to RGBA on request. Open builds a complete State and
 * publishes it in _s only when every step has succeeded, so the other methods need just a null
 * check. Next alternates between taking frames and feeding packets until a frame comes out. Once
 * _atEnd is set, by the end of the clip or by an error, Next returns false until Rewind or a new
 * Open clears it.
 */
#include "platform/video/video_decoder.h"

#include <cmath>

#include "platform/video/ffmpeg_library.h"

namespace engine {

namespace {
constexpr size_t kScalerSlack = 256;

}  // namespace

// Owns the FFmpeg objects of one open clip. The destructor also runs on a State that Open
// abandoned halfway; the FFmpeg free functions accept the pointers that are still null. A State
// may exist only after LoadFfmpeg succeeded, since its destructor calls through the loaded table.
struct VideoDecoder::State {
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  AVPacket* packet = nullptr;
  AVFrame* frame = nullptr;
  SwsContext* scaler = nullptr;
  int stream = -1;
  double timeBase = 0;
  double rate = 30;
  long nextIndex = 0;
  bool drained = false;  // the end of the file was sent to the decoder

  ~State() {
    Ffmpeg().sws_freeContext(scaler);
    Ffmpeg().av_frame_free(&frame);
    Ffmpeg().av_packet_free(&packet);
    Ffmpeg().avcodec_free_context(&codec);
    Ffmpeg().avformat_close_input(&format);
  }
};

VideoDecoder::VideoDecoder() = default;
VideoDecoder::~VideoDecoder() = default;

bool VideoDecoder::isOpen() const { return _s != nullptr; }
void VideoDecoder::Close() {
  _s.reset();
  _atEnd = false;
}

bool VideoDecoder::Open(const std::string& path) {
  Close();
  _error.clear();
  std::string why;
  if (!LoadFfmpeg(&why)) {
    _error = "no video decoding: " + why;
    return false;
  }
  auto s = std::make_unique<State>();
  // Local files only: a clip is always downloaded through the web layer first, which
  // checks certificates; FFmpeg's own network protocols would not.
  AVDictionary* opts = nullptr;
  Ffmpeg().av_dict_set(&opts, "protocol_whitelist", "file", 0);
  int rc = Ffmpeg().avformat_open_input(&s->format, path.c_str(), nullptr, &opts);
  // The open call leaves the options it did not use in the dictionary, so it is freed here, before
  // the result is looked at, on success and failure alike.
  Ffmpeg().av_dict_free(&opts);
  if (rc < 0) {
    _error = "cannot open " + path + ": " + FfmpegError(rc);
    return false;
  }
  if ((rc = Ffmpeg().avformat_find_stream_info(s->format, nullptr)) < 0) {
    _error = "no stream information in " + path + ": " + FfmpegError(rc);
    return false;
  }
  const AVCodec* decoder = nullptr;
  s->stream = Ffmpeg().av_find_best_stream(s->format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
  if (s->stream < 0 || !decoder) {
    _error = "no video stream that can be decoded in " + path;
    return false;
  }
  AVStream* st = s->format->streams[s->stream];
  s->codec = Ffmpeg().avcodec_alloc_context3(decoder);
  if (!s->codec || Ffmpeg().avcodec_parameters_to_context(s->codec, st->codecpar) < 0) {
    _error = "cannot set up the decoder for " + path;
    return false;
  }
  // Frame threads would add frames of latency; slice threads keep one frame in, one out.
  s->codec->thread_count = 2;
  s->codec->thread_type = FF_THREAD_SLICE;
  if ((rc = Ffmpeg().avcodec_open2(s->codec, decoder, nullptr)) < 0) {
    _error = "cannot open the decoder for " + path + ": " + FfmpegError(rc);
    return false;
  }
  if (s->codec->width <= 0 || s->codec->height <= 0 || s->codec->width > MaxSide || s->codec->height > MaxSide) {
    _error = "video size " + std::to_string(s->codec->width) + "x" + std::to_string(s->codec->height) + " refused in " + path;
    return false;
  }
  s->timeBase = av_q2d(st->time_base);
  // The average rate is preferred; 30000/1001 gives about 29.97 frames a second. A zero
  // denominator leaves the preset 30, and a rate above 240 is replaced by 30 below.
  AVRational r = st->avg_frame_rate.num > 0 ? st->avg_frame_rate : st->r_frame_rate;
  if (r.num > 0 && r.den > 0) s->rate = av_q2d(r);
  if (!(s->rate > 0 && s->rate <= 240)) s->rate = 30;
  s->packet = Ffmpeg().av_packet_alloc();
  s->frame = Ffmpeg().av_frame_alloc();
  if (!s->packet || !s->frame) {
    _error = "out of memory";
    return false;
  }
  _s = std::move(s);
  _atEnd = false;
  return true;
}

int VideoDecoder::width() const { return _s ? _s->codec->width : 0; }
int VideoDecoder::height() const { return _s ? _s->codec->height : 0; }
double VideoDecoder::frameRate() const { return _s ? _s->rate : 0; }

double VideoDecoder::duration() const {
  if (!_s) return 0;
  AVStream* st = _s->format->streams[_s->stream];
  // Stream durations count in time base units: 900000 at 1/90000 is 10 seconds. An unknown
  // duration is a negative marker, so the test against 0 skips it and the container's value is
  // tried.
  if (st->duration > 0) return st->duration * _s->timeBase;
  if (_s->format->duration > 0) return static_cast<double>(_s->format->duration) / AV_TIME_BASE;
  return 0;
}

long VideoDecoder::frameCount() const {
  if (!_s) return 0;
  AVStream* st = _s->format->streams[_s->stream];
  if (st->nb_frames > 0) return static_cast<long>(st->nb_frames);
  // An estimate: 10 seconds at 29.97 frames a second is 299.7, rounded to 300.
  return static_cast<long>(std::lround(duration() * _s->rate));
}

bool VideoDecoder::Next(VideoFrame& out, bool convert) {
  if (!_s || _atEnd) return false;
  State& s = *_s;
  for (;;) {
    // Frames are taken before anything is sent, because one packet can yield several frames and
    // the decoder may refuse new input while output is waiting.
    int rc = Ffmpeg().avcodec_receive_frame(s.codec, s.frame);
    if (rc == 0) break;
    if (rc == AVERROR_EOF) {
      _atEnd = true;
      return false;
    }
    if (rc != AVERROR(EAGAIN)) {
      _error = "decoding failed: " + FfmpegError(rc);
      _atEnd = true;
      return false;
    }
    // Nothing is left to feed once the end has been sent, so a decoder still asking for input
    // means the end; without this test the loop would go on reading.
    if (s.drained) {
      _atEnd = true;
      return false;
    }
    // The decoder wants more: the next packet of our stream, or the end of the file.
    for (;;) {
      rc = Ffmpeg().av_read_frame(s.format, s.packet);
      if (rc < 0) {
        // The null packet tells the decoder to give out the frames it still holds; the outer loop
        // collects them until AVERROR_EOF.
        Ffmpeg().avcodec_send_packet(s.codec, nullptr);
        s.drained = true;
        break;
      }
      if (s.packet->stream_index != s.stream) {
        Ffmpeg().av_packet_unref(s.packet);
        continue;
      }
      rc = Ffmpeg().avcodec_send_packet(s.codec, s.packet);
      Ffmpeg().av_packet_unref(s.packet);
      // A damaged packet is skipped; the decoder resynchronises on the next key frame.
      break;
    }
  }
  out.index = s.nextIndex++;
  int64_t pts = s.frame->best_effort_timestamp;
  AVStream* st = s.format->streams[s.stream];
  int64_t start = st->start_time == AV_NOPTS_VALUE ? 0 : st->start_time;
  // Times count from the stream's own start: with a time base of 1/15360 and a start of 1024, a
  // timestamp of 1536 gives 512/15360, about 0.033 seconds. Without a timestamp the frame number
  // over the rate stands in.
  out.time = pts == AV_NOPTS_VALUE ? out.index / s.rate : (pts - start) * s.timeBase;
  out.width = s.frame->width;
  out.height = s.frame->height;
  if (convert) {
    // Open checked the size the file announced, but a stream can change size midway, and the
    // buffer below is sized from this frame.
    if (out.width <= 0 || out.height <= 0 || out.width > MaxSide || out.height > MaxSide) {
      _error = "frame size changed to an unusable one";
      _atEnd = true;
      Ffmpeg().av_frame_unref(s.frame);
      return false;
    }
    // Returns the same scaler while size and format stay the same, otherwise frees it and makes
    // another, so the old pointer must be overwritten with the result.
    s.scaler = Ffmpeg().sws_getCachedContext(s.scaler, out.width, out.height, static_cast<AVPixelFormat>(s.frame->format),
                                    out.width, out.height, AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!s.scaler) {
      _error = "no conversion from the clip's pixel format";
      _atEnd = true;
      Ffmpeg().av_frame_unref(s.frame);
      return false;
    }
    // The scaler's vector code may write a little past the last row: room for it, then
    // the vector is trimmed to the picture (its storage stays).
    const size_t size = static_cast<size_t>(out.width) * out.height * 4;
    out.pixels.resize(size + kScalerSlack);
    uint8_t* dst[4] = {out.pixels.data(), nullptr, nullptr, nullptr};
    int dstStride[4] = {out.width * 4, 0, 0, 0};
    Ffmpeg().sws_scale(s.scaler, s.frame->data, s.frame->linesize, 0, out.height, dst, dstStride);
    out.pixels.resize(size);
  } else {
    out.pixels.clear();
  }
  Ffmpeg().av_frame_unref(s.frame);
  return true;
}

bool VideoDecoder::Rewind() {
  if (!_s) return false;
  State& s = *_s;
  int rc = Ffmpeg().av_seek_frame(s.format, s.stream, s.format->streams[s.stream]->start_time == AV_NOPTS_VALUE ? 0 : s.format->streams[s.stream]->start_time,
                         AVSEEK_FLAG_BACKWARD);
  if (rc < 0) {
    _error = "cannot rewind: " + FfmpegError(rc);
    return false;
  }
  // Drops frames held from the old position and lets a drained decoder accept packets again. When
  // the seek fails, this and the resets below are skipped, so _atEnd keeps its value.
  Ffmpeg().avcodec_flush_buffers(s.codec);
  s.nextIndex = 0;
  s.drained = false;
  _atEnd = false;
  return true;
}

}  // namespace engine
