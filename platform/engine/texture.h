// Texture and Sprite: pixel data the renderer draws and the UI shows. Decoding image
// files into textures lives in platform/image; the GL renderer uploads them.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec4.hpp>

#include "platform/engine/object.h"

namespace engine {

// The bytes of a texture: to its users a vector of bytes. A picture the game generates
// can leave them to a painter that runs the first time anything reads or writes them, so
// a picture nobody draws (the headless program draws none) costs nothing; what is read is
// the same either way.
class PixelBuffer {
 public:
  using Bytes = std::vector<uint8_t>;
  using value_type = uint8_t;
  using size_type = size_t;
  using iterator = Bytes::iterator;
  using const_iterator = Bytes::const_iterator;

  PixelBuffer() = default;
  PixelBuffer(Bytes bytes) : _bytes(std::move(bytes)) {}
  PixelBuffer(std::initializer_list<uint8_t> bytes) : _bytes(bytes) {}
  PixelBuffer(const PixelBuffer& other) : _bytes(other.bytes()) {}
  PixelBuffer(PixelBuffer&&) noexcept = default;
  PixelBuffer& operator=(const PixelBuffer& other) {
    if (this != &other) Replace(other.bytes());
    return *this;
  }
  PixelBuffer& operator=(PixelBuffer&&) noexcept = default;
  PixelBuffer& operator=(Bytes bytes) {
    Replace(std::move(bytes));
    return *this;
  }
  PixelBuffer& operator=(std::initializer_list<uint8_t> bytes) {
    Replace(Bytes(bytes));
    return *this;
  }

  // The painter fills the bytes (given empty) when they are first needed.
  void PaintLater(std::function<void(Bytes&)> painter) {
    _bytes.clear();
    _painter = std::move(painter);
  }
  bool painted() const { return !_painter; }

  Bytes& bytes() {
    Paint();
    return _bytes;
  }
  const Bytes& bytes() const {
    Paint();
    return _bytes;
  }
  operator Bytes&() { return bytes(); }
  operator const Bytes&() const { return bytes(); }

  uint8_t& operator[](size_t i) { return bytes()[i]; }
  const uint8_t& operator[](size_t i) const { return bytes()[i]; }
  size_t size() const { return bytes().size(); }
  bool empty() const { return bytes().empty(); }
  uint8_t* data() { return bytes().data(); }
  const uint8_t* data() const { return bytes().data(); }
  iterator begin() { return bytes().begin(); }
  iterator end() { return bytes().end(); }
  const_iterator begin() const { return bytes().begin(); }
  const_iterator end() const { return bytes().end(); }
  void resize(size_t n) { bytes().resize(n); }
  void resize(size_t n, uint8_t value) { bytes().resize(n, value); }
  void reserve(size_t n) { bytes().reserve(n); }
  void push_back(uint8_t value) { bytes().push_back(value); }
  // Whole new contents: a pending painter is dropped unrun.
  void clear() { Replace({}); }
  void assign(size_t n, uint8_t value) { Replace(Bytes(n, value)); }
  template <class It>
  void assign(It first, It last) {
    Replace(Bytes(first, last));
  }
  void swap(Bytes& other) {
    Paint();
    _bytes.swap(other);
  }

  friend bool operator==(const PixelBuffer& a, const PixelBuffer& b) { return a.bytes() == b.bytes(); }
  friend bool operator==(const PixelBuffer& a, const Bytes& b) { return a.bytes() == b; }

 private:
  void Paint() const {
    if (_painter) [[unlikely]] {
      auto painter = std::move(_painter);
      _painter = nullptr;
      painter(_bytes);
    }
  }
  void Replace(Bytes bytes) {
    _painter = nullptr;
    _bytes = std::move(bytes);
  }
  mutable Bytes _bytes;
  mutable std::function<void(Bytes&)> _painter;
};

// RGBA, 8 bits a channel, rows from the top.
class Texture : public Object {
 public:
  std::string name;
  int width = 0;
  int height = 0;
  PixelBuffer pixels;
  // Bumped whenever pixels change, so a renderer knows to upload again.
  uint32_t revision = 0;
};
using TexturePtr = std::shared_ptr<Texture>;

// A rectangle of a texture (in pixels) shown as an image.
struct Sprite {
  std::string name;
  TexturePtr texture;
  glm::vec4 rect{0, 0, 0, 0};  // x, y, width, height; zero size: the whole texture
  // Nine-slice edges in pixels (left, bottom, right, top): a sliced image keeps them
  // unstretched and stretches the middle.
  glm::vec4 border{0, 0, 0, 0};
};
using SpritePtr = std::shared_ptr<Sprite>;

}  // namespace engine
