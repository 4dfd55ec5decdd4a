// FFmpeg's decoding, encoding and scaling libraries, opened on first use instead of linked:
// the game starts without loading them (and the hundred libraries they pull in) and pays
// for them only when a clip is played or written. Used by VideoDecoder and VideoWriter.
#pragma once

#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

namespace engine {

// Every FFmpeg function the video layer calls, looked up by name.
#define MB_FFMPEG_FUNCTIONS(X)                                                                                     \
  X(av_dict_free) X(av_dict_set) X(av_find_best_stream) X(av_frame_alloc) X(av_frame_free) X(av_frame_get_buffer) \
  X(av_frame_make_writable) X(av_frame_unref) X(av_interleaved_write_frame) X(av_log_set_level) X(av_opt_set)     \
  X(av_packet_alloc) X(av_packet_free) X(av_packet_rescale_ts) X(av_packet_unref) X(av_read_frame)                \
  X(av_seek_frame) X(av_strerror) X(av_write_trailer) X(avcodec_alloc_context3) X(avcodec_find_encoder)           \
  X(avcodec_find_encoder_by_name) X(avcodec_flush_buffers) X(avcodec_free_context) X(avcodec_open2)               \
  X(avcodec_parameters_from_context) X(avcodec_parameters_to_context) X(avcodec_receive_frame)                    \
  X(avcodec_receive_packet) X(avcodec_send_frame) X(avcodec_send_packet) X(avformat_alloc_output_context2)        \
  X(avformat_close_input) X(avformat_find_stream_info) X(avformat_free_context) X(avformat_new_stream)            \
  X(avformat_open_input) X(avformat_write_header) X(avio_closep) X(avio_open) X(sws_freeContext)                  \
  X(sws_getCachedContext) X(sws_getContext) X(sws_scale)

struct FfmpegLibrary {
#define MB_FFMPEG_POINTER(name) decltype(&::name) name = nullptr;
  MB_FFMPEG_FUNCTIONS(MB_FFMPEG_POINTER)
#undef MB_FFMPEG_POINTER
};

// Opens the libraries the first time (later calls are free). Null when they cannot be
// loaded or lack a function, with the reason in *error.
const FfmpegLibrary* LoadFfmpeg(std::string* error = nullptr);

// The loaded libraries: only after LoadFfmpeg succeeded.
const FfmpegLibrary& Ffmpeg();

// FFmpeg's text for an error code (through the loaded libraries).
std::string FfmpegError(int code);

}  // namespace engine
